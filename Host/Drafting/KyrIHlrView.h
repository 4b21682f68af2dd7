// The hidden-line-removal view of a view's result: its related object, the generative object it was computed
// by, its flag and the box of the items it generated.
#pragma once
#include "KyrMathBox2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIHlrView;

class KyrIHlrView : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetRelatedObject(KyrBaseUnknown_var& object) = 0;
    virtual HRESULT GetGenerativeObject(KyrBaseUnknown_var& object) = 0;
    virtual bool GetFlag() = 0;
    // The box of the generated items; S_FALSE, box untouched, when there are none.
    virtual HRESULT GetItemsBox(KyrMathBox2D& box) = 0;
};
typedef KyrSmartPtr<KyrIHlrView> KyrIHlrView_var;
