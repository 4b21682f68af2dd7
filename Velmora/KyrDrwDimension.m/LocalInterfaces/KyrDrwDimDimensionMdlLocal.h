// The dimension model's local services ("DrwDimension"): a chamfer's values from its constraint or from what was
// saved of them ("DimChamferValues"), and the association of a dimension that lost its references with a new
// constraint on geometry equivalent to itself.
#pragma once
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrMetaClass.h"

class KyrDrwDimDimensionMdlLocal : public KyrIDrwDimDimensionMdlLocal {
    KyrDeclareClass;

public:
    static KyrDrwDimDimensionMdlLocal* CreateInstance();

    HRESULT AssociateToEquivalentGeometry() override;
    HRESULT GetChamferValues(KyrRawColldouble& values) override;
    HRESULT SaveChamferValues() override;
    HRESULT GetDimensionValues(KyrRawColldouble& values) override;
};
