// Dimensions in a drawing reached through the library's own dimension object and dimension model, with the
// doubles of what they ask beside them: the geometry connections, the dimension's own driving state and its
// drafting context. A dimension's reference holder is stored where the dimension object reads it.
#pragma once
#include <gtest/gtest.h>

#include "DimensionBuilder.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimDimension.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDrwDimMdl.h"
#include "TestDrawing.h"
#include "ValueFixture.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionObjects.h"
#include "contracts/TestDraftingContext.h"
#include "contracts/TestDrivingDimension.h"
#include "contracts/TestGeometryConnection.h"

namespace OwnDimension {
// Makes the session's dimensions answer with the library's own object and model, and attaches the doubles
// those ask of the dimension.
inline void Attach() {
    TestDimensionObjects::Attach(false);
    TestGeometryConnection::Attach();
    TestDrivingDimension::Attach();
    TestDraftingContext::Attach();
}

// Stores the holder as the dimension's reference holder: a feature as the constraint link of "DimInst",
// anything else (a representation, a wireframe element, a literal parameter) as the first stored object of the
// dimension's generated-dimension information. Null stores none.
inline void SetHolder(KyrBaseUnknown* dimension, KyrBaseUnknown* holder) {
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
}  // namespace OwnDimension

// A dimension in a drawing on the library's own objects.
class OwnDimensionTest : public VelmoraTest {
protected:
    void SetUp() override {
        OwnDimension::Attach();
        dimension = DimensionBuilder::NewDimension(drawing);
        asDimension = KyrIDrwDimDimension_var(dimension.feature.get());
        ASSERT_TRUE(asDimension);
        ASSERT_TRUE(dynamic_cast<KyrDrwDimDimension*>(asDimension.get()) != nullptr);
    }
    void TearDown() override {
        asDimension = nullptr;
        dimension = TestDimension();
        VelmoraTest::TearDown();
    }
    void SetHolder(KyrBaseUnknown* holder) const { OwnDimension::SetHolder(dimension.feature.get(), holder); }

    TestDrawing drawing;
    TestDimension dimension;
    KyrIDrwDimDimension_var asDimension;
};

// A dimension of creation type 1 whose references are held by a constraint that answers the
// constraint-geometry handler (a "TestGeometryConnection"): a test gives it its type and parents.
class OwnHandledDimensionTest : public OwnDimensionTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OwnDimensionTest::SetUp());
        constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
        ASSERT_NO_FATAL_FAILURE(SetHolder(constraint.get()));
        Set(DimensionInstanceBlock.CreationType(), 1);
    }
    void TearDown() override {
        constraint = nullptr;
        OwnDimensionTest::TearDown();
    }
    // Writes an integer of "DimInst" (the type, the creation type).
    void Set(const KyrDimEarlyAttrDescriptor& attribute, int value) const {
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(value, attribute.SlotIndex);
    }
    // A connector feature pointing at the element.
    static KyrBaseUnknown_var ConnectorTo(KyrBaseUnknown* element) {
        auto* connector = new KyrDrwConnector(1);
        connector->SetConnectorFeature(true);
        connector->AppendPointed(element);
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
    }
    TestConnectionData& Constraint() const { return TestGeometryConnection::Of(constraint.get()); }

    KyrISpecObject_var constraint;
};

// A dimension with its value as ValueTest makes one, on the library's own objects.
class OwnValueTest : public ValueTest {
protected:
    // Makes the dimension; the standard gets the parameters set before.
    void MakeDimension() {
        OwnDimension::Attach();
        standard.ApplyTo(drawing);
        dimension = DimensionBuilder::NewDimension(drawing);
        value = KyrIDrwDimValue_var(dimension.valueEarly.get());
        ASSERT_TRUE(value);
        ClearChecks();
    }
};
