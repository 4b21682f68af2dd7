// Two dimensions, the target's early objects taking the reference's early objects as their references.
#pragma once
#include "DimensionBuilder.h"
#include "KyrInternalCheck.h"
#include "KyrISpecSynchronize.h"
#include "VelmoraTest.h"

// Links the three early objects of the target to their counterparts in the reference, so that
// synchronising a target object copies from reference to target.
class SynchronizeTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        target = DimensionBuilder::NewDimension();
        reference = DimensionBuilder::NewDimension();
        DimensionBuilder::SetReference(target.dimensionEarly, reference.dimensionEarly);
        DimensionBuilder::SetReference(target.linesEarly, reference.linesEarly);
        DimensionBuilder::SetReference(target.valueEarly, reference.valueEarly);
    }
    void TearDown() override {
        // Assigning empty dimensions lets the objects go before the base class tears down; left to
        // the destructor, they would outlive that step.
        target = TestDimension();
        reference = TestDimension();
        VelmoraTest::TearDown();
    }
    static HRESULT Synchronize(KyrIEarlySpec* early) {
        KyrISpecSynchronize_var synchronize(early);
        EXPECT_TRUE(synchronize != nullptr);
        // Without the interface an error is returned, so nothing is called through null.
        return synchronize ? synchronize->Synchronize() : E_NOINTERFACE;
    }
    // Slot calls act on the selected block, so select before reading or writing.
    static void Select(KyrIEarlySpec* early, const char* block) { ASSERT_TRUE(SUCCEEDED(early->SelectBlock(block))); }

    TestDimension target;
    TestDimension reference;
};
