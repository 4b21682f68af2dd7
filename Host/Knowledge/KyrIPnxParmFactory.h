// The knowledge-parameter factory of a container: makes parameters (features of the container) by type.
#pragma once
#include "KyrISpecObject.h"

extern const KyrIID IID_KyrIPnxParmFactory;

class KyrIPnxParmFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new boolean parameter of that name and value; caller's reference, null for a null name.
    virtual KyrISpecObject* CreateBoolean(const char* name, bool value) = 0;
    // A new length parameter of that name and value; caller's reference, null for a null name. By default none.
    virtual KyrISpecObject* CreateLength(const char* name, double value);
    // A new angle parameter of that name and value (radians); caller's reference, null for a null name. By
    // default none.
    virtual KyrISpecObject* CreateAngle(const char* name, double value);
    // A new text parameter of that name and text; caller's reference, null for a null name. By default none.
    virtual KyrISpecObject* CreateString(const char* name, const KyrUnicodeString& text);
};
typedef KyrSmartPtr<KyrIPnxParmFactory> KyrIPnxParmFactory_var;
