// Stores a child feature as a component of its owner, which becomes its father.
#pragma once
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrSpecKinds.h"

inline void StoreAsComponent(KyrBaseUnknown* owner, KyrISpecObject* child, const char* name) {
    KyrISpecObject_var father(owner);
    KyrAdopt(father->AddAttribute(name, KyrSpecKindComponent, 1));
    KyrISpecAttrAccess_var access(owner);
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
    access->SetSpecObject(key, child);
}
