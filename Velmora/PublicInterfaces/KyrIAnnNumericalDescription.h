// The text of a numeric value written after one numerical-display description of a standard.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrAnnConfiguration;
class KyrIContainer;

extern const KyrIID IID_KyrIAnnNumericalDescription;

class KyrIAnnNumericalDescription : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The value (millimetres for lengths, radians for angles) rounded to the precision and written with the
    // sub-units down to the display factor's; the empty text for a display factor outside the description's
    // factors, a precision below 0.000001 or a value that cannot be written.
    virtual KyrUnicodeString FormatValue(double value, double precision, int displayFactor) = 0;
};
typedef KyrSmartPtr<KyrIAnnNumericalDescription> KyrIAnnNumericalDescription_var;

// The numerical description of that name in the legacy annotation standard of the container's drawing: S_OK,
// E_FAIL (null output) when the standard has no description of that name, E_UNEXPECTED when the container gives
// no standard.
HRESULT getAnnNumericalDecription(KyrIContainer* container, const KyrUnicodeString& name,
                                  const KyrAnnConfiguration& configuration,
                                  KyrIAnnNumericalDescription_var& description);
