// The host's hidden-line-removal view of a view's result ("DrwHlrView"): the related and generative objects a
// test gives it, its flag (true until set); and its draw items as a test fills them: by edge or face (with the
// product they were made in), by connector and by product instance, and all items of the view in order, whose 2D
// geometries bound its items. Each preparation is counted.
#pragma once
#include <map>
#include <vector>

#include "KyrIHlrView.h"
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
    HRESULT PrepareQuery(int option) override;
    HRESULT GetItemsOfEdge(KyrBaseUnknown* edge, KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) override;
    HRESULT GetItemsOfFace(KyrBaseUnknown* face, KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) override;
    HRESULT GetItemsOfConnector(KyrBaseUnknown* connector, KyrListValKyrIDrawItem_var& items) override;
    HRESULT GetItemsOfProduct(KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) override;
    HRESULT GetGeneratedItems(KyrListValKyrIDrawItem_var& items) override;
    // The items filed under each element of the geometry, in order (the link context selects nothing).
    HRESULT GetGeneratedItems(const KyrListValKyrBaseUnknown_var& geometry, KyrBaseUnknown* linkContext,
                              KyrListValKyrIDrawItem_var& items) override;

    void SetRelatedObject(KyrBaseUnknown* object) { _related = object; }
    void SetGenerativeObject(KyrBaseUnknown* object) { _generative = object; }
    void SetFlag(bool flag) { _flag = flag; }
    // The draw items, each map keyed by the implementation of its element (an edge or a face), connector or
    // product instance. An element's items within a product are those whose product is that product (all of them
    // for a null product). AddItemOf files an item under its element.
    void AddItemOf(KyrBaseUnknown* element, const KyrIDrawItem_var& item);
    std::map<const KyrBaseUnknown*, std::vector<KyrIDrawItem_var>> byElement, byConnector, byProduct;
    std::vector<KyrIDrawItem_var> all;
    int prepared = 0;

private:
    KyrBaseUnknown_var _related, _generative;
    bool _flag = true;
};
typedef KyrSmartPtr<KyrDrwHlrViewStandIn> KyrDrwHlrViewStandIn_var;
