// A view's hybrid 2D constraint ("ConstraintDYS") seen as the geometry connection of the dimension it drives:
// its targets are its constrained elements 1 to 3 (those set, in order), it resolves to itself and emptying it
// clears its elements. Without KyrICst every operation answers E_UNEXPECTED after an internal check.
#pragma once
#include "KyrIAnnGeometryConnection.h"
#include "KyrICst.h"

class KyrEConstraintAnnGeometryConnection : public KyrIAnnGeometryConnection {
    KyrDeclareClass;

public:
    int GetComponentCount() override;
    HRESULT RemoveAllTargets() override;
    HRESULT RemoveComponent(KyrBaseUnknown* component) override;
    HRESULT IsComponent(KyrBaseUnknown* object) override;
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override;
    HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) override;

private:
    KyrICst_var Cst(int line);
};
