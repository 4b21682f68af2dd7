// A dimension in a drawing reached through the library's own dimension object and dimension model.
#pragma once
#include "EarlyBlockAccess.h"
#include "KyrSpecKinds.h"
#include "contracts/TestDimensionFixture.h"

class DimensionObjectFixture : public TestDimensionFixture {
protected:
    // The dimension object, under the name these tests give it.
    KyrIDrwDimDimension_var& object = asDimension;
};
