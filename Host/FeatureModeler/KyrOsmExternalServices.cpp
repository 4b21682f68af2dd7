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
    std::vector<std::string> synchronized;
};

KyrOsmExternalServices::Synchronizer& TheSynchronizer() {
    static KyrOsmExternalServices::Synchronizer synchronizer = nullptr;
    return synchronizer;
}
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

int KyrOsmExternalServices::SynchronizeStatus(int& status, KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int) {
    return SynchronizeStatus(access, key, status);
}

int KyrOsmExternalServices::Synchronize(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int option) {
    if (!access || !key) return 1;
    KyrHostSession::State<Synchronization>().synchronized.push_back(key->GetName() ? key->GetName() : "");
    Synchronizer synchronizer = TheSynchronizer();
    return synchronizer ? synchronizer(access, key, option) : 0;
}

KyrOsmExternalServices::Synchronizer KyrOsmExternalServices::SetSynchronizer(Synchronizer synchronizer) {
    const Synchronizer replaced = TheSynchronizer();
    TheSynchronizer() = synchronizer;
    return replaced;
}

const std::vector<std::string>& KyrOsmExternalServices::SynchronizedKeys() {
    return KyrHostSession::State<Synchronization>().synchronized;
}
