// A detail and a ditto as the annotation modeler sees them: a detail answers KyrIAnnDetail (no operations), a
// ditto KyrIAnnDitto (its placement).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnDetail;

class KyrIAnnDetail : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnDetail> KyrIAnnDetail_var;

extern const KyrIID IID_KyrIAnnDitto;

class KyrIAnnDitto : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The ditto's placement: six numbers written into the caller's array.
    virtual HRESULT GetPlacement(double* placement) = 0;
};
typedef KyrSmartPtr<KyrIAnnDitto> KyrIAnnDitto_var;
