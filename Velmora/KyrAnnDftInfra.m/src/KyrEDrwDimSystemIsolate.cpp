/*
 * Isolates a dimension system by isolating its member dimensions one after the other. A system
 * that cannot give its members, or has none, is refused with E_UNEXPECTED before anything is
 * isolated.
 */
#include "KyrEDrwDimSystemIsolate.h"

#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwDimSystemIsolate");

KyrImplementClass(KyrEDrwDimSystemIsolate, CacheExtension, KyrBaseUnknown, DrwDimSystem);

HRESULT KyrEDrwDimSystemIsolate::Isolate(int) {
    KyrIDrwDimSystem_var system(GetImpl());
    if (!KyrCheckPointer(system.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var members;
    if (!KyrCheckBool(SUCCEEDED(system->GetDimensions(members)), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(members.Size() > 0, "")) return E_UNEXPECTED;
    // Every member is tried; the combined status carries any failure.
    HRESULT result = S_OK;
    for (int i = 1; i <= members.Size(); ++i) {
        KyrIIsolate_var member(members[i].get());
        if (!KyrCheckPointer(member.get(), KYR_CHECK_NULL_HANDLER)) continue;
        // The OR keeps the failure bit once set, but two failures can blend into a third code:
        // 0x80004001 with 0x80004002 gives 0x80004003. Test the answer with FAILED, not against
        // one code.
        result = static_cast<HRESULT>(static_cast<uint32_t>(result) | static_cast<uint32_t>(member->Isolate(0)));
    }
    return result;
}
