// A sketch held inside another sketch (a view used as a sub-sketch): what is put in it belongs to that sketch.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISubSketch;

class KyrISubSketch : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrISubSketch> KyrISubSketch_var;
