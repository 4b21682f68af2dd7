// The name an object is shown with.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIAlias;

class KyrIAlias : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrUnicodeString GetAlias() = 0;
    virtual void SetAlias(const KyrUnicodeString& alias) = 0;
};
typedef KyrSmartPtr<KyrIAlias> KyrIAlias_var;
