// A dimension of creation type 1 in a drawing, on the library's own objects, whose references are held by a
// constraint that answers the constraint-geometry handler (a "TestGeometryConnection", stored as the constraint
// link of "DimInst"): a test gives it its type and parents.
#pragma once
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "contracts/TestDimensionFixture.h"

class HandledDimensionTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
        ASSERT_NO_FATAL_FAILURE(SetHolder(constraint.get()));
        Set(DimensionInstanceBlock.CreationType(), 1);
    }
    void TearDown() override {
        constraint = nullptr;
        TestDimensionFixture::TearDown();
    }
    // Writes an integer of "DimInst" (the type, the creation type).
    void Set(const KyrDimEarlyAttrDescriptor& attribute, int value) const {
        Dimension("DimInst")->SetInt(value, attribute.SlotIndex);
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
