/*
 * Stores typed settings in named repositories that the session owns, and tells subscribers of each
 * change. Reads go through Find and then check the stored type, since nothing is converted between
 * integers, doubles and text. Writes and removals change the map first and then call Modified, so
 * a callback that reads the key back sees the new state. Status codes are negative and counts
 * positive, so one int carries both.
 */
#include "KyrSysSettingRepository.h"

#include <memory>
#include <set>

#include "KyrHostSession.h"

KyrImplementClass(KyrSettingNotif, Implementation, KyrNotification, KyrNull);

namespace {
struct SettingsState : KyrSessionState {
    std::map<std::string, std::unique_ptr<KyrSysSettingRepository>> repositories;
    // Names are kept apart from the repositories, so a name can be made unavailable before its
    // repository exists.
    std::set<std::string> unavailable;
};
SettingsState& Settings() {
    return KyrHostSession::State<SettingsState>();
}
}  // namespace

KyrCallbackEvent KyrSettingRepository::Repository_Modified() {
    return "KyrSettingRepository_Modified";
}

// The pointer refers into the map and is good only until the key is rewritten or removed. A null
// key counts as absent.
const KyrSettingRepository::Value* KyrSettingRepository::Find(const char* key) const {
    if (!key) return nullptr;
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

namespace {
// A read of numbers: as many as asked and held, the count answered.
template <class T>
int ReadNumbers(const std::vector<T>& held, T* values, int count) {
    // Asking for 4 values of a key that holds 3 fills the first 3, answers 3 and leaves the fourth
    // untouched.
    int read = std::min(count, static_cast<int>(held.size()));
    for (int i = 0; i < read; ++i) values[i] = held[static_cast<size_t>(i)];
    return read;
}
}  // namespace

int KyrSettingRepository::ReadSetting(const char* key, int* values, int count) const {
    if (!values || count < 1) return E_INVALIDARG;
    const Value* value = Find(key);
    if (!value) return E_FAIL;
    // The type test must come before the read: a text or doubles value has an empty integer list
    // and would read as 0 values instead of a mismatch.
    return value->type == Value::Integers ? ReadNumbers(value->integers, values, count) : KyrSettingTypeMismatch;
}

int KyrSettingRepository::ReadSetting(const char* key, double* values, int count) const {
    if (!values || count < 1) return E_INVALIDARG;
    const Value* value = Find(key);
    if (!value) return E_FAIL;
    return value->type == Value::Doubles ? ReadNumbers(value->doubles, values, count) : KyrSettingTypeMismatch;
}

int KyrSettingRepository::ReadSetting(const char* key, KyrUnicodeString* text) const {
    if (!text) return E_INVALIDARG;
    const Value* value = Find(key);
    if (!value) return E_FAIL;
    if (value->type != Value::Text) return KyrSettingTypeMismatch;
    *text = value->text;
    return 1;
}

int KyrSettingRepository::ReadSetting(const char* key, KyrString* text) const {
    if (!text) return E_INVALIDARG;
    KyrUnicodeString read;
    int status = ReadSetting(key, &read);
    // The caller's text is assigned only on success, so a default put there beforehand survives a
    // failed read.
    if (status == 1) *text = KyrString(read.str());
    return status;
}

int KyrSettingRepository::WriteSetting(const char* key, const int* values, int count) {
    if (!key || !values || count < 1) return E_INVALIDARG;
    Value value{Value::Integers, std::vector<int>(values, values + count), {}, {}};
    // The whole value is replaced, so a write may change the key's type and its number of values.
    _values[key] = std::move(value);
    Modified(key);
    return count;
}

int KyrSettingRepository::WriteSetting(const char* key, const double* values, int count) {
    if (!key || !values || count < 1) return E_INVALIDARG;
    Value value{Value::Doubles, {}, std::vector<double>(values, values + count), {}};
    _values[key] = std::move(value);
    Modified(key);
    return count;
}

int KyrSettingRepository::WriteSetting(const char* key, const KyrUnicodeString& text) {
    if (!key) return E_INVALIDARG;
    Value value{Value::Text, {}, {}, text};
    _values[key] = std::move(value);
    Modified(key);
    return 1;
}

int KyrSettingRepository::GetSettingType(const char* key) const {
    const Value* value = Find(key);
    if (!value) return KyrSettingNone;
    switch (value->type) {
        case Value::Integers:
            return KyrSettingIntegers;
        case Value::Doubles:
            return KyrSettingDoubles;
        default:
            return KyrSettingText;
    }
}

int KyrSettingRepository::GetSettingSize(const char* key) const {
    const Value* value = Find(key);
    if (!value) return E_FAIL;
    if (value->type == Value::Integers) return static_cast<int>(value->integers.size());
    if (value->type == Value::Doubles) return static_cast<int>(value->doubles.size());
    // A text counts as one value, even when it is empty.
    return 1;
}

HRESULT KyrSettingRepository::RemoveSetting(const char* key) {
    // Removing an absent key dispatches nothing, as nothing changed.
    if (!key || !_values.erase(key)) return S_FALSE;
    Modified(key);
    return S_OK;
}

// The notification is released once the dispatch returns, so a receiver must not keep the bare
// pointer. It has no copy to offer either, as its class inherits the Duplicate that answers null.
void KyrSettingRepository::Modified(const char* key) {
    KyrSettingNotif* notification = new KyrSettingNotif(_name.c_str(), key);
    KyrDispatchCallbacks(this, Repository_Modified(), notification);
    notification->Release();
}

KyrSysSettingRepository* KyrSysSettingRepository::GetRepository(const char* name) {
    if (!name || !*name) return nullptr;
    SettingsState& state = Settings();
    // Tested before the map, so an existing repository is hidden but not destroyed: its settings
    // are there again once the name is available.
    if (state.unavailable.count(name)) return nullptr;
    // The map holds pointers, so a repository keeps its address while others are added.
    std::unique_ptr<KyrSysSettingRepository>& repository = state.repositories[name];
    if (!repository) repository = std::make_unique<KyrSysSettingRepository>(name);
    return repository.get();
}

void KyrSysSettingRepository::SetAvailable(const char* name, int available) {
    if (!name) return;
    if (available)
        Settings().unavailable.erase(name);
    else
        Settings().unavailable.insert(name);
}
