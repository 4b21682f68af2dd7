// An object told of changes of a view's operators.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIViewOperatorsObserver;

class KyrIViewOperatorsObserver : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIViewOperatorsObserver> KyrIViewOperatorsObserver_var;
