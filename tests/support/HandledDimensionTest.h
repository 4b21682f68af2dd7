// A dimension of creation type 1 in a drawing whose references are held by a constraint that answers the
// constraint-geometry handler (a "TestGeometryConnection"): a test gives it its type and parents.
#pragma once
#include "DimensionBuilder.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionObjects.h"
#include "contracts/TestGeometryConnection.h"

class HandledDimensionTest : public VelmoraTest {
protected:
    void SetUp() override {
        TestDimensionObjects::Attach();
        TestGeometryConnection::Attach();
        dimension = DimensionBuilder::NewDimension(drawing);
        constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
        TestDimensionObjects::SetHolder(dimension.feature.get(), constraint.get());
        object = KyrIDrwDimDimension_var(dimension.feature.get());
        Set(DimensionInstanceBlock.CreationType(), 1);
    }
    void TearDown() override {
        TestDimensionObjects::SetHolder(dimension.feature.get(), nullptr);
        object = nullptr;
        constraint = nullptr;
        dimension = TestDimension();
        VelmoraTest::TearDown();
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

    TestDrawing drawing;
    TestDimension dimension;
    KyrISpecObject_var constraint;
    KyrIDrwDimDimension_var object;
};
