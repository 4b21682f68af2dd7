// A dimension copied as a local reference, completed on the copy with a context object and its source: its
// driving constraint goes when a parent lies outside the context's container, it takes its source's
// descriptions, and it answers the duplication of its source's legacy element.
#include <gtest/gtest.h>

#include "DistanceDimensionFixture.h"
#include "KyrIDrwForLocalRef.h"
#include "KyrIEarlySpec.h"
#include "KyrILgcDimension.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "StoredAttributeValues.h"
#include "SketchConstraint.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimForLocalRef";

// Where the parents of the copy's constraint lie.
enum class Parents { InContext, OneElsewhere, NoConstraint };

struct LocalCopyRow {
    const char* name;
    Parents parents;
    bool sourceHasElement;
    bool copyDescriptionsValid;  // false: the copy's dual value, which its source does not display, names a
                                 // tolerance the standard lacks
    HRESULT answer;
    bool constraintDeleted;
};
void PrintTo(const LocalCopyRow& row, std::ostream* out) {
    *out << row.name;
}

const LocalCopyRow kLocalCopyRows[] = {
    {"ParentsInTheContextKeepTheConstraint", Parents::InContext, true, true, S_OK, false},
    {"OneParentElsewhereDeletesTheConstraint", Parents::OneElsewhere, true, true, S_OK, true},
    {"WithoutConstraintOnlyDescriptionsAndElement", Parents::NoConstraint, true, true, S_OK, false},
    {"ASourceWithoutElementAnswersTheDuplicationsSuccess", Parents::OneElsewhere, false, true, S_OK, true},
    {"AFailedDuplicationIsTheAnswerWhateverTheConstraint", Parents::OneElsewhere, true, false, E_FAIL, true},
};
}  // namespace

class DimensionLocalCopyTest : public DistanceDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DistanceDimensionFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(AddStoredAttributeDescriptions(drawing.LegacyContainer().get()));
        other = KyrSpecDocument::New("OtherDocument");
        otherContainer = static_cast<KyrIContainer*>(other->CreateContainer("KyrDrwCont", "Other"));
        copy = DimensionBuilder::NewDimension(drawing);
        context = drawing.MakeFeature("LocalCopyContext", nullptr, false);
        ASSERT_TRUE(copy.feature && context);
    }
    void TearDown() override {
        copyConstraint = context = nullptr;
        copy = TestDimension();
        other = nullptr;
        DistanceDimensionFixture::TearDown();
    }
    // A parent feature of the drawing's container, or of another document's.
    KyrBaseUnknown_var Parent(bool inDrawing) {
        if (inDrawing) return KyrBaseUnknown_var(drawing.MakeFeature("LocalCopyParent", nullptr, false).get());
        KyrIEarlySpec_var early = KyrCreateEarlySpec("LocalCopyParent", "Elsewhere", otherContainer);
        return KyrBaseUnknown_var(early.get());
    }
    // Gives the copy a driving constraint on the parents.
    void Constrain(std::vector<KyrBaseUnknown_var> parents) {
        copyConstraint = MakeSketchConstraint(drawing, 0, parents);
        ASSERT_TRUE(copyConstraint);
        SetDimensionHolder(copy.feature.get(), copyConstraint.get());
    }
    bool ConstraintRemoved() const {
        KyrSpecObject* feature = KyrSpecObject::FromComponent(copyConstraint.get());
        return feature && feature->IsRemoved();
    }
    static void SetOctet(KyrIEarlySpec* early, const char* block, int slot, int value) {
        ASSERT_EQ(S_OK, early->SelectBlock(block));
        ASSERT_EQ(S_OK, early->SetOctet(value, slot));
    }
    static int Octet(KyrIEarlySpec* early, const char* block, int slot) {
        early->SelectBlock(block);
        return early->GetOctet(slot);
    }
    KyrILgcDimension_var LinkedOf(KyrBaseUnknown* feature) const {
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(feature), linked);
        return KyrILgcDimension_var(linked.get());
    }

    KyrSmartPtr<KyrSpecDocument> other;
    KyrBaseUnknown* otherContainer = nullptr;
    TestDimension copy;
    KyrISpecObject_var context, copyConstraint;
};

class DimensionLocalCopyTable : public DimensionLocalCopyTest,
                                public ::testing::WithParamInterface<LocalCopyRow> {};

TEST_P(DimensionLocalCopyTable, CompletesTheCopy) {
    const LocalCopyRow& row = GetParam();
    const int formatSlot = DimValueComponentBlock.NumDescrFmt().SlotIndex;
    const int toleranceSlot = DimToleranceBlock.NoDescr().SlotIndex;
    SetOctet(dimension.valueEarly.get(), "DimValCompMain", formatSlot, 2);
    SetOctet(dimension.valueEarly.get(), "DimTolMain", toleranceSlot, 1);
    if (!row.copyDescriptionsValid) {
        DimensionBuilder::CreateAllBlocks(copy);
        SetOctet(copy.valueEarly.get(), "DimValStyle", DimValueStyleBlock.DualValueDisplay().SlotIndex, 1);
        SetOctet(copy.valueEarly.get(), "DimTolDual", toleranceSlot, 9);
    }
    int sourceElement = 0;
    if (row.sourceHasElement) {
        sourceElement = BuildLegacyElement();
        ASSERT_NE(0, sourceElement);
    }
    switch (row.parents) {
        case Parents::InContext:
            Constrain({Parent(true), Parent(true)});
            break;
        case Parents::OneElsewhere:
            Constrain({Parent(true), Parent(false)});
            break;
        case Parents::NoConstraint:
            break;
    }
    ClearChecks();

    KyrIDrwForLocalRef_var local(copy.feature.get());
    ASSERT_TRUE(local != nullptr);
    EXPECT_EQ(row.answer, local->CompleteLocalCopy(context.get(), dimension.feature.get()));

    if (copyConstraint) {
        EXPECT_EQ(row.constraintDeleted, ConstraintRemoved());
    }
    // The source's descriptions went over (the dual's not, the source displaying none).
    EXPECT_EQ(2, Octet(copy.valueEarly.get(), "DimValCompMain", formatSlot));
    EXPECT_EQ(1, Octet(copy.valueEarly.get(), "DimTolMain", toleranceSlot));
    KyrILgcDimension_var linked = LinkedOf(copy.feature.get());
    if (row.answer == S_OK && row.sourceHasElement) {
        ASSERT_TRUE(linked);
        EXPECT_NE(sourceElement, linked->GetJele());
        EXPECT_TRUE(drawing.LegacyModel()->GetElement(linked->GetJele())->alive);
    } else {
        EXPECT_FALSE(linked);
    }
    // The source keeps its own element.
    if (row.sourceHasElement) {
        ASSERT_TRUE(LinkedOf(dimension.feature.get()));
        EXPECT_EQ(sourceElement, LinkedOf(dimension.feature.get())->GetJele());
    }
    EXPECT_EQ(std::vector<CheckReport>(), Checks());
}

INSTANTIATE_TEST_SUITE_P(Rows, DimensionLocalCopyTable, ::testing::ValuesIn(kLocalCopyRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A context or a parent that is no feature is reported: nothing is deleted, and the copy still takes the
// descriptions and the element.
TEST_F(DimensionLocalCopyTest, AContextOrParentThatIsNoFeatureIsReportedAndDeletesNothing) {
    ASSERT_NE(0, BuildLegacyElement());
    for (bool contextIsFeature : {false, true}) {
        SCOPED_TRACE(contextIsFeature ? "a parent that is no feature" : "a context that is no feature");
        if (contextIsFeature)
            Constrain({Parent(false), MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry)});
        else
            Constrain({Parent(false)});
        KyrBaseUnknown_var notAFeature = MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry);
        ClearChecks();
        KyrIDrwForLocalRef_var local(copy.feature.get());
        EXPECT_EQ(S_OK, local->CompleteLocalCopy(contextIsFeature ? context.get() : notAFeature.get(),
                                                 dimension.feature.get()));
        EXPECT_FALSE(ConstraintRemoved());
        EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
        EXPECT_TRUE(LinkedOf(copy.feature.get()));
    }
}

// A dimension completes its local copy from its context and source only: the operation without them is
// refused, reporting nothing.
TEST_F(DimensionLocalCopyTest, TheArgumentlessFormIsRefused) {
    KyrIDrwForLocalRef_var local(copy.feature.get());
    ASSERT_TRUE(local != nullptr);
    EXPECT_EQ(E_INVALIDARG, local->AdjustForLocalRef());
    EXPECT_TRUE(Checks().empty());
}
