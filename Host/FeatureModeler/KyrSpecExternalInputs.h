// The external inputs of a feature: objects outside its own inputs whose changes make it out of date. Kept per
// session, each input once, in adding order.
#pragma once
#include <vector>

#include "KyrBaseUnknown.h"

// Adds the object to the feature's external inputs: S_OK; S_FALSE when it is one already; E_INVALIDARG for null.
HRESULT KyrSpecAddINExternal(KyrBaseUnknown* feature, KyrBaseUnknown* object);
// Removes it: S_OK; S_FALSE when it was none; E_INVALIDARG for null.
HRESULT KyrSpecRemoveINExternal(KyrBaseUnknown* feature, KyrBaseUnknown* object);
// Host side: the feature's external inputs (as components), in adding order.
std::vector<KyrBaseUnknown*> KyrSpecListINExternal(KyrBaseUnknown* feature);
