// The model hands out exactly the references it should: a caller that releases what it is given leaves every
// object as it found it.
#include "DimensionModelFixture.h"
#include "KyrMetaClass.h"
#include "KyrSpecObject.h"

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

namespace {
// An object that answers the feature interface but whose class is none of the feature classes.
class NotAFeature : public KyrSpecObject {
public:
    NotAFeature() : KyrSpecObject("TestNotAFeature", "NotAFeature") {}
    KyrMetaClass* GetMetaObject() const override {
        static KyrMetaClass* meta =
            KyrMetaClass::Create("KyrTestNotAFeature", Implementation, "KyrNull", "KyrHost", nullptr, 0);
        return meta;
    }
};
}  // namespace

// A driving-constraint link to an object of another class reads as no constraint, and the reference the read
// took on that object is let go.
TEST_F(DimensionModelTest, AConstraintLinkToAnObjectThatIsNoFeatureIsLetGo) {
    KyrBaseUnknown_var other = KyrAdopt(static_cast<KyrISpecObject*>(new NotAFeature));
    ASSERT_FALSE(other->IsAKindOf("KyrISpecObject"));
    ASSERT_TRUE(SUCCEEDED(dimension.dimensionEarly->SelectBlock("DimInst")));
    ASSERT_EQ(S_OK, dimension.dimensionEarly->SetLink(KyrISpecObject_var(other.get()), 1, 0, 0));
    const ULONG before = other->GetRefCount();
    for (int round = 0; round < 3; ++round) {
        KyrISpecObject* constraint = reinterpret_cast<KyrISpecObject*>(0x10);
        EXPECT_EQ(S_OK, model->GetConstraint(constraint));
        EXPECT_EQ(nullptr, constraint);
    }
    EXPECT_EQ(before, other->GetRefCount());
}
