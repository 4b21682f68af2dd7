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
// Whether a feature of that meta class owns dimensions outside a system: a dress-up or a detail sheet, that class
// itself when exact, else any kind of it.
bool IsOwner(const KyrMetaClass* meta, bool exact);
// The list an owner of that meta class keeps its dimensions in: "_FtrList" for a detail sheet, "DimensionList"
// otherwise.
const char* OwnerListName(const KyrMetaClass* owner);
// Takes the feature out of the source list and appends it to the target list (the host refuses a component that
// has another father). The feature is compared by implementation object and looked for at the position given
// (1-based) first, then from the end of the list. E_FAIL when it is not in the source list or the target refuses
// it; the feature is then put back at the end of the source list. With leaveSlot the feature's entry is emptied
// in place instead of removed, and a refused feature goes back into that entry: the caller removes the emptied
// entries (a list emptied from its head would shift every later entry at each removal).
HRESULT Move(KyrISpecObject* feature, KyrISpecAttrAccess* source, KyrISpecAttrKey* sourceKey,
             KyrISpecAttrAccess* target, KyrISpecAttrKey* targetKey, int position = 0, bool leaveSlot = false);
// Moves the feature as Move does, its deletion dispatched and the feature deactivated before and activated after.
HRESULT Transfer(KyrISpecObject* feature, KyrISpecAttrAccess* source, KyrISpecAttrKey* sourceKey,
                 KyrISpecAttrAccess* target, KyrISpecAttrKey* targetKey, int position = 0, bool leaveSlot = false);
// Gives a member back to the system's owner: the member's father must be the system, the system's father exactly a
// dress-up or a detail sheet; the member is transferred into the owner's list (looked for at the position given
// first) and its creation dispatched. A failed check is reported under the source given and answers E_UNEXPECTED,
// nothing moved. With leaveSlot the member's entry in the system's list is emptied in place (see Move).
HRESULT ReleaseToOwner(KyrBaseUnknown* system, KyrBaseUnknown* member, const char* source, int position = 0,
                       bool leaveSlot = false);
// Removes the entries of the list at the positions given (1-based, ascending) that are empty, from the last one:
// the entries emptied by moves with leaveSlot.
void RemoveEmptied(KyrISpecAttrAccess* holder, KyrISpecAttrKey* key, const std::vector<int>& positions);
}  // namespace KyrDrwDimSystemLists
