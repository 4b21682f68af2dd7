#include "KyrAnnServices.h"

#include <algorithm>
#include <vector>

#include "KyrBaseUnknown_WR.h"
#include "KyrHostSession.h"

namespace {
struct TechnoLinks : KyrSessionState {
    std::vector<KyrBaseUnknown_WR> connectors;
};
}  // namespace

unsigned char KyrAnnServices::IsTechnoLinkCntr(KyrBaseUnknown* connector, KyrBaseUnknown_var* link, int* kind) {
    if (link) *link = nullptr;
    if (kind) *kind = 0;
    if (!connector) return 0;
    KyrBaseUnknown* impl = connector->GetImpl();
    for (const auto& marked : KyrHostSession::State<TechnoLinks>().connectors)
        if (marked.Raw() == impl) return 1;
    return 0;
}

void KyrAnnServices::SetTechnoLinkCntr(KyrBaseUnknown* connector, int on) {
    if (!connector) return;
    KyrBaseUnknown* impl = connector->GetImpl();
    auto& connectors = KyrHostSession::State<TechnoLinks>().connectors;
    connectors.erase(std::remove_if(connectors.begin(), connectors.end(),
                                    [impl](const KyrBaseUnknown_WR& marked) { return marked.Raw() == impl; }),
                     connectors.end());
    if (on) connectors.emplace_back(impl);
}

HRESULT KyrAnnServices::GetComplementaryAngleSector(KyrDrwDimAngleSector sector, KyrDrwDimAngleSector& complementary) {
    if (sector < 0 || sector > 7) return E_INVALIDARG;
    complementary = KyrDrwDimAngleSector((sector + 4) % 8);
    return S_OK;
}
