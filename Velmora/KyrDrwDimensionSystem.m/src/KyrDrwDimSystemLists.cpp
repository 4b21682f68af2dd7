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

std::vector<KyrBaseUnknown_var> Read(KyrISpecAttrAccess* holder, KyrISpecAttrKey* key) {
    std::vector<KyrBaseUnknown_var> entries;
    if (!holder || !key || !holder->IsDefined(key)) return entries;
    for (int i = 1, n = holder->GetListSize(key); i <= n; ++i)
        entries.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(holder->GetSpecObject(key, i))));
    return entries;
}

KyrMetaClass* DressUpMeta() {
    static KyrMetaClass* meta = KyrMetaClass::Find("DrwDressUp");
    if (!meta) meta = KyrMetaClass::Find("DrwDressUp");
    return meta;
}

KyrMetaClass* DetailMeta() {
    static KyrMetaClass* meta = KyrMetaClass::Find("DrwDetail");
    if (!meta) meta = KyrMetaClass::Find("DrwDetail");
    return meta;
}

const char* OwnerListName(const KyrMetaClass* owner) {
    KyrMetaClass* detail = DetailMeta();
    return owner && detail && owner->IsAKindOf(detail) ? "_FtrList" : "DimensionList";
}

HRESULT Move(KyrISpecObject* feature, KyrISpecAttrAccess* source, KyrISpecAttrKey* sourceKey,
             KyrISpecAttrAccess* target, KyrISpecAttrKey* targetKey) {
    if (!feature || !source || !sourceKey || !target || !targetKey) return E_INVALIDARG;
    // A feature is in a list once; searched from the end, where the dimensions made last are.
    int position = 0;
    for (int i = source->GetListSize(sourceKey); i >= 1 && position == 0; --i) {
        KyrISpecObject_var entry = KyrAdopt(source->GetSpecObject(sourceKey, i));
        if (KyrOmxAreCOMEqual(entry.get(), feature)) position = i;
    }
    if (position == 0) return E_FAIL;
    KyrISpecObject_var held(feature);
    if (FAILED(source->UnsetAttributeValue(sourceKey, position))) return E_FAIL;
    if (SUCCEEDED(target->SetSpecObject(targetKey, held.get(), 0))) return S_OK;
    // Refused: the feature goes back into the source list (at its end).
    source->SetSpecObject(sourceKey, held.get(), 0);
    return E_FAIL;
}

HRESULT ReleaseToOwner(KyrBaseUnknown* system, KyrBaseUnknown* member, const char* source) {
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
    if (!ownerMeta || (ownerMeta != DressUpMeta() && ownerMeta != DetailMeta()))
        return fail(KYR_CHECK_BOOL_IS_FALSE, "owner of system", __LINE__);
    KyrISpecAttrAccess_var from(systemFeature.get()), to(owner.get());
    if (!from || !to) return fail(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, __LINE__);
    KyrISpecAttrKey* target = KyrSpecInternKey(OwnerListName(ownerMeta));
    if (!to->IsDefined(target)) return fail(KYR_CHECK_BOOL_IS_FALSE, "owner list", __LINE__);
    KyrAnnModelToolbox::DispatchDelete(memberFeature.get());
    KyrAnnModelToolbox::DeactivateComponent(memberFeature.get());
    const HRESULT moved = Move(memberFeature.get(), from.get(), MemberKey(), to.get(), target);
    KyrAnnModelToolbox::ActivateComponent(memberFeature.get());
    if (FAILED(moved)) return fail(KYR_CHECK_BOOL_IS_FALSE, "move to owner", __LINE__);
    KyrAnnModelToolbox::DispatchCreate(memberFeature.get());
    return S_OK;
}

}  // namespace KyrDrwDimSystemLists
