#include "KyrDibVisuEventsToolbox.h"

#include "KyrHostSession.h"

namespace {
struct VisuEvents : KyrSessionState {
    std::vector<KyrBaseUnknown*> modified;
};
}  // namespace

HRESULT KyrDibVisuEventsToolbox::DispatchModify(KyrBaseUnknown* object, const KyrIID&) {
    if (!object) return E_INVALIDARG;
    KyrHostSession::State<VisuEvents>().modified.push_back(object->GetImpl());
    return S_OK;
}

const std::vector<KyrBaseUnknown*>& KyrDibVisuEventsToolbox::Modified() {
    return KyrHostSession::State<VisuEvents>().modified;
}
