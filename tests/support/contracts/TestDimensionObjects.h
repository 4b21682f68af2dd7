// Doubles of what a dimension on "DrwDimension" asks beside its own dimension object, model and feature: its local
// model's values and the drafting standard of its drawing.
#pragma once
#include <vector>

#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdlLocal.h"

namespace TestDimensionObjects {
// Makes the session's dimensions answer the doubles below and the drafting standard of their drawing.
void Attach();
// The values and status the dimension's local model answers instead of its value object's value; the double below
// then stands in for the library's local model in the session (AttachValues).
void SetValues(KyrBaseUnknown* dimension, std::vector<double> values, HRESULT status = S_OK);
// Puts the double below in place of the library's local model, for tests that script the values (SetValues).
void AttachValues();
}  // namespace TestDimensionObjects

// The dimension model's local services: the values the test set (SetValues), else the value of the value object
// (E_FAIL without one).
class TestDimDimensionMdlLocal : public KyrIDrwDimDimensionMdlLocal {
public:
    HRESULT GetDimensionValues(KyrRawColldouble& values) override;
};
