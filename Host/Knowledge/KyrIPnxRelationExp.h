// A relation written as an expression: its body text.
#pragma once
#include "KyrIParmPublisher.h"
#include "KyrPnx.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIPnxRelationExp;

class KyrIPnxRelationExp : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The body as written; the boolean and the publisher choose how parameter names are written, and this
    // stand-in writes them as stored whatever they are.
    virtual KyrUnicodeString GetBody(KyrPnx::Boolean withNames, KyrIParmPublisher_var publisher) = 0;
};
typedef KyrSmartPtr<KyrIPnxRelationExp> KyrIPnxRelationExp_var;
