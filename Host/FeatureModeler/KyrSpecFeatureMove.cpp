/*
 * Moves a feature between fathers by finding its slot in the old one, emptying that slot and
 * storing the feature in the new father's list. The arguments and the target list are checked
 * before anything is changed.
 */
#include "KyrSpecFeatureMove.h"

#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrSpecKinds.h"

namespace {
struct Slot {
    KyrISpecAttrKey_var key;
    int position = 0;
};

// Positions start at 1, so 0 can mean that the attribute is null, no list or without the feature.
int PositionIn(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, KyrISpecObject* feature) {
    if (!key || access->GetType(key) != KyrSpecKindList) return 0;
    for (int position = 1, size = access->GetListSize(key); position <= size; ++position) {
        KyrISpecObject_var held = KyrAdopt(access->GetSpecObject(key, position));
        if (held && KyrOmxAreCOMEqual(held.get(), feature)) return position;
    }
    return 0;
}

// Where the father keeps the feature: the named list first, then any other list.
Slot SlotOf(KyrISpecAttrAccess* father, KyrISpecObject* feature, const char* listName) {
    Slot slot;
    // The father may lack the named list; the null key then gives position 0 and the search goes
    // on through its other attributes.
    slot.key = KyrAdopt(father->GetAttrKey(listName));
    slot.position = PositionIn(father, slot.key.get(), feature);
    if (slot.position) return slot;
    KyrListValKyrISpecAttrKey_var keys;
    father->ListAttrKeys(keys);
    for (int index = 1; index <= keys.Size(); ++index) {
        slot.position = PositionIn(father, keys[index].get(), feature);
        if (slot.position) {
            slot.key = keys[index];
            return slot;
        }
    }
    return Slot();
}
}  // namespace

namespace KyrSpecFeatureMove {
HRESULT MoveToFather(KyrISpecObject* feature, KyrISpecObject* newFather, const char* listName) {
    if (!feature || !newFather || !listName) return E_INVALIDARG;
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    KyrISpecAttrAccess_var from(father.get()), to(newFather);
    if (!from || !to) return E_INVALIDARG;
    KyrISpecAttrKey_var target = KyrAdopt(to->GetAttrKey(listName));
    if (!target || to->GetType(target.get()) != KyrSpecKindList) return E_INVALIDARG;
    Slot slot = SlotOf(from.get(), feature, listName);
    if (!slot.position) return E_INVALIDARG;
    // Unsetting drops the old father's reference, so this one keeps the feature alive until it is
    // stored again.
    KyrISpecObject_var held(feature);
    // Taking out comes first because a feature that still has a father is refused by
    // SetSpecObject.
    if (FAILED(from->UnsetAttributeValue(slot.key.get(), slot.position))) return E_FAIL;
    if (SUCCEEDED(to->SetSpecObject(target.get(), held.get()))) return S_OK;
    from->SetSpecObject(slot.key.get(), held.get());
    return E_FAIL;
}
}  // namespace KyrSpecFeatureMove
