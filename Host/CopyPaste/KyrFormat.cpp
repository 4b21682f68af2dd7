#include "KyrFormat.h"

#include <map>
#include <memory>
#include <mutex>

const KyrFormat* KyrFormat::Get(const char* name) {
    if (!name || !*name) return nullptr;
    static std::mutex lock;
    static auto* formats = new std::map<std::string, std::unique_ptr<KyrFormat>>();  // lives to process end
    std::lock_guard<std::mutex> guard(lock);
    auto& slot = (*formats)[name];
    if (!slot) slot = std::make_unique<KyrFormat>(name);
    return slot.get();
}
