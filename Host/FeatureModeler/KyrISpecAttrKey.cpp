#include "KyrISpecAttrKey.h"

#include <map>
#include <mutex>
#include <string>

const KyrIID IID_KyrISpecAttrKey = {0x6d1f0a02, 0x3c2e, 0x4b11, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01}};
KyrImplementInterface(KyrISpecAttrKey, IID_KyrISpecAttrKey);

namespace {
// A key lives as long as the process: the registry keeps its first reference.
class KyrSpecAttrKey : public KyrISpecAttrKey {
  public:
    explicit KyrSpecAttrKey(std::string name) : _name(std::move(name)) {}
    const char* GetName() override { return _name.c_str(); }
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrISpecAttrKey ? static_cast<KyrISpecAttrKey*>(this) : nullptr;
    }

  private:
    std::string _name;
};
}  // namespace

KyrISpecAttrKey* KyrSpecInternKey(const char* name) {
    if (!name || !*name) return nullptr;
    static std::mutex lock;
    static auto* keys = new std::map<std::string, KyrSpecAttrKey*>();  // lives to process end
    std::lock_guard<std::mutex> guard(lock);
    auto found = keys->find(name);
    if (found != keys->end()) return found->second;
    auto* key = new KyrSpecAttrKey(name);
    keys->emplace(name, key);
    return key;
}
