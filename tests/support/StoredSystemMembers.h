// The library's own dimension systems as the dimension tests use them: the type written through the system's
// model, the members written into its stored member list, in order (the system becomes their father), and the
// line-up double recording what it is asked.
#pragma once
#include <vector>

#include "KyrIDrwDimSystemMdl.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecObject.h"
#include "contracts/TestDimSystem.h"

namespace StoredSystemMembers {
// Makes the session's systems answer the recording line-up; their system object and model stay the library's.
inline void Attach() {
    TestDimSystem::AttachLineUp();
}

// Writes the system type through the system's model.
inline HRESULT SetType(KyrBaseUnknown* system, int type) {
    KyrIDrwDimSystemMdl_var model(system);
    return model ? model->SetSystemType(static_cast<unsigned char>(type)) : E_FAIL;
}

// Makes the members the system's stored members, in order, in place of those it listed; each one leaves the
// father it had first. S_OK when every one was written.
inline HRESULT SetMembers(KyrBaseUnknown* system, const std::vector<KyrBaseUnknown*>& members) {
    KyrISpecAttrAccess_var access(system);
    if (!access) return E_FAIL;
    KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
    access->UnsetAttributeValue(list);
    HRESULT status = S_OK;
    for (KyrBaseUnknown* member : members) {
        KyrISpecObject_var feature(member);
        if (KyrSpecObject* held = KyrSpecObject::FromComponent(feature.get())) held->LeaveFather();
        if (!feature || FAILED(access->SetSpecObject(list, feature.get(), 0))) status = E_FAIL;
    }
    return status;
}
}  // namespace StoredSystemMembers
