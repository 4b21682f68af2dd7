#include "KyrOsmExternalServices.h"

#include "KyrHostSession.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"

namespace {
struct Synchronization : KyrSessionState {
    bool set = false;
    int returned = 0;
    int result = 0;
    std::vector<std::string> calls;
};
}  // namespace

int KyrOsmExternalServices::SynchronizeStatus(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int& result) {
    Synchronization& state = KyrHostSession::State<Synchronization>();
    if (!access || !key) return 1;
    state.calls.push_back(key->GetName() ? key->GetName() : "");
    if (state.set) {
        if (state.returned == 0) result = state.result;
        return state.returned;
    }
    KyrISpecObject_var designated = KyrAdopt(access->GetSpecObject(key));
    result = designated ? 1 : 0;
    return 0;
}

void KyrOsmExternalServices::SetSynchronizeStatus(int returned, int result) {
    Synchronization& state = KyrHostSession::State<Synchronization>();
    state.set = true;
    state.returned = returned;
    state.result = result;
}

void KyrOsmExternalServices::ResetSynchronizeStatus() {
    KyrHostSession::State<Synchronization>().set = false;
}

const std::vector<std::string>& KyrOsmExternalServices::SynchronizeCalls() {
    return KyrHostSession::State<Synchronization>().calls;
}
