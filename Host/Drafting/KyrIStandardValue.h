// The standard values of a document: every standard's parameters by full node path (the standard's prefix,
// the node separator, then the parameter's path).
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIStandardValue;

class KyrIStandardValue : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // One real value by 1-based index.
    virtual HRESULT GetValue(const char* path, int index, double& value) = 0;
};
typedef KyrSmartPtr<KyrIStandardValue> KyrIStandardValue_var;
