// The unit and tolerance descriptions of a drafting standard.
#pragma once
#include "DibStdToleranceDescription.h"
#include "DibStdUnitDescription.h"
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrString.h"

extern const KyrIID IID_KyrIDibStandardContent;

// Units and tolerances follow the same pattern: one call lists the descriptions into a sequence,
// the other fetches a single one by name.
class KyrIDibStandardContent : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends every description to the sequence.
    virtual HRESULT ListUnitDescriptions(DibStdUnitDescriptionSeq& descriptions) = 0;
    // Success is reported only through the HRESULT, so check it before using the description
    // handle.
    virtual HRESULT GetUnitDescription(KyrString name, DibStdUnitDescriptionShared& description) = 0;
    virtual HRESULT ListToleranceDescriptions(DibStdToleranceDescriptionSeq& descriptions) = 0;
    virtual HRESULT GetToleranceDescription(KyrString name, DibStdToleranceDescriptionShared& description) = 0;
};
typedef KyrSmartPtr<KyrIDibStandardContent> KyrIDibStandardContent_var;
