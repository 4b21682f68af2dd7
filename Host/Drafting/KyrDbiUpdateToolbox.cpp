/*
 * Stores one update status per view in session state and reads it back. Both methods search the
 * list by the view's implementation object, so any interface of a view reaches the same entry.
 */
#include "KyrDbiUpdateToolbox.h"

#include <utility>
#include <vector>

#include "KyrBaseUnknown_WR.h"
#include "KyrHostSession.h"

namespace {
struct ViewUpdateStatuses : KyrSessionState {
    std::vector<std::pair<KyrBaseUnknown_WR, int>> views;
};
}  // namespace

HRESULT KyrDbiUpdateToolbox::GetViewUpdateStatus(KyrBaseUnknown* view, int& status, int) {
    if (!view) return E_FAIL;
    KyrBaseUnknown* impl = view->GetImpl();
    for (const auto& [kept, keptStatus] : KyrHostSession::State<ViewUpdateStatuses>().views)
        if (kept.Raw() == impl) {
            status = keptStatus;
            return S_OK;
        }
    return E_FAIL;
}

void KyrDbiUpdateToolbox::SetViewUpdateStatus(KyrBaseUnknown* view, int status) {
    if (!view) return;
    KyrBaseUnknown* impl = view->GetImpl();
    auto& views = KyrHostSession::State<ViewUpdateStatuses>().views;
    for (auto& [kept, keptStatus] : views)
        if (kept.Raw() == impl) {
            // Overwriting in place keeps one entry per view; setting 1 and then 2 makes the reader
            // answer 2.
            keptStatus = status;
            return;
        }
    views.emplace_back(KyrBaseUnknown_WR(impl), status);
}
