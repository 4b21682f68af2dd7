// Two dimensions of a dimension system, in the system's order, beside the fixture's own dimension: made in the
// fixture's drawing, out of its view, as components of the system.
#pragma once
#include <gtest/gtest.h>

#include "DimensionBuilder.h"
#include "KyrDrwDimDimensionLine.h"
#include "KyrSpecObject.h"
#include "contracts/TestDimSystem.h"

template <class Base>
class DimensionSystemFixture : public Base {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Base::SetUp());
        TestDimSystem::Attach();
        system = this->drawing.Instanciate("DrwDimSystem");
        ASSERT_TRUE(system);
        for (TestDimension* member : {&first, &second}) {
            *member = DimensionBuilder::NewDimension(this->drawing, false);
            ASSERT_EQ(S_OK, dynamic_cast<KyrSpecObject*>(system->GetImpl())->AdoptComponent(member->feature.get()));
        }
        TestDimSystem::Of(system.get()).members = {first.feature, second.feature};
    }
    void TearDown() override {
        first = second = TestDimension();
        system = nullptr;
        Base::TearDown();
    }
    KyrDrwDimDimensionLine* LineOf(TestDimension& member) {
        return dynamic_cast<KyrDrwDimDimensionLine*>(KyrIDrwDimDimensionLine_var(member.linesEarly.get()).get());
    }

    KyrISpecObject_var system;
    TestDimension first, second;
};
