// Access to the topological element a 3D selection designates, and to the feature that selects it.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIBRepAccess;

class KyrIBRepAccess : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The feature the element was selected through: S_OK; E_FAIL, null, with none.
    virtual HRESULT GetSelectingFeature(KyrBaseUnknown_var& feature) = 0;
};
typedef KyrSmartPtr<KyrIBRepAccess> KyrIBRepAccess_var;

// The stand-in's access: the selecting feature a test gives (null: none).
class KyrBRepAccessStandIn : public KyrIBRepAccess {
    KyrDeclareClass;

public:
    explicit KyrBRepAccessStandIn(KyrBaseUnknown* feature = nullptr) : _feature(feature) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetSelectingFeature(KyrBaseUnknown_var& feature) override;

private:
    KyrBaseUnknown_var _feature;
};
