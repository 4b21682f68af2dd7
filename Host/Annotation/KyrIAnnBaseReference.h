// An object annotations may be based on: it makes the base connector an annotation is connected through, or
// the connector of a point on it.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnBaseReference;

class KyrIAnnBaseReference : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The base connector of the object for the requesting object, on the cell given (null: none): S_OK with a
    // connector, E_FAIL without, E_UNEXPECTED on a missing interface.
    virtual HRESULT ConnectAnnotation(KyrBaseUnknown* requester, KyrBaseUnknown* cell,
                                      KyrBaseUnknown_var& connector) = 0;
    // The connector of the point (x, y as two doubles) on the object; the output may be null.
    virtual HRESULT CreateConnector(KyrBaseUnknown* context, KyrBaseUnknown* selection, const double* point,
                                    KyrBaseUnknown_var& connector) = 0;
};
typedef KyrSmartPtr<KyrIAnnBaseReference> KyrIAnnBaseReference_var;
