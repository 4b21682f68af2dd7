// The host's type number of a geometric feature: 32 a circle, 232 a circular edge of a projected body, 34 a
// cone, 0 anything else. An element tells its number through KyrIFeatureType; without it a cone answers 34 and
// a circle 32.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIFeatureType;

class KyrIFeatureType : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetFeatureType() = 0;
};
typedef KyrSmartPtr<KyrIFeatureType> KyrIFeatureType_var;

int KyrFGetType(KyrBaseUnknown* element);
