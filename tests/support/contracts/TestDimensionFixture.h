// A fixture base: a dimension in a drawing on the library's own dimension object and model, with the doubles of
// what they ask beside them (AttachDimensionContracts); the stored data are read and written straight in the
// early blocks and the feature's attributes, to see what the objects keep. A dimension's reference holder is
// stored where the dimension object reads it.
#pragma once
#include <gtest/gtest.h>

#include "KyrDftGenDimInfoStandIn.h"
#include "DimensionBuilder.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimension.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrISpecAttrAccess.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

// Stores the holder as the dimension's reference holder: a feature as the constraint link of "DimInst",
// anything else (a representation, a wireframe element, a literal parameter) as the first stored object of the
// dimension's generated-dimension information. Null stores none.
inline void SetDimensionHolder(KyrBaseUnknown* dimension, KyrBaseUnknown* holder) {
    KyrIAnnDimensionModel_var attributes(dimension);
    KyrIDrwDrwDimMdl_var model(dimension);
    ASSERT_TRUE(attributes && model);
    KyrISpecObject_var feature(holder);
    if (feature) {
        ASSERT_EQ(S_OK, attributes->SetConstraint(feature.get()));
    } else {
        attributes->SetConstraint(nullptr);  // a dimension without early objects holds no link to drop
    }
    KyrIDftGenDimInfo* taken = nullptr;
    model->GetGenDimInfo(taken);
    KyrIDftGenDimInfo_var info = KyrAdopt(taken);
    if (!info && (!holder || feature)) return;
    if (!info) {
        auto made = KyrAdopt(new KyrDftGenDimInfoStandIn);
        ASSERT_EQ(S_OK, model->SetGenDimInfo(made.get()));
        info = made.get();
    }
    ASSERT_EQ(S_OK, info->SetFirstStoredObject(feature ? nullptr : holder));
}

class TestDimensionFixture : public VelmoraTest {
protected:
    void SetUp() override {
        AttachDimensionContracts();
        ASSERT_NO_FATAL_FAILURE(NewDimension());
    }
    // A new dimension of the drawing in place of the fixture's, with its objects.
    void NewDimension() {
        dimension = DimensionBuilder::NewDimension(drawing);
        asDimension = KyrIDrwDimDimension_var(dimension.feature.get());
        model = KyrIDrwDimDimensionMdl_var(dimension.feature.get());
        drwModel = KyrIDrwDrwDimMdl_var(dimension.feature.get());
        access = KyrISpecAttrAccess_var(dimension.feature.get());
        ASSERT_TRUE(asDimension && model && drwModel && access);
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
    // Stores the dimension's reference holder (SetDimensionHolder).
    void SetHolder(KyrBaseUnknown* holder) const { SetDimensionHolder(dimension.feature.get(), holder); }

    TestDrawing drawing;
    TestDimension dimension;
    KyrIDrwDimDimension_var asDimension;
    KyrIDrwDimDimensionMdl_var model;
    KyrIDrwDrwDimMdl_var drwModel;
    KyrISpecAttrAccess_var access;
};
