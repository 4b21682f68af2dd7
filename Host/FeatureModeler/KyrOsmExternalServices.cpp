/*
 * Reports on and runs the synchronisation of link attributes, keeping a forced status and two logs
 * of key names in the session's state. SynchronizeStatus only looks whether the attribute
 * designates a feature, while Synchronize has the feature do the work. SynchronizeDocument walks
 * the features of a document and passes their valued links to Synchronize, so those keys land in
 * the log of SynchronizedKeys and not in that of SynchronizeCalls.
 */
#include "KyrOsmExternalServices.h"

#include "KyrHostSession.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"
#include "KyrISynchronizeExternal.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"

namespace {
// The fields returned and result count only while set is true. SynchronizeStatus appends to calls,
// Synchronize to synchronized.
struct Synchronization : KyrSessionState {
    bool set = false;
    int returned = 0;
    int result = 0;
    std::vector<std::string> calls;
    std::vector<std::string> synchronized;
};
}  // namespace

int KyrOsmExternalServices::SynchronizeStatus(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int& result) {
    Synchronization& state = KyrHostSession::State<Synchronization>();
    if (!access || !key) return 1;
    // Logged before the forced status is looked at, so forced calls are recorded too; a key
    // without a name is logged as an empty string.
    state.calls.push_back(key->GetName() ? key->GetName() : "");
    if (state.set) {
        // After SetSynchronizeStatus(3, 1) the caller gets 3 and its result is untouched; after
        // (0, 1) it gets 0 and the result becomes 1.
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
    // Clears the flag alone: the log of calls is kept.
    KyrHostSession::State<Synchronization>().set = false;
}

const std::vector<std::string>& KyrOsmExternalServices::SynchronizeCalls() {
    return KyrHostSession::State<Synchronization>().calls;
}

int KyrOsmExternalServices::SynchronizeStatus(int& status, KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int) {
    return SynchronizeStatus(access, key, status);
}

int KyrOsmExternalServices::Synchronize(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int) {
    if (!access || !key) return 1;
    KyrHostSession::State<Synchronization>().synchronized.push_back(key->GetName() ? key->GetName() : "");
    KyrISynchronizeExternal_var synchronize(access);
    if (!synchronize) return 0;
    // Only S_OK counts as success; another success code such as S_FALSE also gives 2.
    return synchronize->SynchronizeExternal() == S_OK ? 0 : 2;
}

int KyrOsmExternalServices::SynchronizeDocument(KyrBaseUnknown* document) {
    KyrSpecDocument* own = document ? dynamic_cast<KyrSpecDocument*>(document->GetImpl()) : nullptr;
    if (!own) return -1;
    // The features first: a synchronisation may make new ones (datums) in the same containers.
    std::vector<KyrBaseUnknown_var> features;
    for (const auto& container : own->Containers())
        for (const KyrBaseUnknown_var& feature : container->Features()) features.push_back(feature);
    int failed = 0;
    for (const KyrBaseUnknown_var& feature : features) {
        KyrISpecAttrAccess_var access(feature.get());
        if (!access) continue;
        KyrListValKyrISpecAttrKey_var keys;
        access->ListAttrKeys(keys, KyrSpecKindLink);
        // These lists are indexed from 1 to Size() inclusive.
        for (int i = 1; i <= keys.Size(); ++i) {
            KyrISpecAttrKey* key = keys[i].get();
            if (!key) continue;
            // Fetched only to see whether the link has a value; adopting it releases the reference
            // when the pass ends.
            KyrBaseUnknown_var linked = KyrAdopt(access->GetLink(key));
            if (!linked) continue;
            // A failure does not stop the walk: three valued links of which one fails give 1.
            if (Synchronize(access.get(), key, 0) != 0) ++failed;
        }
    }
    return failed;
}

const std::vector<std::string>& KyrOsmExternalServices::SynchronizedKeys() {
    return KyrHostSession::State<Synchronization>().synchronized;
}
