/*
 * Lists each format from construction to destruction, so a lookup by name finds both those made by
 * Get and those a caller owns. Get keeps a separate map that owns one format per name.
 */
#include "KyrFormat.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {
std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}
// The formats alive, in the order they were made (lives to process end).
std::vector<const KyrFormat*>& Registry() {
    // Never freed, so a format destroyed during static teardown can still take itself off the
    // list.
    static auto* formats = new std::vector<const KyrFormat*>();
    return *formats;
}
}  // namespace

KyrFormat::KyrFormat(const char* name) : _name(name ? name : "") {
    std::lock_guard<std::mutex> guard(RegistryLock());
    Registry().push_back(this);
}

KyrFormat::~KyrFormat() {
    std::lock_guard<std::mutex> guard(RegistryLock());
    auto& formats = Registry();
    for (auto at = formats.begin(); at != formats.end(); ++at)
        if (*at == this) {
            formats.erase(at);
            break;
        }
}

// For a format owned by a caller, the pointer returned is good only while that format lives.
const KyrFormat* KyrFormat::GetRegisteredFormat(const char* name) {
    if (!name) return nullptr;
    std::lock_guard<std::mutex> guard(RegistryLock());
    for (const KyrFormat* format : Registry())
        if (format->Match(name)) return format;
    return nullptr;
}

const KyrFormat* KyrFormat::Get(const char* name) {
    if (!name || !*name) return nullptr;
    // Must differ from the registry lock: the constructor called below takes that one, and
    // std::mutex cannot be locked twice by one thread.
    static std::mutex lock;
    static auto* formats = new std::map<std::string, std::unique_ptr<KyrFormat>>();  // lives to process end
    std::lock_guard<std::mutex> guard(lock);
    // A new name gets an empty slot here, filled on the next line; later calls find it filled and
    // return the same pointer.
    auto& slot = (*formats)[name];
    if (!slot) slot = std::make_unique<KyrFormat>(name);
    return slot.get();
}
