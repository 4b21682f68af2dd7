// The substitute colour of a drafting element: eight unsigned values (the colours and modes the host's display
// uses in place of the element's own), passed as they are.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DSubstituteColor;

class KyrI2DSubstituteColor : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetSubstituteColor(unsigned int v1, unsigned int v2, unsigned int v3, unsigned int v4,
                                       unsigned int v5, unsigned int v6, unsigned int v7, unsigned int v8) = 0;
};
typedef KyrSmartPtr<KyrI2DSubstituteColor> KyrI2DSubstituteColor_var;
