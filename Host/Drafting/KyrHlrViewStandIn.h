// The host's hidden-line-removal result as a test fills it: draw items by edge or face (with the product they
// were made in), by connector and by product instance, and all items of the view in order. Each preparation is
// counted.
#pragma once
#include <map>
#include <vector>

#include "KyrIHlrView.h"

class KyrHlrViewStandIn : public KyrIHlrView {
    KyrDeclareClass;

public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT PrepareQuery(int option) override;
    HRESULT GetItemsOfEdge(KyrBaseUnknown* edge, KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) override;
    HRESULT GetItemsOfFace(KyrBaseUnknown* face, KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) override;
    HRESULT GetItemsOfConnector(KyrBaseUnknown* connector, KyrListValKyrIDrawItem_var& items) override;
    HRESULT GetItemsOfProduct(KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) override;
    HRESULT GetGeneratedItems(KyrListValKyrIDrawItem_var& items) override;

    // An item of a topological element (an edge or a face); the element's items within a product are those
    // whose product is that product (all of them for a null product).
    void AddItemOf(KyrBaseUnknown* element, const KyrIDrawItem_var& item);
    std::map<const KyrBaseUnknown*, std::vector<KyrIDrawItem_var>> byConnector, byProduct;
    std::vector<KyrIDrawItem_var> all;
    int prepared = 0;

private:
    std::map<const KyrBaseUnknown*, std::vector<KyrIDrawItem_var>> _byElement;
};
