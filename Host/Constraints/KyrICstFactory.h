// The constraint factory of a view: makes a hybrid dimensional constraint of a type on one to three elements, in
// a mode and with a value (millimetres or degrees).
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrICstFactory;

class KyrICstFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The new constraint, null when none is made (no first element, a non-finite value, a refusing factory).
    virtual KyrBaseUnknown_var CreateConstraint(int type, KyrBaseUnknown* e1, KyrBaseUnknown* e2, KyrBaseUnknown* e3,
                                                const KyrUnicodeString& mode, double value) = 0;
};
typedef KyrSmartPtr<KyrICstFactory> KyrICstFactory_var;
