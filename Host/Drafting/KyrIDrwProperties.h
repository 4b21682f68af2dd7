// The graphic properties of a drafting element; the first operation refreshes them after a change.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwProperties;

class KyrIDrwProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT RefreshProperties(int& mode) = 0;
};
typedef KyrSmartPtr<KyrIDrwProperties> KyrIDrwProperties_var;
