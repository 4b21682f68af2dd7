#include "KyrAnnVersionServices.h"

#include <utility>
#include <vector>

#include "KyrBaseUnknown_WR.h"
#include "KyrHostSession.h"

namespace {
struct Versions : KyrSessionState {
    int current = 64240;
    std::vector<std::pair<KyrBaseUnknown_WR, int>> stamped;
};
}  // namespace

int KyrAnnConfiguration::GetCurrentAnnVersion() {
    return KyrHostSession::State<Versions>().current;
}

void KyrAnnConfiguration::SetCurrentAnnVersion(int version) {
    KyrHostSession::State<Versions>().current = version;
}

HRESULT KyrDrwAnnotVersioningToolbox::SetVersionNumber(KyrBaseUnknown* object, int version) {
    if (!object) return E_INVALIDARG;
    KyrBaseUnknown* impl = object->GetImpl();
    auto& stamped = KyrHostSession::State<Versions>().stamped;
    for (auto& entry : stamped)
        if (entry.first.Raw() == impl) {
            entry.second = version;
            return S_OK;
        }
    stamped.emplace_back(KyrBaseUnknown_WR(impl), version);
    return S_OK;
}

HRESULT KyrAnnVersionServices::GetVersionNumber(KyrBaseUnknown* object, int& version) {
    version = 0;
    if (!object) return E_FAIL;
    KyrBaseUnknown* impl = object->GetImpl();
    for (const auto& entry : KyrHostSession::State<Versions>().stamped)
        if (entry.first.Raw() == impl) {
            version = entry.second;
            return S_OK;
        }
    return E_FAIL;
}
