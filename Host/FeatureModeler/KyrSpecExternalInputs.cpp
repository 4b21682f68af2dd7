/*
 * Keeps, in the session's state, a list of input objects for a feature. Feature and object are
 * both reduced to their implementation, so different interfaces of one object count as the same
 * input. Adding A, B and A again gives S_OK, S_OK and S_FALSE, and the list stays A, B.
 */
#include "KyrSpecExternalInputs.h"

#include <algorithm>
#include <map>

#include "KyrHostSession.h"
#include "KyrSmartPtr.h"

namespace {
struct ExternalInputs : KyrSessionState {
    std::map<KyrBaseUnknown*, std::vector<KyrBaseUnknown_var>> inputs;
};

std::vector<KyrBaseUnknown_var>& InputsOf(KyrBaseUnknown* feature) {
    // The lookup makes an empty list for a feature that has none yet, even when it is asked for by
    // a removal or a listing.
    return KyrHostSession::State<ExternalInputs>().inputs[feature->GetImpl()];
}

std::vector<KyrBaseUnknown_var>::iterator Find(std::vector<KyrBaseUnknown_var>& inputs, KyrBaseUnknown* object) {
    return std::find_if(inputs.begin(), inputs.end(),
                        [object](const KyrBaseUnknown_var& input) { return input->GetImpl() == object->GetImpl(); });
}
}  // namespace

HRESULT KyrSpecAddINExternal(KyrBaseUnknown* feature, KyrBaseUnknown* object) {
    if (!feature || !object) return E_INVALIDARG;
    std::vector<KyrBaseUnknown_var>& inputs = InputsOf(feature);
    if (Find(inputs, object) != inputs.end()) return S_FALSE;
    inputs.emplace_back(object->GetImpl());
    return S_OK;
}

HRESULT KyrSpecRemoveINExternal(KyrBaseUnknown* feature, KyrBaseUnknown* object) {
    if (!feature || !object) return E_INVALIDARG;
    std::vector<KyrBaseUnknown_var>& inputs = InputsOf(feature);
    auto found = Find(inputs, object);
    if (found == inputs.end()) return S_FALSE;
    inputs.erase(found);
    return S_OK;
}

std::vector<KyrBaseUnknown*> KyrSpecListINExternal(KyrBaseUnknown* feature) {
    std::vector<KyrBaseUnknown*> listed;
    if (!feature) return listed;
    // The pointers carry no reference; the session's list holds the objects.
    for (const KyrBaseUnknown_var& input : InputsOf(feature)) listed.push_back(input.get());
    return listed;
}
