// A fixture base: a dimension in a drawing with its own objects, its geometry connections answered by their
// doubles. On the library's own dimension object and model (dimensionDoubles false) the dimension's driving
// state and its view (or a drafting context) are answered by their doubles too; the stored data are read and
// written straight in the early blocks and the feature's attributes, to see what the objects keep.
#pragma once
#include "DimensionBuilder.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimension.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrISpecAttrAccess.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestGeometryConnection.h"

class TestDimensionFixture : public VelmoraTest {
protected:
    explicit TestDimensionFixture(bool doubles = true) : dimensionDoubles(doubles) {}

    void SetUp() override {
        if (dimensionDoubles)
            TestDimensionObjects::Attach();
        else
            AttachDimensionContracts();
        TestGeometryConnection::Attach();
        ASSERT_NO_FATAL_FAILURE(NewDimension());
    }
    // A new dimension of the drawing in place of the fixture's, with its objects.
    void NewDimension() {
        dimension = DimensionBuilder::NewDimension(drawing);
        asDimension = KyrIDrwDimDimension_var(dimension.feature.get());
        model = KyrIDrwDimDimensionMdl_var(dimension.feature.get());
        drwModel = KyrIDrwDrwDimMdl_var(dimension.feature.get());
        access = KyrISpecAttrAccess_var(dimension.feature.get());
        ASSERT_TRUE(asDimension && model && access);
        if (dimensionDoubles) return;
        ASSERT_TRUE(drwModel);
        ASSERT_TRUE(dynamic_cast<KyrDrwDimDimension*>(asDimension.get()) != nullptr);
        ASSERT_TRUE(dynamic_cast<KyrDrwDimDimensionMdl*>(model.get()) != nullptr);
    }
    void TearDown() override {
        asDimension = nullptr;
        model = nullptr;
        drwModel = nullptr;
        access = nullptr;
        dimension = TestDimension();
        VelmoraTest::TearDown();
    }

    // The dimension early object with the block selected.
    KyrIEarlySpec* Dimension(const char* block) const {
        dimension.dimensionEarly->SelectBlock(block);
        return dimension.dimensionEarly.get();
    }
    // The lines early object with the block selected.
    KyrIEarlySpec* Lines(const char* block) const {
        dimension.linesEarly->SelectBlock(block);
        return dimension.linesEarly.get();
    }
    void SetDimType(int type) const {
        Dimension("DimInst")->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
    }
    // The driving state the dimension's double answers (on the library's own objects).
    TestDrivingData& Driving() const { return TestDrivingDimension::Of(dimension.feature.get()); }

    const bool dimensionDoubles;
    TestDrawing drawing;
    TestDimension dimension;
    KyrIDrwDimDimension_var asDimension;
    KyrIDrwDimDimensionMdl_var model;
    KyrIDrwDrwDimMdl_var drwModel;
    KyrISpecAttrAccess_var access;
};
