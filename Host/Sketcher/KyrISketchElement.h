// An element of a sketch: the sketch (for a drafting element, its view) it lies in, asked for an interface.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISketchElement;

class KyrISketchElement : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetSketch(const KyrIID& iid, void** sketch) = 0;
};
typedef KyrSmartPtr<KyrISketchElement> KyrISketchElement_var;
