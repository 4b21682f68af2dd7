// The fixture's dimension made a distance over two points 50 apart measured at y = -10, its dimension line at
// y = 5, on a constraint of two parents holding the representation that measures them.
#pragma once
#include "DimensionObjectFixture.h"
#include "DistanceDimension.h"
#include "KyrI2DWFGeometry.h"
#include "KyrvaModel.h"
#include "TestElements.h"
#include "contracts/TestDimRepresentation.h"

class DistanceDimensionFixture : public DimensionObjectFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        TestDimRepresentation::Attach();
        KyrvaModel::SetCurrent(drawing.LegacyModel());
        ASSERT_NO_FATAL_FAILURE(MakeDistance());
    }
    void TearDown() override {
        constraint = nullptr;
        DimensionObjectFixture::TearDown();
    }
    void MakeDistance() { constraint = MakeDistanceDimension(drawing, dimension, model.get(), object.get()); }

    KyrISpecObject_var constraint;
};
