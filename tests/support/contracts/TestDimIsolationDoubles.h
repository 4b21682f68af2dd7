// Doubles of a dimension's local model (its association to equivalent geometry and its chamfer values) and of
// the dimension's own annotation isolation (KyrIAnnIsolate), on "DrwDimension". Each records its calls in the
// session's call journal and answers what the test set; neither calls back into the library. A test that needs
// an effect of the association (a new constraint, say) gives it as onAssociate, run by the double.
#pragma once
#include <functional>
#include <vector>

#include "KyrIAnnIsolate.h"
#include "KyrIDrwDimDimensionMdlLocal.h"

struct TestDimLocalData {
    HRESULT associate = S_OK;  // AssociateToEquivalentGeometry
    HRESULT save = S_OK;       // SaveChamferValues
    HRESULT chamfer = E_FAIL;  // GetChamferValues, with the values below
    std::vector<double> chamferValues;
    std::function<void()> onAssociate;
    std::function<void()> onIsolate;  // run by KyrIAnnIsolate::Isolate
    HRESULT isolate = S_OK;  // KyrIAnnIsolate::Isolate
    std::vector<int> isolateModes;
    bool answersIsolate = true;  // whether the dimension answers KyrIAnnIsolate
};

namespace TestDimIsolationDoubles {
// Puts the doubles in place of what the session's dimensions answer for both interfaces (after the
// dimension contracts, which they replace).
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

class TestDimAnnIsolate : public KyrIAnnIsolate {
public:
    HRESULT Isolate(int mode) override;
};
