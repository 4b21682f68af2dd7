// A geometry connection: the geometry an annotation is connected to, as an ordered list of components.
#pragma once
#include "KyrLists.h"
#include "KyrOmxBaseVector.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnGeometryConnection;

class KyrIAnnGeometryConnection : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The number of components (0 for a connection that keeps no list).
    virtual int GetComponentCount() { return 0; }
    // Whether the connection has no component.
    virtual bool IsEmpty() { return GetComponentCount() == 0; }
    // Empties the connection: it connects no geometry any more. A connection that cannot answers E_NOTIMPL.
    virtual HRESULT RemoveAllTargets() { return E_NOTIMPL; }
    // Removes one component of the connection. A connection that cannot answers E_NOTIMPL.
    virtual HRESULT RemoveComponent(KyrBaseUnknown* component) {
        (void)component;
        return E_NOTIMPL;
    }
    // S_OK when the object is a component of this connection, S_FALSE when it is another's. A connection that
    // cannot tell answers E_NOTIMPL.
    virtual HRESULT IsComponent(KyrBaseUnknown* object) {
        (void)object;
        return E_NOTIMPL;
    }
    // Empties the list, then appends the connected geometries in order.
    virtual HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) = 0;
    // The same into a host vector (emptied first).
    virtual HRESULT GetComponentVector(KyrOmxBaseVector& components) {
        components.RemoveAll();
        return E_NOTIMPL;
    }
    // The geometry connection this one resolves to; a negative status when it cannot be resolved.
    virtual HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) = 0;
    // The annotation that defines the connected dimension; S_OK with null when none. A connection that keeps no
    // definition answers E_NOTIMPL.
    virtual HRESULT GetAnnotationDefinition(KyrBaseUnknown_var& annotation) {
        annotation = nullptr;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIAnnGeometryConnection> KyrIAnnGeometryConnection_var;
