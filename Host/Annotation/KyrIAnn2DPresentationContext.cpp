#include "KyrIAnn2DPresentationContext.h"

#include <map>
#include <utility>

#include "KyrHostSession.h"

namespace {
struct ApproximationState : KyrSessionState {
    std::map<KyrBaseUnknown*, std::pair<int, HRESULT>> views;
};
}  // namespace

const KyrIID IID_KyrIAnn2DPresentationContext = {
    0x3d111649, 0x2f3a, 0x456e, {0xb6, 0x4c, 0x64, 0xc6, 0xda, 0x3e, 0x86, 0x59}};
KyrImplementInterface(KyrIAnn2DPresentationContext, IID_KyrIAnn2DPresentationContext);

HRESULT KyrIAnn2DPresentationContext::ShowsApproximatedGeometry(int& flag) {
    const auto& views = KyrHostSession::State<ApproximationState>().views;
    auto found = views.find(GetImpl());
    if (found == views.end()) {
        flag = 0;
        return S_OK;
    }
    if (FAILED(found->second.second)) return found->second.second;
    flag = found->second.first;
    return found->second.second;
}

void KyrIAnn2DPresentationContext::SetShowsApproximatedGeometry(KyrBaseUnknown* view, int flag, HRESULT status) {
    if (view) KyrHostSession::State<ApproximationState>().views[view->GetImpl()] = {flag, status};
}
