// A chained dimension system: members one after another on one line; the symbol drawn between them.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwChainedDimSystem;

class KyrIDrwChainedDimSystem : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetInnerSymbol(int symbol) = 0;
    virtual HRESULT GetInnerSymbol(int& symbol) = 0;
};
typedef KyrSmartPtr<KyrIDrwChainedDimSystem> KyrIDrwChainedDimSystem_var;
