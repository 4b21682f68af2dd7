// The dress-up factory of a view: area fills, axis lines and center lines, each answered as a handle of the
// made object.
#pragma once
#include "KyrISpecObject.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDressUpFactory;

class KyrIDrwDressUpFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrBaseUnknown_var CreateAreaFill(KyrBaseUnknown_var component, KyrISpecObject_var feature) = 0;
    virtual KyrBaseUnknown_var CreateAxisLine(KyrBaseUnknown_var e1, KyrBaseUnknown_var e2) = 0;
    virtual KyrBaseUnknown_var CreateCenterLine(KyrBaseUnknown_var e1, KyrBaseUnknown_var e2) = 0;
};
typedef KyrSmartPtr<KyrIDrwDressUpFactory> KyrIDrwDressUpFactory_var;
