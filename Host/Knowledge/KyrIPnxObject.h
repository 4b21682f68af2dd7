// An object of the knowledge model that has a name.
#pragma once
#include "KyrUnicodeString.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPnxObject;

class KyrIPnxObject : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrUnicodeString GetName() = 0;
};
typedef KyrSmartPtr<KyrIPnxObject> KyrIPnxObject_var;
