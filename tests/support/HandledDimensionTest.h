// A dimension of creation type 1 in a drawing whose references are held by a constraint that answers the
// constraint-geometry handler (a "TestGeometryConnection"): a test gives it its type and parents.
#pragma once
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "contracts/TestDimensionFixture.h"

class HandledDimensionTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        TestDimensionFixture::SetUp();
        constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
        TestDimensionObjects::SetHolder(dimension.feature.get(), constraint.get());
        Set(DimensionInstanceBlock.CreationType(), 1);
    }
    void TearDown() override {
        TestDimensionObjects::SetHolder(dimension.feature.get(), nullptr);
        constraint = nullptr;
        TestDimensionFixture::TearDown();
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
