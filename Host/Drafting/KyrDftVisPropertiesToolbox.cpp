#include "KyrDftVisPropertiesToolbox.h"

#include <map>

#include "KyrHostSession.h"

namespace {
struct KyrDftLayers : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrDftLayer> layers;
};
}  // namespace

HRESULT KyrDftVisPropertiesToolbox::SetLayer(KyrBaseUnknown* feature, int kind, int first, int second) {
    if (!feature) return E_INVALIDARG;
    KyrHostSession::State<KyrDftLayers>().layers[feature->GetImpl()] = {kind, first, second};
    return S_OK;
}

KyrDftLayer KyrDftVisPropertiesToolbox::GetLayer(KyrBaseUnknown* feature) {
    if (!feature) return {};
    auto& layers = KyrHostSession::State<KyrDftLayers>().layers;
    auto found = layers.find(feature->GetImpl());
    return found == layers.end() ? KyrDftLayer() : found->second;
}
