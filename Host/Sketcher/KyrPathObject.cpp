/*
 * Hands out the elements in the order they were appended, emptying the caller's list first so
 * repeated calls do not accumulate.
 */
#include "KyrPathObject.h"

KyrImplementClass(KyrPathObject, Implementation, KyrBaseUnknown, KyrNull);

void* KyrPathObject::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIPathObject) return static_cast<KyrIPathObject*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrPathObject::GetPath(KyrOmxBaseVector& path) {
    path.RemoveAll();
    for (auto& element : _path) path.Append(element);
    return S_OK;
}
