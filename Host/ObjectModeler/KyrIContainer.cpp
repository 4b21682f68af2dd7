#include "KyrIContainer.h"

#include "KyrMetaClass.h"

const KyrIID IID_KyrIContainer = {0x6d1f0a01, 0x3c2e, 0x4b11, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}};
KyrImplementInterface(KyrIContainer, IID_KyrIContainer);

int KyrIContainer::ListMembersByInterfaceName(const char* interfaceName, KyrListValKyrBaseUnknown_var& members) {
    KyrMetaClass* meta = interfaceName ? KyrMetaClass::Find(interfaceName) : nullptr;
    const KyrIID* iid = meta ? meta->GetIID() : nullptr;
    return iid ? ListMembersHere(*iid, members) : 0;
}
