// Persistent names: the name of the object an attribute of a feature designates, made of the name of the
// document that holds the object and the object's own name ("<document>#<object>").
#pragma once
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"
#include "KyrUnicodeString.h"

// The persistent name of the object the link or component at index designates. E_INVALIDARG for a null
// feature or key; E_FAIL, name untouched, when the feature has no such attribute, nothing is designated, or the
// object lies in no document (or in one whose name cannot be told apart in a persistent name).
HRESULT GetSpecObjectName(const KyrISpecObject_var& feature, KyrISpecAttrKey* key, int index, KyrUnicodeString& name);
