// The feature modeler's move of a feature from its father to another: out of the father's list attribute of the
// given name (or, where the father keeps it in another list, that one), onto the end of the new father's list of
// that name.
#pragma once
#include "KyrISpecObject.h"

namespace KyrSpecFeatureMove {
// S_OK, the new father being the feature's. E_INVALIDARG for nulls, a feature without father or a new father
// without that list; E_FAIL when the new father refuses it, the feature then staying where it was.
HRESULT MoveToFather(KyrISpecObject* feature, KyrISpecObject* newFather, const char* listName);
}  // namespace KyrSpecFeatureMove
