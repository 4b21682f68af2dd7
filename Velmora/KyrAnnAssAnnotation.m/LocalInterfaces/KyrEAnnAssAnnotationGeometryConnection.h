// The geometry connection of a 3D annotation: the shape-side elements of its assembly-side element.
#pragma once
#include "KyrIAnnGeometryConnection.h"

class KyrEAnnAssAnnotationGeometryConnection : public KyrIAnnGeometryConnection {
    KyrDeclareClass;

public:
    int GetComponentCount() override;
    HRESULT RemoveAllTargets() override;
    HRESULT RemoveComponent(KyrBaseUnknown* component) override;
    HRESULT IsComponent(KyrBaseUnknown* object) override;
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override;
    HRESULT GetComponentVector(KyrOmxBaseVector& components) override;
    // A 3D annotation is no proxy: S_FALSE, null.
    HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) override;
};
