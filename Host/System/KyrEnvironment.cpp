#include "KyrEnvironment.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "KyrHostSession.h"

namespace {
struct EnvironmentState : KyrSessionState {
    // A null value hides the variable. Values are held apart so that a handed-out text keeps its address
    // while other names change.
    std::map<std::string, std::unique_ptr<std::string>> overlay;
};
EnvironmentState& Environment() {
    return KyrHostSession::State<EnvironmentState>();
}
}  // namespace

int KyrGetEnvOverlay(const char* name, const char** value) {
    if (value) *value = nullptr;
    if (!name) return 0;
    auto& overlay = Environment().overlay;
    auto found = overlay.find(name);
    if (found == overlay.end()) return 0;
    if (!found->second) return 2;
    if (value) *value = found->second->c_str();
    return 1;
}

const char* KyrGetEnv(const char* name) {
    if (!name || !*name) return nullptr;
    const char* value = nullptr;
    switch (KyrGetEnvOverlay(name, &value)) {
        case 1:
            return value;
        case 2:
            return nullptr;
        default:
            return std::getenv(name);
    }
}

HRESULT KyrGetEnvValue(const char* name, char** value) {
    if (!value) return E_INVALIDARG;
    *value = nullptr;
    if (!name) return E_INVALIDARG;
    const char* found = KyrGetEnv(name);
    if (!found) return E_FAIL;
    size_t length = std::strlen(found);
    *value = static_cast<char*>(std::malloc(length + 1));
    if (!*value) return E_OUTOFMEMORY;
    std::memcpy(*value, found, length + 1);
    return S_OK;
}

void KyrSetEnvOverlay(const char* name, const char* value) {
    if (!name || !*name) return;
    Environment().overlay[name] = std::make_unique<std::string>(value ? value : "");
}

void KyrHideEnvOverlay(const char* name) {
    if (!name || !*name) return;
    Environment().overlay[name] = nullptr;
}

void KyrResetEnvOverlay(const char* name) {
    if (!name) return;
    Environment().overlay.erase(name);
}
