// A geometry connection: the geometry an annotation is connected to.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnGeometryConnection;

class KyrIAnnGeometryConnection : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Empties the list, then appends the connected geometries in order.
    virtual HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) = 0;
    // The geometry connection this one resolves to; a negative status when it cannot be resolved.
    virtual HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) = 0;
    // The annotation that defines the connected dimension; S_OK with null when none. A connection that keeps no
    // definition answers E_NOTIMPL.
    virtual HRESULT GetAnnotationDefinition(KyrBaseUnknown_var& annotation) {
        annotation = nullptr;
        return E_NOTIMPL;
    }
    // Empties the connection: it connects no geometry any more. A connection that cannot answers E_NOTIMPL.
    virtual HRESULT RemoveAllTargets() { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIAnnGeometryConnection> KyrIAnnGeometryConnection_var;
