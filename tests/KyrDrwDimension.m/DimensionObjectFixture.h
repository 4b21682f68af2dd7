// A dimension in a drawing reached through the library's own dimension object and dimension model, with the
// driving state of the dimension answered by its double and its view (or a drafting context) by the double of
// its context. The stored data are read and written straight in the early blocks and the feature's attributes,
// to see what the objects keep.
#pragma once
#include "EarlyBlockAccess.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimension.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrISpecAttrAccess.h"
#include "KyrSpecKinds.h"
#include "DimensionBuilder.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionObjects.h"
#include "contracts/TestDraftingContext.h"
#include "contracts/TestDrivingDimension.h"
#include "contracts/TestGeometryConnection.h"

class DimensionObjectFixture : public VelmoraTest {
protected:
    void SetUp() override {
        TestDimensionObjects::Attach(false);
        TestGeometryConnection::Attach();
        TestDrivingDimension::Attach();
        TestDraftingContext::Attach();
        ASSERT_NO_FATAL_FAILURE(NewDimension());
    }
    // A new dimension of the drawing in place of the fixture's, with its objects.
    void NewDimension() {
        dimension = DimensionBuilder::NewDimension(drawing);
        object = KyrIDrwDimDimension_var(dimension.feature.get());
        model = KyrIDrwDimDimensionMdl_var(dimension.feature.get());
        drwModel = KyrIDrwDrwDimMdl_var(dimension.feature.get());
        access = KyrISpecAttrAccess_var(dimension.feature.get());
        ASSERT_TRUE(object && model && drwModel && access);
        ASSERT_TRUE(dynamic_cast<KyrDrwDimDimension*>(object.get()) != nullptr);
        ASSERT_TRUE(dynamic_cast<KyrDrwDimDimensionMdl*>(model.get()) != nullptr);
    }
    void TearDown() override {
        object = nullptr;
        model = nullptr;
        drwModel = nullptr;
        access = nullptr;
        dimension = TestDimension();
        VelmoraTest::TearDown();
    }

    // The dimension early object with the block selected.
    KyrIEarlySpec* Dimension(const char* block) { return DimensionBlock(dimension, block); }
    // The lines early object with the block selected.
    KyrIEarlySpec* Lines(const char* block) { return LinesBlock(dimension, block); }
    void SetDimType(int type) { Dimension("DimInst")->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex); }
    // The driving state the dimension's double answers.
    TestDrivingData& Driving() { return TestDrivingDimension::Of(dimension.feature.get()); }

    TestDrawing drawing;
    TestDimension dimension;
    KyrIDrwDimDimension_var object;
    KyrIDrwDimDimensionMdl_var model;
    KyrIDrwDrwDimMdl_var drwModel;
    KyrISpecAttrAccess_var access;
};
