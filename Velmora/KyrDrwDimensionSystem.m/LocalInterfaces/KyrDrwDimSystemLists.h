// The member list of a dimension system and the owner lists a dimension lives in outside a system: reading them
// and moving one dimension from one list to another.
#pragma once
#include <vector>

#include "KyrISpecAttrAccess.h"
#include "KyrMetaClass.h"

namespace KyrDrwDimSystemLists {
// The system's "DimensionList".
KyrISpecAttrKey* MemberKey();
// The entries of a list attribute, in order (null entries kept); empty when the attribute is absent.
std::vector<KyrBaseUnknown_var> Read(KyrISpecAttrAccess* holder, KyrISpecAttrKey* key);
// The meta classes of the two owners ("DrwDressUp", "DrwDetail"), looked up once by name; null while unknown.
KyrMetaClass* DressUpMeta();
KyrMetaClass* DetailMeta();
// The list an owner of that meta class keeps its dimensions in: "_FtrList" for a detail sheet, "DimensionList"
// otherwise.
const char* OwnerListName(const KyrMetaClass* owner);
// Takes the feature out of the source list and appends it to the target list (the host refuses a component that
// has another father). The feature is compared by implementation object. E_FAIL when it is not in the source list
// or the target refuses it; the feature is then put back where it was.
HRESULT Move(KyrISpecObject* feature, KyrISpecAttrAccess* source, KyrISpecAttrKey* sourceKey,
             KyrISpecAttrAccess* target, KyrISpecAttrKey* targetKey);
// Gives a member back to the system's owner: the member's father must be the system, the system's father exactly a
// dress-up or a detail sheet; the member's deletion is dispatched and it is deactivated, moved into the owner's
// list, activated and its creation dispatched. A failed check is reported under the source given and answers
// E_UNEXPECTED, nothing moved.
HRESULT ReleaseToOwner(KyrBaseUnknown* system, KyrBaseUnknown* member, const char* source);
}  // namespace KyrDrwDimSystemLists
