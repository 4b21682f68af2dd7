/*
 * Holds the list handling shared by code that moves features between a system and the element that
 * owns it. ReleaseToOwner checks the member, the system and the owner, then calls Transfer, which
 * wraps Move with the delete event and the deactivation of the feature. Positions are 1-based, and
 * 0 passed to SetSpecObject appends. A release can leave an empty entry behind so that later
 * positions stay valid; RemoveEmptied then clears such entries in one pass.
 */
#include "KyrDrwDimSystemLists.h"

#include <string>

#include "KyrAnnModelToolbox.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSmartPtr.h"

namespace KyrDrwDimSystemLists {

KyrISpecAttrKey* MemberKey() {
    return KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
}

// Null entries are kept, so list position i is always element i - 1 of the result. A null holder
// or key, or an undefined list, gives an empty vector.
std::vector<KyrBaseUnknown_var> Read(KyrISpecAttrAccess* holder, KyrISpecAttrKey* key) {
    std::vector<KyrBaseUnknown_var> entries;
    if (!holder || !key || !holder->IsDefined(key)) return entries;
    for (int i = 1, n = holder->GetListSize(key); i <= n; ++i)
        entries.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(holder->GetSpecObject(key, i))));
    return entries;
}

KyrMetaClass* DressUpMeta() {
    static KyrMetaClass* meta = KyrMetaClass::Find("DrwDressUp");
    // The static initialiser runs once. If the class was not known at that time, this repeats the
    // lookup on later calls until it succeeds.
    if (!meta) meta = KyrMetaClass::Find("DrwDressUp");
    return meta;
}

KyrMetaClass* DetailMeta() {
    static KyrMetaClass* meta = KyrMetaClass::Find("DrwDetail");
    if (!meta) meta = KyrMetaClass::Find("DrwDetail");
    return meta;
}

// With exact set only the two classes themselves count; otherwise classes derived from them do
// too. A class that could not be found matches nothing.
bool IsOwner(const KyrMetaClass* meta, bool exact) {
    if (!meta) return false;
    KyrMetaClass* dressUp = DressUpMeta();
    KyrMetaClass* detail = DetailMeta();
    if (exact) return meta == dressUp || meta == detail;
    return (dressUp && meta->IsAKindOf(dressUp)) || (detail && meta->IsAKindOf(detail));
}

const char* OwnerListName(const KyrMetaClass* owner) {
    KyrMetaClass* detail = DetailMeta();
    return owner && detail && owner->IsAKindOf(detail) ? "_FtrList" : "DimensionList";
}

// position is only a hint: it is used if the feature really stands there, otherwise the list is
// searched. In a list A, B, C, moving B with position 3 finds C there, resets position to 0 and
// then finds B at 2.
HRESULT Move(KyrISpecObject* feature, KyrISpecAttrAccess* source, KyrISpecAttrKey* sourceKey,
             KyrISpecAttrAccess* target, KyrISpecAttrKey* targetKey, int position, bool leaveSlot) {
    if (!feature || !source || !sourceKey || !target || !targetKey) return E_INVALIDARG;
    const int size = source->GetListSize(sourceKey);
    if (position >= 1 && position <= size) {
        KyrISpecObject_var entry = KyrAdopt(source->GetSpecObject(sourceKey, position));
        if (!KyrOmxAreCOMEqual(entry.get(), feature)) position = 0;
    } else {
        position = 0;
    }
    // A feature is in a list once; searched from the end, where the dimensions made last are.
    for (int i = size; i >= 1 && position == 0; --i) {
        KyrISpecObject_var entry = KyrAdopt(source->GetSpecObject(sourceKey, i));
        if (KyrOmxAreCOMEqual(entry.get(), feature)) position = i;
    }
    if (position == 0) return E_FAIL;
    // Keeps a reference of its own while the feature is in neither list.
    KyrISpecObject_var held(feature);
    // Writing null keeps the entry and the numbering behind it; unsetting removes the entry, so
    // later ones move down by one.
    const HRESULT left = leaveSlot ? source->SetSpecObject(sourceKey, nullptr, position)
                                   : source->UnsetAttributeValue(sourceKey, position);
    if (FAILED(left)) return E_FAIL;
    if (SUCCEEDED(target->SetSpecObject(targetKey, held.get(), 0))) return S_OK;
    // Refused: the feature goes back into the source list (into its entry, else at the list's end).
    source->SetSpecObject(sourceKey, held.get(), leaveSlot ? position : 0);
    return E_FAIL;
}

// The delete event goes out while the feature is still in its source list. The feature is
// reactivated whether or not the move succeeded; the create event is left to the caller.
HRESULT Transfer(KyrISpecObject* feature, KyrISpecAttrAccess* source, KyrISpecAttrKey* sourceKey,
                 KyrISpecAttrAccess* target, KyrISpecAttrKey* targetKey, int position, bool leaveSlot) {
    KyrAnnModelToolbox::DispatchDelete(feature);
    KyrAnnModelToolbox::DeactivateComponent(feature);
    const HRESULT moved = Move(feature, source, sourceKey, target, targetKey, position, leaveSlot);
    KyrAnnModelToolbox::ActivateComponent(feature);
    return moved;
}

// The checks come before Transfer, so a refusal by one of them leaves both lists and the member's
// activation untouched. Failures are reported under the caller's source name and returned as
// E_UNEXPECTED.
HRESULT ReleaseToOwner(KyrBaseUnknown* system, KyrBaseUnknown* member, const char* source, int position,
                       bool leaveSlot) {
    auto fail = [source](const char* kind, const char* detail, int line) {
        KyrReportInternalCheck(kind, detail, source, line);
        return E_UNEXPECTED;
    };
    KyrISpecObject_var systemFeature(system), memberFeature(member);
    if (!systemFeature || !memberFeature) return fail(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, __LINE__);
    KyrISpecObject_var father = KyrAdopt(memberFeature->GetFather());
    if (!father || !KyrOmxAreCOMEqual(father.get(), systemFeature.get()))
        return fail(KYR_CHECK_BOOL_IS_FALSE, "member not in system", __LINE__);
    KyrISpecObject_var owner = KyrAdopt(systemFeature->GetFather());
    KyrMetaClass* ownerMeta = owner ? owner->GetImpl()->GetMetaObject() : nullptr;
    // An owner of a class merely derived from the two accepted ones is refused here.
    if (!IsOwner(ownerMeta, true)) return fail(KYR_CHECK_BOOL_IS_FALSE, "owner of system", __LINE__);
    KyrISpecAttrAccess_var from(systemFeature.get()), to(owner.get());
    if (!from || !to) return fail(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, __LINE__);
    KyrISpecAttrKey* target = KyrSpecInternKey(OwnerListName(ownerMeta));
    // The owner's list must already be defined; it is not created here.
    if (!to->IsDefined(target)) return fail(KYR_CHECK_BOOL_IS_FALSE, "owner list", __LINE__);
    const HRESULT moved = Transfer(memberFeature.get(), from.get(), MemberKey(), to.get(), target, position, leaveSlot);
    if (FAILED(moved)) return fail(KYR_CHECK_BOOL_IS_FALSE, "move to owner", __LINE__);
    KyrAnnModelToolbox::DispatchCreate(memberFeature.get());
    return S_OK;
}

// positions must be ascending, since it is walked backwards: for 1 and 3, removing 3 first leaves
// 1 in place, whereas removing 1 first would turn 3 into 2. An entry that is filled again is left
// alone.
void RemoveEmptied(KyrISpecAttrAccess* holder, KyrISpecAttrKey* key, const std::vector<int>& positions) {
    if (!holder || !key) return;
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        if (*at < 1 || *at > holder->GetListSize(key)) continue;
        KyrISpecObject_var entry = KyrAdopt(holder->GetSpecObject(key, *at));
        if (!entry) holder->UnsetAttributeValue(key, *at);
    }
}

}  // namespace KyrDrwDimSystemLists
