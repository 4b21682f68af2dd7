// The path of an object in its document: its fathers from the outermost down to the object itself.
#pragma once
#include "KyrSmartPtr.h"

class KyrPathElement;
extern const KyrIID IID_KyrIPathAccess;

class KyrIPathAccess : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new path (the caller releases it); null when the object has none.
    virtual KyrPathElement* GetPath() = 0;
};
typedef KyrSmartPtr<KyrIPathAccess> KyrIPathAccess_var;
