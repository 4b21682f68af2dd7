/*
 * Serves draw items from tables filled beforehand. Each lookup reduces the object to its GetImpl
 * pointer, finds its list and appends the matching items in stored order. Edges and faces share
 * one table, whereas connectors and products have their own public maps, whose keys must also be
 * GetImpl pointers to be found.
 */
#include "KyrHlrViewStandIn.h"

#include "KyrSmartPtr.h"

KyrImplementClass(KyrHlrViewStandIn, Implementation, KyrBaseUnknown, KyrNull);

namespace {
const KyrBaseUnknown* Key(KyrBaseUnknown* object) {
    return object ? object->GetImpl() : nullptr;
}

void Append(const std::vector<KyrIDrawItem_var>* found, KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) {
    if (!found) return;
    // A null product switches the filter off; otherwise an item passes only if its own product is
    // the same object.
    for (const KyrIDrawItem_var& item : *found)
        if (!product || KyrOmxAreCOMEqual(item->GetProduct().get(), product)) items.Append(item);
}

template <class Map>
const std::vector<KyrIDrawItem_var>* Find(const Map& map, KyrBaseUnknown* object) {
    // Using find rather than the index operator keeps a query from adding empty entries; an
    // unknown object gives null, which Append treats as no items.
    auto found = map.find(Key(object));
    return found == map.end() ? nullptr : &found->second;
}
}  // namespace

void* KyrHlrViewStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIHlrView) return static_cast<KyrIHlrView*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrHlrViewStandIn::PrepareQuery(int) {
    ++prepared;
    return S_OK;
}

HRESULT KyrHlrViewStandIn::GetItemsOfEdge(KyrBaseUnknown* edge, KyrBaseUnknown* product,
                                          KyrListValKyrIDrawItem_var& items) {
    // Items are added to what the list already holds, so successive edge or face queries can
    // gather into one list.
    Append(Find(_byElement, edge), product, items);
    return S_OK;
}

HRESULT KyrHlrViewStandIn::GetItemsOfFace(KyrBaseUnknown* face, KyrBaseUnknown* product,
                                          KyrListValKyrIDrawItem_var& items) {
    Append(Find(_byElement, face), product, items);
    return S_OK;
}

HRESULT KyrHlrViewStandIn::GetItemsOfConnector(KyrBaseUnknown* connector, KyrListValKyrIDrawItem_var& items) {
    // Unlike the edge, face and product queries, this one replaces the caller's list, even when
    // nothing is found.
    items = KyrListValKyrIDrawItem_var();
    Append(Find(byConnector, connector), nullptr, items);
    return S_OK;
}

HRESULT KyrHlrViewStandIn::GetItemsOfProduct(KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) {
    Append(Find(byProduct, product), nullptr, items);
    return S_OK;
}

HRESULT KyrHlrViewStandIn::GetGeneratedItems(KyrListValKyrIDrawItem_var& items) {
    items = KyrListValKyrIDrawItem_var();
    Append(&all, nullptr, items);
    return S_OK;
}

void KyrHlrViewStandIn::AddItemOf(KyrBaseUnknown* element, const KyrIDrawItem_var& item) {
    // The first item of an element creates its list; an item added twice is returned twice.
    _byElement[Key(element)].push_back(item);
}
