/*
 * Answers questions about the elements annotations are tied to, from a session list of marked
 * connectors, an interface query and sector arithmetic. Marking and lookup both reduce a connector
 * to its implementation object, so they compare the object and not the interface pointer passed
 * in.
 */
#include "KyrAnnServices.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "IDMCurve2D.h"
#include "KyrBaseUnknown_WR.h"
#include "KyrHostSession.h"

namespace {
struct TechnoLinks : KyrSessionState {
    std::vector<std::pair<KyrBaseUnknown_WR, int>> connectors;
};
}  // namespace

unsigned char KyrAnnServices::IsTechnoLinkCntr(KyrBaseUnknown* connector, KyrBaseUnknown_var* link, int* kind) {
    if (link) *link = nullptr;
    if (kind) *kind = 0;
    if (!connector) return 0;
    KyrBaseUnknown* impl = connector->GetImpl();
    for (const auto& [marked, markedKind] : KyrHostSession::State<TechnoLinks>().connectors)
        if (marked.Raw() == impl) {
            if (kind) *kind = markedKind;
            return 1;
        }
    return 0;
}

void KyrAnnServices::SetTechnoLinkCntr(KyrBaseUnknown* connector, int on, int kind) {
    if (!connector) return;
    KyrBaseUnknown* impl = connector->GetImpl();
    auto& connectors = KyrHostSession::State<TechnoLinks>().connectors;
    // Removing first keeps one entry per connector: marking again replaces the kind, and a zero on
    // only unmarks.
    connectors.erase(std::remove_if(connectors.begin(), connectors.end(),
                                    [impl](const auto& marked) { return marked.first.Raw() == impl; }),
                     connectors.end());
    if (on) connectors.emplace_back(KyrBaseUnknown_WR(impl), kind);
}

unsigned char KyrAnnServices::IsIDMxxx2DElt(KyrBaseUnknown* element) {
    return element && IDMCurve2D_var(element) ? 1 : 0;
}

HRESULT KyrAnnServices::GetComplementaryAngleSector(KyrDrwDimAngleSector sector, KyrDrwDimAngleSector& complementary) {
    if (sector < 0 || sector > 7) return E_INVALIDARG;
    // Half a turn is four sectors: 6 gives (6 + 4) % 8 = 2, and 2 gives back 6.
    complementary = KyrDrwDimAngleSector((sector + 4) % 8);
    return S_OK;
}
