#include "KyrInstantiateComponent.h"

#include <cstring>
#include <map>
#include <string>

#include "KyrHostSession.h"
#include "KyrPLMComponentInterfacesServices.h"
#include "PLMContextualLinkServices.h"

namespace {
struct Factories : KyrSessionState {
    std::map<std::string, std::function<KyrBaseUnknown*()>> byName;
};

std::function<KyrBaseUnknown*()> FactoryOf(const char* className) {
    auto& set = KyrHostSession::State<Factories>().byName;
    auto found = set.find(className);
    if (found != set.end()) return found->second;
    if (std::strcmp(className, "PLMContextualLinkServices") == 0) return &PLMContextualLinks::NewServices;
    if (std::strcmp(className, "PLMOmbVirtualObjectDescriptorFactory") == 0)
        return &KyrPLMComponentInterfacesServices::NewDescriptorFactory;
    return nullptr;
}
}  // namespace

HRESULT KyrInstantiateComponent(const char* className, const KyrIID& iid, void** component) {
    if (!component) return E_INVALIDARG;
    *component = nullptr;
    if (!className) return E_FAIL;
    std::function<KyrBaseUnknown*()> factory = FactoryOf(className);
    KyrBaseUnknown* made = factory ? factory() : nullptr;
    if (!made) return E_FAIL;
    HRESULT hr = made->QueryInterface(iid, component);
    made->Release();
    return SUCCEEDED(hr) && *component ? S_OK : E_FAIL;
}

void KyrSetComponentFactory(const char* className, std::function<KyrBaseUnknown*()> factory) {
    if (className) KyrHostSession::State<Factories>().byName[className] = std::move(factory);
}
