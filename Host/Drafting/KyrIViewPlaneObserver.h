// An object told of changes of a view's plane.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIViewPlaneObserver;

class KyrIViewPlaneObserver : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIViewPlaneObserver> KyrIViewPlaneObserver_var;
