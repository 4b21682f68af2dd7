// Two dimensions of a dimension system, in the system's order, beside the fixture's own dimension: made in the
// fixture's drawing, out of its view, as the stored members of one of the library's own systems.
#pragma once
#include <gtest/gtest.h>

#include "DimensionBuilder.h"
#include "KyrDrwDimDimensionLine.h"
#include "StoredSystemMembers.h"

template <class Base>
class DimensionSystemFixture : public Base {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Base::SetUp());
        StoredSystemMembers::Attach();
        system = this->drawing.Instanciate("DrwDimSystem");
        ASSERT_TRUE(system);
        for (TestDimension* member : {&first, &second}) *member = DimensionBuilder::NewDimension(this->drawing, false);
        ASSERT_EQ(S_OK, StoredSystemMembers::SetMembers(system.get(), {first.feature.get(), second.feature.get()}));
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
