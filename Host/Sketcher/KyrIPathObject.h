// A path object: an element designated through the path of elements leading to it (its last element).
#pragma once
#include "KyrOmxBaseVector.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPathObject;

class KyrIPathObject : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The path, from its first element (index 0) to the designated one; the vector is emptied first.
    virtual HRESULT GetPath(KyrOmxBaseVector& path) = 0;
};
typedef KyrSmartPtr<KyrIPathObject> KyrIPathObject_var;
