// A link object as a place for features.
#pragma once
#include "KyrISpecObject.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIHvzExtend;

class KyrIHvzExtend : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new feature of the startup held by the link object: S_OK; E_INVALIDARG for what is no startup.
    virtual HRESULT InstantiateStartup(KyrISpecObject* startup, KyrISpecObject_var& made) = 0;
};
typedef KyrSmartPtr<KyrIHvzExtend> KyrIHvzExtend_var;
