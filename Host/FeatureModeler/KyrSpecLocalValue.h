// Local attributes of a feature: those added to the feature itself rather than given by its startup.
#pragma once
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"

// S_OK when the feature holds a local value for the key, S_FALSE when not, E_INVALIDARG for a null argument.
HRESULT KyrSpecIsLocalValue(KyrISpecObject* feature, KyrISpecAttrKey* key);
// Removes the local attribute of that name: S_OK, E_FAIL when there is none, E_INVALIDARG for a null argument.
HRESULT KyrSpecRemoveLocalAttribute(KyrISpecObject* feature, const char* name);
