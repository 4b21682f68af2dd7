// The model hands out exactly the references it should: a caller that releases what it is given leaves every
// object as it found it.
#include "DimensionModelFixture.h"

namespace {
std::vector<ULONG> RefCounts(std::initializer_list<KyrBaseUnknown*> objects) {
    std::vector<ULONG> counts;
    for (KyrBaseUnknown* object : objects) counts.push_back(object->GetRefCount());
    return counts;
}
}  // namespace

TEST_F(DimensionModelTest, OperationsLeaveReferenceCountsBalanced) {
    KyrISpecObject_var driving = DimensionBuilder::NewBareDimension();
    ASSERT_EQ(S_OK, model->SetConstraint(driving.get()));
    auto counts = [&] {
        return RefCounts({dimension.feature.get(), dimension.dimensionEarly.get(), dimension.linesEarly.get(),
                          dimension.valueEarly.get(), driving.get()});
    };
    const std::vector<ULONG> before = counts();
    for (int round = 0; round < 3; ++round) {
        KyrBaseUnknown* component = nullptr;
        ASSERT_EQ(S_OK, model->GetDimensionLines(component));
        component->Release();
        KyrISpecObject* constraint = nullptr;
        ASSERT_EQ(S_OK, model->GetConstraint(constraint));
        constraint->Release();
        for (KyrIEarlySpec* early : {model->GetDimensionEarly(), model->GetValueEarly(), model->GetLinesEarly()}) {
            ASSERT_NE(nullptr, early);
            early->Release();
        }
        ASSERT_EQ(S_OK, model->SetDimensionLines(dimension.linesEarly.get()));
        ASSERT_EQ(S_OK, model->SetConstraint(driving.get()));
    }
    EXPECT_EQ(before, counts());
}
