#include "KyrMetaClass.h"

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "KyrDictionaryLookup.h"

namespace {
struct MetaRegistry {
    std::mutex lock;
    std::map<std::string, KyrMetaClass*> byName;
    std::unordered_map<KyrIID, KyrMetaClass*, KyrIIDHash> interfaces;  // looked up, never walked
    std::set<std::string> texts;  // the late types and frameworks meta classes name, kept for the process
};

// A copy of the text that lives as long as the registry, for a caller's text that may not.
const char* Kept(MetaRegistry& registry, const char* text) {
    return registry.texts.insert(text).first->c_str();
}
std::atomic<unsigned long> g_generation{0};

MetaRegistry& Registry() {
    static MetaRegistry* registry = new MetaRegistry;  // lives to process end, like the host's
    return *registry;
}
}  // namespace

KyrMetaClass* KyrMetaClass::Create(const char* className, int classType, const char* lateType, const char* framework,
                                   KyrMetaClass* base, size_t instanceSize, const KyrIID* iid) {
    MetaRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    auto found = registry.byName.find(className);
    if (found != registry.byName.end()) return found->second;
    auto* meta = new KyrMetaClass;
    meta->_type = classType;
    meta->_lateType = (lateType && *lateType) ? Kept(registry, lateType) : "KyrNull";
    meta->_framework = framework ? Kept(registry, framework) : KYR_FRAMEWORK;
    meta->_base = base;
    meta->_size = instanceSize;
    meta->_iid = iid;
    if (std::strcmp(meta->_lateType, "KyrNull") != 0) meta->_extended.push_back(meta->_lateType);
    // The name is the registry's own key: a caller's name may be a text that does not outlive the call.
    meta->_name = registry.byName.emplace(className, meta).first->first.c_str();
    ++g_generation;
    ++KyrDictionaryLookup::changes;
    if (classType == KyrInterfaceClass && iid) registry.interfaces.emplace(*iid, meta);
    return meta;
}

KyrMetaClass* KyrMetaClass::Find(const char* className) {
    if (!className) return nullptr;
    MetaRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    auto found = registry.byName.find(className);
    return found == registry.byName.end() ? nullptr : found->second;
}

KyrMetaClass* KyrMetaClass::FindInterface(const KyrIID& iid) {
    MetaRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    auto found = registry.interfaces.find(iid);
    return found == registry.interfaces.end() ? nullptr : found->second;
}

std::vector<KyrMetaClass*> KyrMetaClass::All() {
    MetaRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    std::vector<KyrMetaClass*> all;
    for (auto& entry : registry.byName) all.push_back(entry.second);
    return all;
}

bool KyrMetaClass::IsAKindOf(const char* className) const {
    if (!className) return false;
    for (const KyrMetaClass* meta = this; meta; meta = meta->_base)
        if (meta->_name == className || std::strcmp(meta->_name, className) == 0) return true;
    return false;
}

bool KyrMetaClass::IsAKindOf(const KyrMetaClass* other) const {
    for (const KyrMetaClass* meta = this; meta; meta = meta->_base)
        if (meta == other) return true;
    return false;
}

void KyrMetaClass::SetExtensionOf(const char* lateType) {
    if (!lateType) return;
    for (auto& type : _extended)
        if (type == lateType) return;
    _extended.push_back(lateType);
    ++g_generation;
    ++KyrDictionaryLookup::changes;
}

// Counts the changes of the meta classes that can alter an interface lookup (a class made, a late type
// extended); the dictionary keeps its worked-out lookups while it stays the same. An interface's cast is set
// when its class is made, before any lookup can see it.
unsigned long KyrMetaClassGeneration() {
    return g_generation.load(std::memory_order_relaxed);
}
