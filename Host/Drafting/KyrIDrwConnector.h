// A drafting connector: the link of an annotation to the geometry it is placed on, through its elements
// (counted from 0).
#pragma once
#include "KyrOmxBaseVector.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwConnector;

class KyrIDrwConnector : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetType(int& type) = 0;
    // The elements, emptied first.
    virtual HRESULT GetElements(KyrOmxBaseVector& elements) = 0;
};
typedef KyrSmartPtr<KyrIDrwConnector> KyrIDrwConnector_var;
