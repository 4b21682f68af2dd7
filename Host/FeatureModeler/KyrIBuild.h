// The build of a feature, answered by the library on the feature's late type.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIBuild;

class KyrIBuild : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual HRESULT Build() = 0;
};
typedef KyrSmartPtr<KyrIBuild> KyrIBuild_var;
