#include "KyrDftGVSToolbox.h"

#include <map>

#include "KyrHostSession.h"

namespace {
struct WeldExtractionState : KyrSessionState {
    std::map<KyrBaseUnknown*, unsigned char> views;
};
}  // namespace

HRESULT KyrDftGVSToolbox::GetWeldExtractionContext(KyrBaseUnknown* view, unsigned char& flag) {
    if (!view) return E_INVALIDARG;
    const auto& views = KyrHostSession::State<WeldExtractionState>().views;
    auto found = views.find(view->GetImpl());
    flag = found == views.end() ? 0 : found->second;
    return S_OK;
}

void KyrDftGVSToolbox::SetWeldExtractionContext(KyrBaseUnknown* view, unsigned char flag) {
    if (view) KyrHostSession::State<WeldExtractionState>().views[view->GetImpl()] = flag;
}
