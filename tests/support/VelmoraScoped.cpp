/*
 * Each guard reads the present state in its constructor, writes the new one and puts the old one
 * back in its destructor. The read has to come first, or the guard would save its own value.
 * Guards on the same key, switch or change nest correctly when they are destroyed in reverse order
 * of construction, as local variables are.
 */
#include "VelmoraScoped.h"

#include "KyrAnnVersionServices.h"
#include "KyrEnvironment.h"
#include "KyrSysLog.h"
#include "KyrSysSettingRepository.h"
#include "KyrTrace.h"

void ScopedSetting::Save() {
    KyrSysSettingRepository* repository = KyrSysSettingRepository::GetRepository(_repository.c_str());
    if (!repository) return;
    _type = repository->GetSettingType(_key.c_str());
    int size = repository->GetSettingSize(_key.c_str());
    // Only the member matching the stored type is filled, and _type later tells the destructor
    // which one to write back. With no repository, _type stays 0.
    if (_type == KyrSettingIntegers) {
        // The buffer gets its full length first, because ReadSetting fills it through a bare
        // pointer.
        _integers.resize(static_cast<size_t>(size));
        repository->ReadSetting(_key.c_str(), _integers.data(), size);
    } else if (_type == KyrSettingDoubles) {
        _doubles.resize(static_cast<size_t>(size));
        repository->ReadSetting(_key.c_str(), _doubles.data(), size);
    } else if (_type == KyrSettingText) {
        repository->ReadSetting(_key.c_str(), &_text);
    }
}

ScopedSetting::ScopedSetting(const char* repository, const char* key, const std::vector<int>& values)
    : _repository(repository), _key(key) {
    Save();
    if (KyrSysSettingRepository* r = KyrSysSettingRepository::GetRepository(repository))
        r->WriteSetting(key, values.data(), static_cast<int>(values.size()));
}

// Delegates with a one-element list, so 5 is stored as the integer array {5} and Save runs once.
ScopedSetting::ScopedSetting(const char* repository, const char* key, int value)
    : ScopedSetting(repository, key, std::vector<int>{value}) {}

ScopedSetting::ScopedSetting(const char* repository, const char* key, double value)
    : _repository(repository), _key(key) {
    Save();
    if (KyrSysSettingRepository* r = KyrSysSettingRepository::GetRepository(repository)) r->WriteSetting(key, value);
}

ScopedSetting::ScopedSetting(const char* repository, const char* key, const char* text)
    : _repository(repository), _key(key) {
    Save();
    if (KyrSysSettingRepository* r = KyrSysSettingRepository::GetRepository(repository)) r->WriteSetting(key, text);
}

ScopedSetting::~ScopedSetting() {
    KyrSysSettingRepository* repository = KyrSysSettingRepository::GetRepository(_repository.c_str());
    if (!repository) return;
    const char* key = _key.c_str();
    // The whole old array goes back, even where the test wrote a single value: a saved {1, 2, 3}
    // replaces a temporary {5}.
    if (_type == KyrSettingIntegers)
        repository->WriteSetting(key, _integers.data(), static_cast<int>(_integers.size()));
    else if (_type == KyrSettingDoubles)
        repository->WriteSetting(key, _doubles.data(), static_cast<int>(_doubles.size()));
    else if (_type == KyrSettingText)
        repository->WriteSetting(key, _text);
    else
        repository->RemoveSetting(key);
}

// Copies the text into _value, so the restore does not depend on the overlay's own pointer.
void ScopedEnv::Save() {
    const char* value = nullptr;
    _previous = KyrGetEnvOverlay(_name.c_str(), &value);
    if (value) _value = value;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : _name(name) {
    Save();
    KyrSetEnvOverlay(name, value);
}

ScopedEnv::ScopedEnv(const char* name, HideTag) : _name(name) {
    Save();
    KyrHideEnvOverlay(name);
}

ScopedEnv::~ScopedEnv() {
    // The state code decides, not the text: a switch defined before as "" has state 1 and is
    // defined again with "", while state 0 drops the entry.
    if (_previous == 1)
        KyrSetEnvOverlay(_name.c_str(), _value.c_str());
    else if (_previous == 2)
        KyrHideEnvOverlay(_name.c_str());
    else
        KyrResetEnvOverlay(_name.c_str());
}

ScopedDevelopmentStage::ScopedDevelopmentStage(int on) : _previous(KyrDevelopmentStage()) {
    KyrSetDevelopmentStage(on);
}
ScopedDevelopmentStage::~ScopedDevelopmentStage() {
    KyrSetDevelopmentStage(_previous);
}

ScopedTrace::ScopedTrace(const char* name, int on) : _name(name), _previous(KyrTrace::IsActive(name)) {
    KyrTrace::SetActive(name, on);
}
ScopedTrace::~ScopedTrace() {
    KyrTrace::SetActive(_name.c_str(), _previous);
}

ScopedEffective::ScopedEffective(int change, int on)
    : _change(change), _previous(KyrAnnConfiguration::GetForcing(change)) {
    KyrAnnConfiguration::ForceEffective(change, on);
}

// A negative previous state means no forcing, so it is lifted. A previous 0 is a real forcing to
// off and is forced again.
ScopedEffective::~ScopedEffective() {
    if (_previous < 0)
        KyrAnnConfiguration::Unforce(_change);
    else
        KyrAnnConfiguration::ForceEffective(_change, _previous);
}
