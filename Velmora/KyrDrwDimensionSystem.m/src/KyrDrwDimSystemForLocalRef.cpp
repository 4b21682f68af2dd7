/*
 * Completes the local copy of a system by pairing its members with the source's members by list
 * position and handing each pair to the member's own CompleteLocalCopy.
 */
#include "KyrDrwDimSystemBehaviours.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimSystem.h"

KyrImplementExtension(KyrDrwDimSystemForLocalRef, CacheExtension, KyrBaseUnknown, "DrwDimSystem");

HRESULT KyrDrwDimSystemForLocalRef::CompleteLocalCopy(KyrBaseUnknown* context, KyrBaseUnknown* source) {
    KyrIDrwDimSystem_var copied(source);
    KyrIDrwDimSystem_var self(GetImpl());
    KyrListValKyrBaseUnknown_var sourceMembers, members;
    if (copied) copied->GetDimensions(sourceMembers);
    if (self) self->GetDimensions(members);
    // Pairing by index needs equal lengths: 3 members against 2 fail here, before a member is
    // touched.
    if (sourceMembers.Size() != members.Size()) return E_FAIL;
    for (int i = 1; i <= members.Size(); ++i) {
        KyrIDrwForLocalRef_var member(members[i].get());
        if (!member || FAILED(member->CompleteLocalCopy(context, sourceMembers[i].get()))) return E_FAIL;
    }
    return S_OK;
}
