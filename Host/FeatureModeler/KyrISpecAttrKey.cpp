#include "KyrISpecAttrKey.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>

const KyrIID IID_KyrISpecAttrKey = {0x6d1f0a02, 0x3c2e, 0x4b11, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01}};
KyrImplementInterface(KyrISpecAttrKey, IID_KyrISpecAttrKey);

namespace {
// A key lives as long as the process: the registry keeps its first reference.
class KyrSpecAttrKey final : public KyrISpecAttrKey {
  public:
    KyrSpecAttrKey(std::string name, unsigned serial) : _name(std::move(name)), _serial(serial) {}
    const char* GetName() override { return _name.c_str(); }
    unsigned Serial() const { return _serial; }
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrISpecAttrKey ? static_cast<KyrISpecAttrKey*>(this) : nullptr;
    }

  private:
    std::string _name;
    unsigned _serial;  // 1, 2, ... in the order the keys were made
};
}  // namespace

KyrISpecAttrKey* KyrSpecInternKey(const char* name) {
    if (!name || !*name) return nullptr;
    static std::mutex lock;
    static auto* keys = new std::map<std::string, KyrSpecAttrKey*, std::less<>>();  // lives to process end
    // The keys found lately, by a few bits of the address of the name asked (checked by name before use).
    // Keys are never destroyed nor changed once made, so one seen there is checked without the lock.
    static std::atomic<KyrSpecAttrKey*> recent[64] = {};
    // Names are texts of the callers, packed close together: low and middle bits of the address both count.
    const auto address = reinterpret_cast<std::uintptr_t>(name);
    std::atomic<KyrSpecAttrKey*>& seen = recent[((address >> 3) ^ (address >> 9)) & 63];
    if (KyrSpecAttrKey* key = seen.load(std::memory_order_acquire); key && std::strcmp(key->GetName(), name) == 0)
        return key;
    std::lock_guard<std::mutex> guard(lock);
    auto found = keys->find(std::string_view(name));
    if (found != keys->end()) {
        seen.store(found->second, std::memory_order_release);
        return found->second;
    }
    auto* key = new KyrSpecAttrKey(name, static_cast<unsigned>(keys->size()) + 1);
    keys->emplace(name, key);
    seen.store(key, std::memory_order_release);
    return key;
}

namespace {
// Here, not through the exported function: attribute lookups ask the serial of every key they are given.
bool IsInterned(const KyrISpecAttrKey* key) {
    return key && typeid(*key) == typeid(KyrSpecAttrKey);
}
}  // namespace

bool KyrSpecIsInternedKey(const KyrISpecAttrKey* key) {
    return IsInterned(key);
}

unsigned KyrSpecInternedKeySerial(const KyrISpecAttrKey* key) {
    return IsInterned(key) ? static_cast<const KyrSpecAttrKey*>(key)->Serial() : 0;
}
