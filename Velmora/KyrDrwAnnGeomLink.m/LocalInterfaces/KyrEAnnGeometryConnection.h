// The geometry connection ("AnnGeometryConnection") as a list of components: counted, listed, removed and
// tested through the feature's components list; a proxy connection resolves to the connection its contextual
// link "IsAProxyOf" points at.
#pragma once
#include "KyrIAnnGeometryConnection.h"

class KyrEAnnGeometryConnection : public KyrIAnnGeometryConnection {
    KyrDeclareClass;

public:
    int GetComponentCount() override;
    bool IsEmpty() override;
    HRESULT RemoveAllTargets() override;
    HRESULT RemoveComponent(KyrBaseUnknown* component) override;
    HRESULT IsComponent(KyrBaseUnknown* object) override;
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override;
    HRESULT GetComponentVector(KyrOmxBaseVector& components) override;
    HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) override;
    HRESULT GetAnnotationDefinition(KyrBaseUnknown_var& annotation) override;
};
