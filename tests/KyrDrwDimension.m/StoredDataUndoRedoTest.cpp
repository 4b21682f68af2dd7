// The stored data of a distance dimension through the session's undo and redo: every one of the 150 attributes
// given a value of its own, built, and read back as each state left it.
#include <gtest/gtest.h>

#include "DistanceDimensionFixture.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimCCPServices.h"
#include "KyrILgcDimension.h"
#include "KyrOmbSessionRecorder.h"
#include "KyrvaModel.h"
#include "StoredAttributeValues.h"

class StoredDataUndoRedoTest : public DistanceDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DistanceDimensionFixture::SetUp());
        attributes = KyrIAnnDimensionModel_var(dimension.feature.get());
        ASSERT_TRUE(attributes != nullptr);
        // Every block holds its attributes; the standard holds the descriptions the stored positions name.
        DimensionBuilder::CreateAllBlocks(dimension);
        ASSERT_NO_FATAL_FAILURE(AddStoredAttributeDescriptions(drawing.LegacyContainer().get()));
    }
    void TearDown() override {
        attributes = nullptr;
        DistanceDimensionFixture::TearDown();
    }
    // Writes every value of the variant and builds in a full update, twice: the first build after the points
    // of "DimMath" were written finds the dimension line moved, and a foreshortened centre that moves with the
    // line (move behaviour 1) follows it in the next build; the second leaves the state a build keeps.
    void BuildVariant(int variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        EXPECT_EQ(std::vector<std::string>(), WriteStoredAttributeVariant(attributes.get(), variant));
        ClearChecks();
        EXPECT_EQ(0, model->Build(10));
        EXPECT_EQ(0, model->Build(10));
    }
    KyrILgcDimension_var Linked() const {
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
        return KyrILgcDimension_var(linked.get());
    }
    // The live dimension elements of the drawing's legacy model.
    int LiveElements() const {
        KyrvaModel* legacy = drawing.LegacyModel();
        int count = 0;
        for (int number : legacy->Numbers()) {
            KyrvaEntity* entity = legacy->GetEntity(number);
            KyrLgcElement* element = legacy->GetElement(number);
            if (element && element->alive && entity && KyrILgcDimension_var(entity->GetPlug())) ++count;
        }
        return count;
    }
    // One live element, the one the dimension links; the constraint link in place.
    void ExpectOneLiveElementLinked(const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(1, LiveElements());
        KyrILgcDimension_var element = Linked();
        ASSERT_TRUE(element);
        KyrLgcElement* linked = drawing.LegacyModel()->GetElement(element->GetJele());
        ASSERT_NE(nullptr, linked);
        EXPECT_TRUE(linked->alive);
        KyrISpecObject* held = nullptr;
        EXPECT_EQ(S_OK, attributes->GetConstraint(held));
        KyrISpecObject_var link = KyrAdopt(held);
        EXPECT_TRUE(KyrOmxAreCOMEqual(link.get(), constraint.get()));
    }

    KyrIAnnDimensionModel_var attributes;
};

// Each variant's values are ones the distance builds with: a full update without a report, its element linked,
// the distance measured, and the values the build does not compute read back as written.
TEST_F(StoredDataUndoRedoTest, TheDistanceBuildsWithEveryVariant) {
    for (int variant : {1, 2, 3}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        BuildVariant(variant);
        EXPECT_EQ(std::vector<CheckReport>(), Checks());
        EXPECT_TRUE(Linked());
        EXPECT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.feature.get(), nullptr));
        EXPECT_DOUBLE_EQ(50.0, object->GetValue()->GetValue());
        EXPECT_EQ(S_OK, KyrDrwDimCCPServices::CheckDescriptions(dimension.feature.get(), nullptr));
        for (const StoredAttributeValue& read : ReadStoredAttributes(attributes.get())) {
            if (!KeepsWhatRoundTripsWrite(*read.row)) continue;
            SCOPED_TRACE(read.Name());
            EXPECT_EQ(S_OK, read.status);
            EXPECT_TRUE(StoredAttributeVariant(*read.row, read.main, read.index, variant) == read.value);
        }
    }
}

// Build to A, mark, change every value and build to B: the undo gives back every attribute of A and the redo
// every attribute of B, and throughout exactly one live legacy element is linked, the constraint link kept.
TEST_F(StoredDataUndoRedoTest, UndoGivesBackEveryAttributeOfTheMarkAndRedoEveryAttributeAfterIt) {
    BuildVariant(1);
    const StoredAttributeReading stateA = ReadStoredAttributes(attributes.get());
    const int elementA = Linked()->GetJele();
    ASSERT_EQ(S_OK, KyrOmbSessionRecorder::Mark());
    BuildVariant(2);
    const StoredAttributeReading stateB = ReadStoredAttributes(attributes.get());
    ExpectOneLiveElementLinked("after B");
    const int live = LiveElements();
    const int elementB = Linked()->GetJele();

    // The two states differ in every value the build does not compute.
    int differing = 0;
    for (size_t i = 0; i < stateA.size(); ++i)
        if (IsWrittenByRoundTrips(*stateA[i].row) && !(stateA[i].value == stateB[i].value)) ++differing;
    EXPECT_LT(0, differing);

    ClearChecks();
    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Undo());
    {
        SCOPED_TRACE("undo");
        ExpectSameStoredAttributes(stateA, ReadStoredAttributes(attributes.get()));
        ExpectOneLiveElementLinked("after the undo");
        EXPECT_EQ(live, LiveElements());
    }
    // The dimension heard of the undo: it dropped the element the undo gave back and rebuilt a new one.
    const int elementUndone = Linked() ? Linked()->GetJele() : 0;
    EXPECT_NE(elementA, elementUndone);
    EXPECT_NE(elementB, elementUndone);
    EXPECT_FALSE(drawing.LegacyModel()->GetElement(elementA)->alive);
    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Redo());
    {
        SCOPED_TRACE("redo");
        ExpectSameStoredAttributes(stateB, ReadStoredAttributes(attributes.get()));
        ExpectOneLiveElementLinked("after the redo");
        EXPECT_EQ(live, LiveElements());
    }
    const int elementRedone = Linked() ? Linked()->GetJele() : 0;
    for (int earlier : {elementA, elementB, elementUndone}) {
        EXPECT_NE(earlier, elementRedone);
        EXPECT_FALSE(drawing.LegacyModel()->GetElement(earlier)->alive);
    }
    EXPECT_EQ(std::vector<CheckReport>(), Checks());
}
