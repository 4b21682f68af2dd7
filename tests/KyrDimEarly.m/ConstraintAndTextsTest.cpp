// The operations that depart from the common pattern: the driving constraint (a link, output written on every
// path) and the value texts (an absent text reads as a success of its own).
#include "DimensionModelFixture.h"

TEST_F(DimensionModelTest, ConstraintLinkRoundTripsAndNullWritesAnEmptyLink) {
    KyrISpecObject* constraint = reinterpret_cast<KyrISpecObject*>(0x10);
    EXPECT_EQ(S_FALSE, model->GetConstraint(constraint));
    EXPECT_EQ(nullptr, constraint);

    KyrISpecObject_var driving = DimensionBuilder::NewBareDimension();
    ASSERT_EQ(S_OK, model->SetConstraint(driving.get()));
    EXPECT_EQ(S_OK, model->GetConstraint(constraint));
    EXPECT_TRUE(KyrOmxAreCOMEqual(constraint, driving.get()));
    if (constraint) constraint->Release();

    ASSERT_EQ(S_OK, model->SetConstraint(nullptr));
    constraint = reinterpret_cast<KyrISpecObject*>(0x10);
    // An empty link holds no value: no constraint.
    EXPECT_EQ(S_FALSE, model->GetConstraint(constraint));
    EXPECT_EQ(nullptr, constraint);
    EXPECT_TRUE(Checks().empty());
}

// An argument that is no feature replaces the driving constraint with an empty link.
TEST_F(DimensionModelTest, ConstraintThatIsNoFeatureWritesAnEmptyLink) {
    KyrISpecObject_var driving = DimensionBuilder::NewBareDimension();
    KyrBaseUnknown_var plain = KyrAdopt(new KyrBaseUnknown);
    ASSERT_EQ(S_OK, model->SetConstraint(driving.get()));
    EXPECT_TRUE(SUCCEEDED(model->SetConstraint(plain.get())));
    KyrISpecObject* constraint = reinterpret_cast<KyrISpecObject*>(0x10);
    EXPECT_EQ(S_FALSE, model->GetConstraint(constraint));
    EXPECT_EQ(nullptr, constraint);
    ASSERT_TRUE(SUCCEEDED(dimension.dimensionEarly->SelectBlock("DimInst")));
    EXPECT_FALSE(dimension.dimensionEarly->IsValuated(23, 1));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionModelTest, AbsentTextReadsAsTheHostsEmptyString) {
    KyrUnicodeString text("untouched");
    EXPECT_EQ(0x00040202, model->GetTexts(text, 7, 1));
    EXPECT_EQ(KyrUnicodeString(""), text);
    ASSERT_EQ(S_OK, model->SetTexts("last", 7, 1));
    EXPECT_EQ(S_OK, model->GetTexts(text, 7, 1));
    EXPECT_EQ(KyrUnicodeString("last"), text);
    // Element 7 is string slot 9, beside PoliceName in slot 1.
    ASSERT_TRUE(SUCCEEDED(dimension.valueEarly->SelectBlock("DimValCompMain")));
    EXPECT_EQ(KyrUnicodeString("last"), dimension.valueEarly->GetString(9));
    EXPECT_FALSE(dimension.valueEarly->IsValuated(18, 1));
}

// The model binds its early objects once; the accessors read the component slots afresh.
TEST_F(DimensionModelTest, AccessorsReadTheSlotsAfreshWhileOperationsKeepTheirObjects) {
    KyrIEarlySpec_var bound = KyrAdopt(model->GetValueEarly());
    EXPECT_TRUE(KyrOmxAreCOMEqual(bound.get(), dimension.valueEarly.get()));
    KyrIEarlySpec_var dimensionEarly = KyrAdopt(model->GetDimensionEarly());
    EXPECT_TRUE(KyrOmxAreCOMEqual(dimensionEarly.get(), dimension.dimensionEarly.get()));
    KyrIEarlySpec_var lines = KyrAdopt(model->GetLinesEarly());
    EXPECT_TRUE(KyrOmxAreCOMEqual(lines.get(), dimension.linesEarly.get()));

    KyrIEarlySpec_var replacement = DimensionBuilder::NewEarly("KyrDrwDimValueEarly");
    ASSERT_EQ(S_OK, model->SetDimensionValue(replacement.get()));
    KyrIEarlySpec_var now = KyrAdopt(model->GetValueEarly());
    EXPECT_TRUE(KyrOmxAreCOMEqual(now.get(), replacement.get()));

    ASSERT_EQ(S_OK, model->SetBold(1));
    ASSERT_TRUE(SUCCEEDED(dimension.valueEarly->SelectBlock("DimValStyle")));
    EXPECT_TRUE(dimension.valueEarly->IsValuated(10, 10));
    ASSERT_TRUE(SUCCEEDED(replacement->SelectBlock("DimValStyle")));
    EXPECT_FALSE(replacement->IsValuated(10, 10));
}
