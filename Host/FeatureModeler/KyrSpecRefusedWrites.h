// Test hook of the feature stand-in: writes of one attribute of a feature through its attribute access are
// refused with E_FAIL, as the host refuses a locked attribute, until accepted again or the feature is deleted.
#pragma once
#include "KyrISpecAttrKey.h"

class KyrBaseUnknown;

// False when the object is no host feature.
bool KyrSpecRefuseWrites(KyrBaseUnknown* feature, KyrISpecAttrKey* key, bool refused = true);
