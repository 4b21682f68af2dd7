// The host's hidden-line-removal view of a view's result ("DrwHlrView"): the related and generative objects a
// test gives it, its flag (true until set) and the 2D curves it generated, whose end points bound its items.
#pragma once
#include "KyrIHlrView.h"
#include "KyrLists.h"
#include "KyrSpecObject.h"

class KyrDrwHlrViewStandIn : public KyrSpecObject, public KyrIHlrView {
    KyrDeclareClass;

public:
    KyrDrwHlrViewStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;
    // The objects given; E_FAIL with null until one is.
    HRESULT GetRelatedObject(KyrBaseUnknown_var& object) override;
    HRESULT GetGenerativeObject(KyrBaseUnknown_var& object) override;
    bool GetFlag() override { return _flag; }
    HRESULT GetItemsBox(KyrMathBox2D& box) override;

    void SetRelatedObject(KyrBaseUnknown* object) { _related = object; }
    void SetGenerativeObject(KyrBaseUnknown* object) { _generative = object; }
    void SetFlag(bool flag) { _flag = flag; }
    // An item of the view: a 2D curve (IDMCurve2D).
    void AddItem(KyrBaseUnknown* curve) { _items.Append(KyrBaseUnknown_var(curve)); }

private:
    KyrBaseUnknown_var _related, _generative;
    bool _flag = true;
    KyrListValKyrBaseUnknown_var _items;
};
typedef KyrSmartPtr<KyrDrwHlrViewStandIn> KyrDrwHlrViewStandIn_var;
