// The 2D visualisation of a drafting element: its box.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDibVisu2DBE;

class KyrIDibVisu2DBE : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The element's box: the dimension of the box (2 or 3; the caller presets it), then its bounds along x (a, b)
    // and along y (c, d). 0 when the box is known.
    virtual int GetBox(int& dimension, float& a, float& b, float& c, float& d) = 0;
};
typedef KyrSmartPtr<KyrIDibVisu2DBE> KyrIDibVisu2DBE_var;
