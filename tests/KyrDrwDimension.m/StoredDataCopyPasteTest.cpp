// The copy and paste of a built dimension keeps every one of its stored attributes: the dimension is pasted in
// its drawing, its early object completed, its descriptions applied and its legacy element duplicated; after the
// same reduced build the copy reads what its source reads, bound as the paste leaves it, on a legacy element of
// its own.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DistanceDimensionFixture.h"
#include "KyrDrwDimCCPServices.h"
#include "KyrFormat.h"
#include "KyrICutAndPastable.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecCopyEngine.h"
#include "LiveLegacyDimensions.h"
#include "StoredAttributeValues.h"

namespace {
// What the dimension early object's constraint link holds.
KyrBaseUnknown_var ConstraintOf(KyrBaseUnknown* dimension) {
    KyrISpecAttrAccess_var access(dimension);
    KyrIEarlySpec_var early(KyrAdopt(access->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly())).get());
    if (!early) return nullptr;
    early->SelectBlock("DimInst");
    return KyrAdopt(early->GetLink(DimensionInstanceBlock.Constraint().SlotIndex));
}
}  // namespace

class StoredDataCopyPasteTest : public DistanceDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DistanceDimensionFixture::SetUp());
        // Every block holds its attributes; the standard holds the descriptions the stored positions name.
        DimensionBuilder::CreateAllBlocks(dimension);
        ASSERT_NO_FATAL_FAILURE(AddStoredAttributeDescriptions(drawing.LegacyContainer().get()));
    }
    // Pastes the dimension into the view of the destination drawing (its own by default), as a paste into a view
    // does; answers the copy and fills the paste table.
    KyrISpecObject_var Paste(KyrBaseUnknown_Associations& associations, KyrListValKyrBaseUnknown_var& pasted,
                             TestDrawing* destination = nullptr) {
        TestDrawing& into = destination ? *destination : drawing;
        KyrICutAndPastable_var pastable(drawing.container.get());
        EXPECT_TRUE(pastable != nullptr);
        if (!pastable) return nullptr;
        KyrListValKyrBaseUnknown_var objects = {KyrBaseUnknown_var(dimension.feature.get())};
        KyrListValKyrBaseUnknown_var boundary;
        EXPECT_GT(pastable->BoundaryExtract(boundary, &objects, Format()), 0);
        KyrListValKyrBaseUnknown_var target = {KyrBaseUnknown_var(into.view.get())};
        std::unique_ptr<KyrListValKyrBaseUnknown_var> made(pastable->Paste(boundary, &target, Format()));
        EXPECT_TRUE(made != nullptr);
        if (!made) return nullptr;
        pasted = *made;
        KyrSpecCopyEngine::Associate(pasted, associations);
        KyrISpecObject_var copy(pasted[1].get());
        EXPECT_EQ(S_OK, into.view->AddComponent(copy));
        return copy;
    }
    // The hooks of the paste, in order: the pasted early object's update, the descriptions, the duplication of
    // the legacy element (which gives the copy a reduced build); then the same reduced build of the source.
    void CompletePaste(KyrBaseUnknown* copy, KyrBaseUnknown_Associations& associations,
                       KyrListValKyrBaseUnknown_var& pasted) {
        KyrISpecAttrAccess_var copyAccess(copy);
        KyrISpecObject_var copyEarly =
            KyrAdopt(copyAccess->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly()));
        ASSERT_TRUE(copyEarly != nullptr);
        EXPECT_FALSE(KyrOmxAreCOMEqual(copyEarly, dimension.dimensionEarly));
        KyrICutAndPastable_var earlyPaste(copyEarly.get());
        ASSERT_TRUE(earlyPaste != nullptr);
        EXPECT_EQ(1, earlyPaste->Update(associations, Format(), &pasted));
        KyrDrwDimCCPServices::ApplyDescriptions(KyrIDrwDimDimension_var(dimension.feature.get()),
                                                KyrIDrwDimDimension_var(copy));
        ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::DuplicateLgcObject(
                            KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                            KyrIDrwAnnotationComponent_var(copy), 0, 1, 1));
        KyrIDrwDimDimensionMdl_var(dimension.feature.get())->Build(22);
    }
    // Expects the copy to read what the source reads (but for the constraint link when it was left behind), and
    // what was written where the build computes nothing (the points and value of "DimMath", the foreshortened
    // line's centre).
    void ExpectSameStoredData(KyrBaseUnknown* copy, int variant, bool constraintFollows = true) {
        KyrIAnnDimensionModel_var copyModel(copy);
        ASSERT_TRUE(copyModel != nullptr);
        StoredAttributeReading expected =
            ReadStoredAttributes(KyrIAnnDimensionModel_var(dimension.feature.get()).get());
        StoredAttributeReading actual = ReadStoredAttributes(copyModel.get());
        auto isConstraint = [](const StoredAttributeValue& read) {
            return std::string(read.row->structure) == "DimensionInstance" &&
                   std::string(read.row->attribute) == "Constraint";
        };
        if (!constraintFollows) {
            std::erase_if(expected, isConstraint);
            std::erase_if(actual, isConstraint);
        }
        ExpectSameStoredAttributes(expected, actual, false);
        for (const StoredAttributeValue& read : actual) {
            if (!KeepsWhatRoundTripsWrite(*read.row)) continue;
            SCOPED_TRACE(read.Name());
            EXPECT_TRUE(StoredAttributeVariant(*read.row, read.main, read.index, variant) == read.value);
        }
    }
    static const KyrFormat* Format() { return KyrFormat::Get("KyrPrtCont"); }
};

TEST_F(StoredDataCopyPasteTest, APastedCopyReadsEveryStoredAttributeOfItsSourceAfterTheSameReducedBuild) {
    KyrIAnnDimensionModel_var sourceModel(dimension.feature.get());
    ASSERT_EQ(std::vector<std::string>(), WriteStoredAttributeVariant(sourceModel, 1));
    const int sourceElement = BuildLegacyElement();
    ASSERT_NE(0, sourceElement);
    KyrvaModel* legacy = drawing.LegacyModel();
    ASSERT_EQ(std::vector<int>{sourceElement}, LiveDimensionElements(legacy));

    KyrBaseUnknown_Associations associations;
    KyrListValKyrBaseUnknown_var pasted;
    KyrISpecObject_var copy = Paste(associations, pasted);
    ASSERT_TRUE(copy != nullptr);
    EXPECT_FALSE(KyrOmxAreCOMEqual(copy, dimension.feature));
    EXPECT_TRUE(KyrOmxAreCOMEqual(associations.WasAssociatedTo(copy), dimension.feature));

    ASSERT_NO_FATAL_FAILURE(CompletePaste(copy, associations, pasted));
    ExpectSameStoredData(copy, 1);

    // A constraint beside the paste stays the copy's constraint.
    EXPECT_TRUE(KyrOmxAreCOMEqual(ConstraintOf(copy), constraint));
    EXPECT_TRUE(KyrOmxAreCOMEqual(ConstraintOf(dimension.feature), constraint));
    // Each dimension links one live legacy element of its own, and no other is left alive.
    const int copyElement = LinkedElement(copy);
    const int rebuiltElement = LinkedElement(dimension.feature);
    EXPECT_NE(0, copyElement);
    EXPECT_NE(0, rebuiltElement);
    EXPECT_NE(rebuiltElement, copyElement);
    std::vector<int> linked{copyElement, rebuiltElement};
    std::sort(linked.begin(), linked.end());
    EXPECT_EQ(linked, LiveDimensionElements(legacy));
}

// Pasted into another drawing, the copy leaves its source's constraint behind (unlinked) and keeps the rest.
TEST_F(StoredDataCopyPasteTest, ACopyPastedIntoAnotherDrawingLeavesTheConstraintAndKeepsTheRest) {
    TestDrawing destination{"Destination"};
    ASSERT_NO_FATAL_FAILURE(AddStoredAttributeDescriptions(destination.LegacyContainer().get()));
    KyrIAnnDimensionModel_var sourceModel(dimension.feature.get());
    ASSERT_EQ(std::vector<std::string>(), WriteStoredAttributeVariant(sourceModel, 2));
    const int sourceElement = BuildLegacyElement();
    ASSERT_NE(0, sourceElement);

    KyrBaseUnknown_Associations associations;
    KyrListValKyrBaseUnknown_var pasted;
    KyrISpecObject_var copy = Paste(associations, pasted, &destination);
    ASSERT_TRUE(copy != nullptr);
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(copy->GetFeatContainer()), destination.container));
    ASSERT_NO_FATAL_FAILURE(CompletePaste(copy, associations, pasted));

    EXPECT_EQ(nullptr, ConstraintOf(copy).get());
    EXPECT_TRUE(KyrOmxAreCOMEqual(ConstraintOf(dimension.feature), constraint));
    ExpectSameStoredData(copy, 2, false);
    // The copy's element is one of the destination's legacy model, alone there.
    const int copyElement = LinkedElement(copy);
    EXPECT_NE(0, copyElement);
    EXPECT_EQ(std::vector<int>{copyElement}, LiveDimensionElements(destination.LegacyModel()));
    EXPECT_EQ(std::vector<int>{LinkedElement(dimension.feature)}, LiveDimensionElements(drawing.LegacyModel()));
}
