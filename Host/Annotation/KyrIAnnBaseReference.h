// An object annotations may be based on: it connects an annotation, or makes the connector of a point on it.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnBaseReference;

class KyrIAnnBaseReference : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT ConnectAnnotation(KyrBaseUnknown* annotation) = 0;
    // The connector of the point (x, y as two doubles) on the object; the output may be null.
    virtual HRESULT CreateConnector(KyrBaseUnknown* context, KyrBaseUnknown* selection, const double* point,
                                    KyrBaseUnknown_var& connector) = 0;
};
typedef KyrSmartPtr<KyrIAnnBaseReference> KyrIAnnBaseReference_var;
