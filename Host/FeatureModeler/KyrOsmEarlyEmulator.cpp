#include "KyrOsmEarlyEmulator.h"

#include <map>
#include <mutex>
#include <string>

namespace {
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::map<std::string, KyrOsmEarlyEmulator*>& Registry() {
    static auto* registry = new std::map<std::string, KyrOsmEarlyEmulator*>();  // lives to process end
    return *registry;
}
}  // namespace

KyrOsmEarlyEmulator::~KyrOsmEarlyEmulator() {
    std::lock_guard<std::mutex> guard(Lock());
    auto& registry = Registry();
    for (auto entry = registry.begin(); entry != registry.end();) {
        if (entry->second == this)
            entry = registry.erase(entry);
        else
            ++entry;
    }
}

void KyrOsmEarlyEmulator::OnRemove(KyrBaseUnknown*) {}
void KyrOsmEarlyEmulator::InitBlocks(KyrBaseUnknown*) {}
void KyrOsmEarlyEmulator::BeforeStream(KyrBaseUnknown*) {}
void KyrOsmEarlyEmulator::AfterNotifyImpact(KyrBaseUnknown*) {}
void KyrOsmEarlyEmulator::BeforeIsUpToDate(KyrBaseUnknown*) {}
void KyrOsmEarlyEmulator::AfterSetUpToDate(KyrBaseUnknown*) {}
void KyrOsmEarlyEmulator::BeforeUpdate(KyrBaseUnknown*) {}

int KyrOsmEarlyEmulator::Register(const char* typeName) {
    if (!typeName || !*typeName) return 0;
    std::lock_guard<std::mutex> guard(Lock());
    auto [entry, added] = Registry().emplace(typeName, this);
    return added || entry->second == this ? 1 : 0;
}

KyrOsmEarlyEmulator* KyrOsmEarlyEmulator::Find(const char* typeName) {
    if (!typeName) return nullptr;
    std::lock_guard<std::mutex> guard(Lock());
    auto found = Registry().find(typeName);
    return found == Registry().end() ? nullptr : found->second;
}
