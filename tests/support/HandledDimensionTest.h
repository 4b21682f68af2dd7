// A dimension of creation type 1 in a drawing, on the library's own objects, whose references are held by a 2D
// constraint (stored as the constraint link of "DimInst") read through the library's constraint-geometry
// handler: a test gives it its type and parents.
#pragma once
#include <vector>

#include "ConstraintDRW.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "contracts/TestDimensionFixture.h"

class HandledDimensionTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        cst = KyrAdopt(new ConstraintDRW("Constraint.1", 0));
        constraint = KyrISpecObject_var(static_cast<KyrSpecObject*>(cst.get()));
        ASSERT_NO_FATAL_FAILURE(SetHolder(constraint.get()));
        Set(DimensionInstanceBlock.CreationType(), 1);
    }
    void TearDown() override {
        constraint = nullptr;
        cst = nullptr;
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
    ConstraintDRW& Constraint() const { return *cst; }
    // The constraint's elements 1 to 3: the parents given, then none.
    void SetParents(const std::vector<KyrBaseUnknown_var>& parents) const {
        for (int i = 1; i <= 3; ++i)
            cst->SetCstElement(i, i <= static_cast<int>(parents.size()) ? parents[i - 1].get() : nullptr);
    }
    // The dimension held by a geometry connection that is no constraint, which answers no handler.
    void HoldWithoutHandler() {
        constraint = drawing.MakeFeature("AnnGeometryConnection", nullptr, false);
        ASSERT_NO_FATAL_FAILURE(SetHolder(constraint.get()));
    }

    KyrISpecObject_var constraint;
    KyrSmartPtr<ConstraintDRW> cst;
};
