// A drafting connector: the link of an annotation to the geometry it is placed on, through its elements
// (counted from 0).
#pragma once
#include "KyrAnnAssociativity.h"
#include "KyrOmxBaseVector.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwConnector;

class KyrIDrwConnector : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetType(int& type) = 0;
    // The elements, emptied first.
    virtual HRESULT GetElements(KyrOmxBaseVector& elements) = 0;
    // The associativity record of the connector (how it hangs on its geometry), read and replaced whole. A
    // connector that keeps none answers E_NOTIMPL.
    virtual HRESULT GetAssociativity(KyrAnnAssociativity&) { return E_NOTIMPL; }
    virtual HRESULT SetAssociativity(const KyrAnnAssociativity&) { return E_NOTIMPL; }
    // The connector's state: 0 while it stands on its geometry as made; any other value, or a failure, once the
    // geometry changed under it (E_NOTIMPL for a connector that keeps none).
    virtual HRESULT GetState(int&) { return E_NOTIMPL; }
    // The connector's kind (1: on geometry of the drawing itself); a connector that keeps none answers E_NOTIMPL
    // and leaves the output.
    virtual HRESULT GetKind(int&) { return E_NOTIMPL; }
    // The element the connector points to, and the link context it is seen in; a connector that keeps none
    // answers E_NOTIMPL with null.
    virtual HRESULT GetPointedElement(KyrBaseUnknown_var& element) {
        element = nullptr;
        return E_NOTIMPL;
    }
    virtual HRESULT GetLinkContext(KyrBaseUnknown_var& context) {
        context = nullptr;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIDrwConnector> KyrIDrwConnector_var;
