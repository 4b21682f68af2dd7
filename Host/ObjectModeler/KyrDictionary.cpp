#include "KyrDictionary.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "KyrBaseUnknown.h"
#include "KyrMetaClass.h"

namespace {
struct Fake {
    KyrFakeFactory factory;
    void* (*cast)(KyrBaseUnknown*) = nullptr;
    bool replaces = false;
    KyrMetaClass* meta = nullptr;  // one distinct meta class per fake, so the object keeps one fake extension
};

struct DictionaryData {
    std::unordered_map<std::string, std::unordered_map<KyrIID, KyrDictionaryEntry, KyrIIDHash>> entries;
    std::vector<std::pair<std::string, KyrIID>> entryOrder;
    std::map<std::string, KyrIID> interfaces;
    std::map<std::string, KyrBaseUnknown* (*)()> creations;
    std::map<std::string, KyrPreCondition> preconditions;
    std::map<std::string, std::string> parents;
    std::unordered_map<std::string, std::unordered_map<KyrIID, Fake, KyrIIDHash>> fakes;
    int fakeSerial = 0;
};

DictionaryData& Data() {
    static DictionaryData* data = new DictionaryData;
    return *data;
}

// Keys searched for an object: its late type and the parents, then its class and the base classes.
std::vector<std::string> KeysOf(KyrBaseUnknown* object) {
    std::vector<std::string> keys;
    if (const char* lateType = object->GetLateType()) keys = KyrDictionary::GetLateTypeChain(lateType);
    for (KyrMetaClass* meta = object->GetMetaObject(); meta; meta = meta->GetBase()) {
        if (meta->GetClassType() == KyrInterfaceClass) continue;
        keys.push_back(meta->GetClassName());
    }
    return keys;
}

void* Answer(KyrBaseUnknown* object, KyrMetaClass* implMeta, const std::function<KyrBaseUnknown*()>& create,
             void* (*cast)(KyrBaseUnknown*)) {
    // An implementation class answers its interfaces itself; anything else is an extension of the object.
    KyrBaseUnknown* implementer = nullptr;
    if (implMeta && object->GetMetaObject()->IsAKindOf(implMeta))
        implementer = object;
    else
        implementer = object->GetOrCreateExtension(implMeta, create);
    if (!implementer) return nullptr;
    return cast ? cast(implementer) : implementer;
}
// The entry of (late type, interface): registered under that late type, or by an extension class that declares
// the late type as one more it extends (KyrMetaClass::SetExtensionOf).
const KyrDictionaryEntry* EntryFor(DictionaryData& data, const std::string& key, const KyrIID& iid) {
    auto type = data.entries.find(key);
    if (type != data.entries.end()) {
        auto found = type->second.find(iid);
        if (found != type->second.end()) return &found->second;
    }
    for (auto& registered : data.entries) {
        auto found = registered.second.find(iid);
        if (found == registered.second.end() || !found->second.meta) continue;
        KyrMetaClass* meta = found->second.meta();
        if (!meta || meta->GetClassType() == Implementation) continue;
        for (const std::string& extended : meta->GetExtendedTypes())
            if (extended == key) return &found->second;
    }
    return nullptr;
}

bool PreConditionHolds(const KyrDictionaryEntry& entry, KyrBaseUnknown* object, bool* cacheable) {
    if (entry.precondition.empty()) return true;
    if (cacheable) *cacheable = false;
    KyrPreCondition condition = KyrDictionary::FindPreCondition(entry.precondition.c_str());
    return !condition || condition(object);
}

void* ResolveThroughDerived(DictionaryData& data, KyrBaseUnknown* object, const std::vector<std::string>& keys,
                            const KyrIID& iid, bool* cacheable) {
    KyrMetaClass* wanted = KyrMetaClass::FindInterface(iid);
    if (!wanted) return nullptr;
    for (const std::string& key : keys) {
        auto type = data.entries.find(key);
        if (type == data.entries.end()) continue;
        for (const auto& registered : data.entryOrder) {
            if (registered.first != key) continue;
            const KyrDictionaryEntry& entry = type->second[registered.second];
            KyrMetaClass* derived = KyrMetaClass::FindInterface(entry.iid);
            if (!derived || derived == wanted || !derived->IsAKindOf(wanted) || !entry.create) continue;
            if (!PreConditionHolds(entry, object, cacheable)) continue;
            void* implementer = Answer(object, entry.meta ? entry.meta() : nullptr, entry.create, nullptr);
            if (void* answer = wanted->CastToInterface(static_cast<KyrBaseUnknown*>(implementer))) return answer;
        }
    }
    return nullptr;
}
}  // namespace

void KyrDictionary::AddImplementation(const KyrDictionaryEntry& entry) {
    DictionaryData& data = Data();
    auto& byIid = data.entries[entry.lateType];
    if (byIid.find(entry.iid) == byIid.end()) data.entryOrder.emplace_back(entry.lateType, entry.iid);
    byIid[entry.iid] = entry;
    if (entry.meta && entry.meta()) {
        KyrMetaClass* meta = entry.meta();
        if (meta->GetClassType() != Implementation) meta->SetExtensionOf(entry.lateType.c_str());
    }
}

void KyrDictionary::DeclareInterface(const char* interfaceName, const KyrIID& iid) {
    Data().interfaces[interfaceName] = iid;
}

void KyrDictionary::AddCreationFunction(const char* className, KyrBaseUnknown* (*create)()) {
    Data().creations[className] = create;
}

void KyrDictionary::AddPreCondition(const char* name, KyrPreCondition condition) {
    Data().preconditions[name] = condition;
}

void KyrDictionary::BindPreCondition(const char* lateType, const KyrIID& iid, const char* preconditionName) {
    auto& byIid = Data().entries[lateType];
    auto found = byIid.find(iid);
    if (found != byIid.end()) found->second.precondition = preconditionName;
}

void KyrDictionary::SetLateTypeParent(const char* lateType, const char* parent) {
    if (!lateType) return;
    if (parent && *parent)
        Data().parents[lateType] = parent;
    else
        Data().parents.erase(lateType);
}

std::vector<std::string> KyrDictionary::GetLateTypeChain(const char* lateType) {
    std::vector<std::string> chain;
    if (!lateType) return chain;
    std::string current = lateType;
    DictionaryData& data = Data();
    while (!current.empty() && chain.size() < 64) {
        chain.push_back(current);
        auto parent = data.parents.find(current);
        if (parent == data.parents.end()) break;
        current = parent->second;
    }
    return chain;
}

const KyrDictionaryEntry* KyrDictionary::Find(const char* lateType, const KyrIID& iid) {
    if (!lateType) return nullptr;
    DictionaryData& data = Data();
    auto type = data.entries.find(lateType);
    if (type == data.entries.end()) return nullptr;
    auto entry = type->second.find(iid);
    return entry == type->second.end() ? nullptr : &entry->second;
}

std::vector<KyrDictionaryEntry> KyrDictionary::ListEntries() {
    std::vector<KyrDictionaryEntry> all;
    DictionaryData& data = Data();
    for (auto& key : data.entryOrder) all.push_back(data.entries[key.first][key.second]);
    return all;
}

const KyrIID* KyrDictionary::FindInterface(const char* interfaceName) {
    if (!interfaceName) return nullptr;
    auto found = Data().interfaces.find(interfaceName);
    return found == Data().interfaces.end() ? nullptr : &found->second;
}

std::vector<std::pair<std::string, KyrIID>> KyrDictionary::ListInterfaces() {
    return {Data().interfaces.begin(), Data().interfaces.end()};
}

std::vector<std::string> KyrDictionary::ListCreationFunctions() {
    std::vector<std::string> names;
    for (auto& creation : Data().creations) names.push_back(creation.first);
    return names;
}

KyrPreCondition KyrDictionary::FindPreCondition(const char* name) {
    if (!name) return nullptr;
    auto found = Data().preconditions.find(name);
    return found == Data().preconditions.end() ? nullptr : found->second;
}

KyrBaseUnknown* KyrDictionary::CreateInstance(const char* className) {
    if (!className) return nullptr;
    DictionaryData& data = Data();
    auto creation = data.creations.find(className);
    if (creation != data.creations.end() && creation->second) return creation->second();
    // An implementation class registered under its own name.
    auto type = data.entries.find(className);
    if (type != data.entries.end()) {
        for (auto& entry : type->second)
            if (entry.second.className == className && entry.second.create) return entry.second.create();
    }
    return nullptr;
}

void* KyrDictionary::Resolve(KyrBaseUnknown* object, const KyrIID& iid, bool* cacheable) {
    if (cacheable) *cacheable = true;
    DictionaryData& data = Data();
    std::vector<std::string> keys = KeysOf(object);
    // A fake that explicitly replaces a library entry wins over it.
    for (const std::string& key : keys) {
        auto type = data.fakes.find(key);
        if (type == data.fakes.end()) continue;
        auto fake = type->second.find(iid);
        if (fake != type->second.end() && fake->second.replaces) {
            if (cacheable) *cacheable = false;
            return Answer(object, fake->second.meta, fake->second.factory, fake->second.cast);
        }
    }
    for (const std::string& key : keys) {
        const KyrDictionaryEntry* found = EntryFor(data, key, iid);
        if (!found) continue;
        const KyrDictionaryEntry& entry = *found;
        if (!entry.precondition.empty()) {
            if (cacheable) *cacheable = false;
            KyrPreCondition condition = FindPreCondition(entry.precondition.c_str());
            if (condition && !condition(object)) continue;
        }
        if (!entry.create && !(entry.meta && object->GetMetaObject()->IsAKindOf(entry.meta()))) return nullptr;
        std::function<KyrBaseUnknown*()> create;
        if (entry.create) create = entry.create;
        return Answer(object, entry.meta ? entry.meta() : nullptr, create, entry.cast);
    }
    // A base interface through the entry of an interface derived from it, on the same late type: the
    // implementing class derives from the derived interface, hence from its base.
    if (void* answer = ResolveThroughDerived(data, object, keys, iid, cacheable)) return answer;
    for (const std::string& key : keys) {
        auto type = data.fakes.find(key);
        if (type == data.fakes.end()) continue;
        auto fake = type->second.find(iid);
        if (fake == type->second.end()) continue;
        if (cacheable) *cacheable = false;
        return Answer(object, fake->second.meta, fake->second.factory, fake->second.cast);
    }
    return nullptr;
}

HRESULT KyrDictionary::AttachFake(const char* lateType, const KyrIID& iid, KyrFakeFactory factory,
                                  void* (*cast)(KyrBaseUnknown*), bool replace) {
    if (!lateType || !factory) return E_INVALIDARG;
    if (Find(lateType, iid) && !replace) return E_FAIL;
    DictionaryData& data = Data();
    Fake fake;
    fake.factory = std::move(factory);
    fake.cast = cast;
    fake.replaces = replace;
    std::string name = "KyrTestFake#" + std::to_string(++data.fakeSerial);
    // Meta-class names must outlive the process registry: keep them in a stable store.
    static std::vector<std::unique_ptr<std::string>>* names = new std::vector<std::unique_ptr<std::string>>;
    names->push_back(std::make_unique<std::string>(name));
    fake.meta = KyrMetaClass::Create(names->back()->c_str(), CodeExtension, lateType, "KyrHost",
                                     KyrBaseUnknown::MetaObject(), 0);
    data.fakes[lateType][iid] = std::move(fake);
    return S_OK;
}

void KyrDictionary::ClearFakes() { Data().fakes.clear(); }
