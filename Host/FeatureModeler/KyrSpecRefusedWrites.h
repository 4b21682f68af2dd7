// Test hooks of the feature stand-in: writes of one attribute of a feature through its attribute access are
// refused with E_FAIL, as the host refuses a locked attribute, until accepted again or the feature is deleted; and,
// for the session, features of a late type refuse writes of an attribute or answer no attribute access.
#pragma once
#include "KyrISpecAttrKey.h"

class KyrBaseUnknown;

// False when the object is no host feature.
bool KyrSpecRefuseWrites(KyrBaseUnknown* feature, KyrISpecAttrKey* key, bool refused = true);

// For the session: the next writes (that many, every one when negative, none again with 0) of the named attribute
// of features of the late type are refused with E_FAIL, storing nothing.
void KyrSpecRefuseWritesOfType(const char* lateType, const char* attribute, int writes = -1);
// For the session: features of the late type answer no KyrISpecAttrAccess (until given back with false).
void KyrSpecWithholdAttrAccess(const char* lateType, bool withheld = true);
