// A double of a dimension's local model (its association to equivalent geometry and its chamfer values), on
// "DrwDimension". It records its calls in the session's call journal and answers what the test set; it does not
// call back into the library. A test that needs an effect of the association (a new constraint, say) gives it as
// onAssociate, run by the double.
#pragma once
#include <functional>
#include <vector>

#include "KyrIDrwDimDimensionMdlLocal.h"

struct TestDimLocalData {
    HRESULT associate = S_OK;  // AssociateToEquivalentGeometry
    HRESULT save = S_OK;       // SaveChamferValues
    HRESULT chamfer = E_FAIL;  // GetChamferValues, with the values below
    std::vector<double> chamferValues;
    std::function<void()> onAssociate;
};

namespace TestDimIsolationDoubles {
// Puts the double in place of what the session's dimensions answer for their local model (after the dimension
// contracts, which it replaces).
void Attach();
TestDimLocalData& Of(KyrBaseUnknown* dimension);
}  // namespace TestDimIsolationDoubles

class TestDimMdlLocal : public KyrIDrwDimDimensionMdlLocal {
public:
    HRESULT AssociateToEquivalentGeometry() override;
    HRESULT GetChamferValues(KyrRawColldouble& values) override;
    HRESULT SaveChamferValues() override;
    HRESULT GetDimensionValues(KyrRawColldouble& values) override;
};
