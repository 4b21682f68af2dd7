// The stored data of a distance dimension through the session's undo and redo: every one of the 150 attributes
// given a value of its own, built, and read back as each state left it.
#include <gtest/gtest.h>

#include "DistanceDimensionFixture.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimCCPServices.h"
#include "KyrILgcDimension.h"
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
    // Writes every value of the variant and builds in a full update.
    void BuildVariant(int variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        EXPECT_EQ(std::vector<std::string>(), WriteStoredAttributeVariant(attributes.get(), variant));
        ClearChecks();
        EXPECT_EQ(0, model->Build(10));
    }
    KyrILgcDimension_var Linked() const {
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
        return KyrILgcDimension_var(linked.get());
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
            // The build computes the points and value of "DimMath" and the foreshortened line's centre.
            const std::string structure = read.row->structure;
            const std::string attribute = read.row->attribute;
            if (!IsWrittenByRoundTrips(*read.row) || structure == "DimMath" ||
                (structure == "ForshortenedLine" && attribute.rfind("CenterPoint", 0) == 0))
                continue;
            SCOPED_TRACE(read.Name());
            EXPECT_EQ(S_OK, read.status);
            EXPECT_TRUE(StoredAttributeVariant(*read.row, read.main, read.index, variant) == read.value);
        }
    }
}
