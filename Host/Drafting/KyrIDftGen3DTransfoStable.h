// A feature giving a stable 3D transformation for the object a generated dimension describes.
#pragma once
#include "KyrSmartPtr.h"

class KyrMathTransformation;

extern const KyrIID IID_KyrIDftGen3DTransfoStable;

class KyrIDftGen3DTransfoStable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Writes the transformation into the one given.
    virtual HRESULT GetTransformation(KyrMathTransformation& transformation) = 0;
};
typedef KyrSmartPtr<KyrIDftGen3DTransfoStable> KyrIDftGen3DTransfoStable_var;
