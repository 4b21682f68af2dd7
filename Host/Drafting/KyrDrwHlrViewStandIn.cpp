/*
 * Answers hidden-line-removal queries from tables filled beforehand instead of computing anything.
 * Edges and faces share one table, connectors and product instances have their own, and a separate
 * list holds the items of the whole view. AddItemOf fills only the element table, so an item that
 * should also count in the items box or the full list must be added to that list as well.
 */
#include "KyrDrwHlrViewStandIn.h"

#include "KyrAnn2DGeometry.h"

KyrImplementClass(KyrDrwHlrViewStandIn, Implementation, KyrSpecObject, KyrNull);

KyrDrwHlrViewStandIn::KyrDrwHlrViewStandIn() : KyrSpecObject("DrwHlrView", "DrwHlrView") {}

void* KyrDrwHlrViewStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIHlrView) return static_cast<KyrIHlrView*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwHlrViewStandIn::GetRelatedObject(KyrBaseUnknown_var& object) {
    object = _related;
    return _related ? S_OK : E_FAIL;
}

HRESULT KyrDrwHlrViewStandIn::GetGenerativeObject(KyrBaseUnknown_var& object) {
    object = _generative;
    return _generative ? S_OK : E_FAIL;
}

HRESULT KyrDrwHlrViewStandIn::GetItemsBox(KyrMathBox2D& box) {
    // The extremes of each draw item's 2D geometry along both axes.
    KyrMathBox2D items;
    for (const KyrIDrawItem_var& item : all) {
        KyrAnn2DGeometry geometry;
        // Null items and items without 2D geometry are passed over, so one bad item does not spoil
        // the box.
        if (!item || FAILED(item->GetAnn2DGeometry(geometry))) continue;
        for (const KyrMathVector2D& axis : {KyrMathVector2D(1.0, 0.0), KyrMathVector2D(0.0, 1.0)}) {
            KyrMathPoint2D least, greatest;
            if (FAILED(geometry.GetTheTwoExtremums(axis, least, greatest))) continue;
            // Both extremes along both axes are enough to bound the item: a segment from (1, 5) to
            // (4, 2) gives a box of 1 to 4 by 2 to 5.
            items.AddPoint(least);
            items.AddPoint(greatest);
        }
    }
    // S_FALSE passes a SUCCEEDED test although the box was left untouched, so callers must compare
    // with S_OK to know that it was filled.
    if (items.IsEmpty()) return S_FALSE;
    box = items;
    return S_OK;
}

namespace {
// Different interface pointers to one object lead to the same implementation, so filing and lookup
// must both use this key. Null is a key of its own.
const KyrBaseUnknown* Key(KyrBaseUnknown* object) {
    return object ? object->GetImpl() : nullptr;
}

void Append(const std::vector<KyrIDrawItem_var>* found, KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) {
    if (!found) return;
    for (const KyrIDrawItem_var& item : *found)
        if (!product || KyrOmxAreCOMEqual(item->GetProduct().get(), product)) items.Append(item);
}

template <class Map>
const std::vector<KyrIDrawItem_var>* ItemsOf(const Map& map, KyrBaseUnknown* object) {
    auto found = map.find(Key(object));
    return found == map.end() ? nullptr : &found->second;
}
}  // namespace

HRESULT KyrDrwHlrViewStandIn::PrepareQuery(int) {
    ++prepared;
    return S_OK;
}

HRESULT KyrDrwHlrViewStandIn::GetItemsOfEdge(KyrBaseUnknown* edge, KyrBaseUnknown* product,
                                             KyrListValKyrIDrawItem_var& items) {
    // The items are added to what the list already holds, which lets a caller gather several
    // elements in one list. The face and product queries do the same.
    Append(ItemsOf(byElement, edge), product, items);
    return S_OK;
}

HRESULT KyrDrwHlrViewStandIn::GetItemsOfFace(KyrBaseUnknown* face, KyrBaseUnknown* product,
                                             KyrListValKyrIDrawItem_var& items) {
    Append(ItemsOf(byElement, face), product, items);
    return S_OK;
}

HRESULT KyrDrwHlrViewStandIn::GetItemsOfConnector(KyrBaseUnknown* connector, KyrListValKyrIDrawItem_var& items) {
    // Emptied first, so here, as in the query for all items, the result replaces the caller's
    // list.
    items = KyrListValKyrIDrawItem_var();
    Append(ItemsOf(byConnector, connector), nullptr, items);
    return S_OK;
}

HRESULT KyrDrwHlrViewStandIn::GetItemsOfProduct(KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) {
    Append(ItemsOf(byProduct, product), nullptr, items);
    return S_OK;
}

HRESULT KyrDrwHlrViewStandIn::GetGeneratedItems(KyrListValKyrIDrawItem_var& items) {
    items = KyrListValKyrIDrawItem_var();
    Append(&all, nullptr, items);
    return S_OK;
}

void KyrDrwHlrViewStandIn::AddItemOf(KyrBaseUnknown* element, const KyrIDrawItem_var& item) {
    byElement[Key(element)].push_back(item);
}

HRESULT KyrDrwHlrViewStandIn::GetGeneratedItems(const KyrListValKyrBaseUnknown_var& geometry, KyrBaseUnknown*,
                                                KyrListValKyrIDrawItem_var& items) {
    // Host lists count from 1. An item filed under two of the elements is appended twice, as
    // duplicates are not filtered.
    for (int position = 1; position <= geometry.Size(); ++position) {
        KyrBaseUnknown* element = geometry[position].get();
        auto found = element ? byElement.find(element->GetImpl()) : byElement.end();
        if (found == byElement.end()) continue;
        for (const KyrIDrawItem_var& item : found->second) items.Append(item);
    }
    return S_OK;
}
