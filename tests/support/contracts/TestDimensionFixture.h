// A fixture base: a dimension in a drawing, its own objects and geometry connections answered by their doubles.
#pragma once
#include "DimensionBuilder.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionObjects.h"
#include "contracts/TestGeometryConnection.h"

class TestDimensionFixture : public VelmoraTest {
protected:
    void SetUp() override {
        TestDimensionObjects::Attach();
        TestGeometryConnection::Attach();
        dimension = DimensionBuilder::NewDimension(drawing);
        asDimension = KyrIDrwDimDimension_var(dimension.feature.get());
        ASSERT_TRUE(asDimension);
    }
    void TearDown() override {
        asDimension = nullptr;
        dimension = TestDimension();
        VelmoraTest::TearDown();
    }

    TestDrawing drawing;
    TestDimension dimension;
    KyrIDrwDimDimension_var asDimension;
};
