// A built dimension copied and pasted through its own copy-and-paste hooks keeps every one of its 150 stored
// attributes: the boundary and the paste of the host, the pasted early object's update, then the dimension's
// update (descriptions and a legacy element of its own); after the same reduced build the copy reads what its
// source reads.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../KyrDrwDimension.m/DistanceDimensionFixture.h"
#include "../KyrDrwDimension.m/LiveLegacyDimensions.h"
#include "CCPTestDoubles.h"
#include "KyrFormat.h"
#include "KyrICutAndPastable.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecCopyEngine.h"
#include "StoredAttributeValues.h"

class DimensionCCPStoredData : public DistanceDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DistanceDimensionFixture::SetUp());
        ccp::Attach<KyrIDrwElement, ccp::PointedElements>("DrwDimension", true);  // in place of the paste adapter
        DimensionBuilder::CreateAllBlocks(dimension);
        ASSERT_NO_FATAL_FAILURE(AddStoredAttributeDescriptions(drawing.LegacyContainer().get()));
    }
    static const KyrFormat* Format() { return KyrFormat::Get("KyrPrtCont"); }
};

TEST_F(DimensionCCPStoredData, APasteThroughTheDimensionsHooksKeepsEveryAttributeOnALegacyElementOfItsOwn) {
    KyrIAnnDimensionModel_var sourceModel(dimension.feature.get());
    ASSERT_EQ(std::vector<std::string>(), WriteStoredAttributeVariant(sourceModel, 3));
    const int sourceElement = BuildLegacyElement();
    ASSERT_NE(0, sourceElement);
    KyrvaModel* legacy = drawing.LegacyModel();

    // The boundary the dimension gives: itself (its constraint is no dimensional constraint of a part).
    KyrICutAndPastable_var dimensionPaste(dimension.feature.get());
    ASSERT_TRUE(dimensionPaste != nullptr);
    KyrListValKyrBaseUnknown_var boundary;
    EXPECT_EQ(1, dimensionPaste->BoundaryExtract(boundary, nullptr, Format()));
    ASSERT_EQ(1, boundary.Size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(boundary[1], dimension.feature));

    // The host pastes it into the view.
    KyrICutAndPastable_var containerPaste(drawing.container.get());
    ASSERT_TRUE(containerPaste != nullptr);
    KyrListValKyrBaseUnknown_var target = {KyrBaseUnknown_var(drawing.view.get())};
    std::unique_ptr<KyrListValKyrBaseUnknown_var> made(containerPaste->Paste(boundary, &target, Format()));
    ASSERT_TRUE(made != nullptr);
    KyrListValKyrBaseUnknown_var pasted = *made;
    KyrBaseUnknown_Associations associations;
    KyrSpecCopyEngine::Associate(pasted, associations);
    KyrISpecObject_var copy(pasted[1].get());
    ASSERT_TRUE(copy != nullptr);
    ASSERT_EQ(S_OK, drawing.view->AddComponent(copy));
    // The copy still links its source's element.
    EXPECT_EQ(sourceElement, LinkedElement(copy));

    // The pasted early object's update, then the dimension's own.
    KyrISpecAttrAccess_var copyAccess(copy.get());
    KyrISpecObject_var copyEarly =
        KyrAdopt(copyAccess->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly()));
    ASSERT_TRUE(copyEarly != nullptr);
    EXPECT_EQ(1, KyrICutAndPastable_var(copyEarly.get())->Update(associations, Format(), &pasted));
    KyrICutAndPastable_var copyPaste(copy.get());
    ASSERT_TRUE(copyPaste != nullptr);
    EXPECT_EQ(1, copyPaste->Update(associations, Format(), &pasted));
    KyrIDrwDimDimensionMdl_var(dimension.feature.get())->Build(22);

    // Every attribute reads as the source's; those no build computes still hold what was written.
    KyrIAnnDimensionModel_var copyModel(copy.get());
    ASSERT_TRUE(copyModel != nullptr);
    StoredAttributeReading expected = ReadStoredAttributes(sourceModel.get());
    StoredAttributeReading actual = ReadStoredAttributes(copyModel.get());
    // Every row of the attribute table is read.
    std::vector<const ExpectedAttribute*> rows;
    for (const StoredAttributeValue& read : actual)
        if (std::find(rows.begin(), rows.end(), read.row) == rows.end()) rows.push_back(read.row);
    EXPECT_EQ(150u, rows.size());
    ExpectSameStoredAttributes(expected, actual, false);
    for (const StoredAttributeValue& read : actual) {
        if (!KeepsWhatRoundTripsWrite(*read.row)) continue;
        SCOPED_TRACE(read.Name());
        EXPECT_TRUE(StoredAttributeVariant(*read.row, read.main, read.index, 3) == read.value);
    }

    // The constraint beside the paste stays the copy's constraint.
    KyrISpecObject* held = nullptr;
    ASSERT_TRUE(SUCCEEDED(copyModel->GetConstraint(held)));
    KyrISpecObject_var copyConstraint = KyrAdopt(held);
    EXPECT_TRUE(KyrOmxAreCOMEqual(copyConstraint, constraint));

    // Each dimension links a live legacy element of its own, and no other is left alive.
    const int copyElement = LinkedElement(copy);
    const int rebuiltElement = LinkedElement(dimension.feature);
    EXPECT_NE(0, copyElement);
    EXPECT_NE(0, rebuiltElement);
    EXPECT_NE(rebuiltElement, copyElement);
    std::vector<int> linked{copyElement, rebuiltElement};
    std::sort(linked.begin(), linked.end());
    EXPECT_EQ(linked, LiveDimensionElements(legacy));
}
