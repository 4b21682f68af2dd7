// The setting operations of the dimension model: writes through the attribute model, the positioning mode, the
// limiting elements and their connectors, the angle sector, the build flag and the radius/diameter swap.
#include <vector>

#include "DimensionModelFixture.h"
#include "KyrSpecObject.h"

namespace {
// Calls the setters of the dimension model and checks their effect in the stored blocks and
// attributes, often followed by a read through the model to show that both sides agree. The
// limiting tests plant a list and a count, replace them through SetLimitingElements, and then look
// at the links, the count and the features that were deleted. Refusal tests check status and
// reports, and mostly also that stored data stayed as it was. The swap tests put a counting double
// in place of the build.
class DimensionModelSettingsTest : public DrwDimensionModelTest {
protected:
    void SetUp() override {
        DrwDimensionModelTest::SetUp();
        // Lets features of this type answer KyrIDrwConnector, which is what separates Connector()
        // from Element() when dropped elements are deleted. It has to be in place before a test
        // makes such a feature.
        ASSERT_EQ((ccp::Attach<KyrIDrwConnector, ccp::DrwConnector>("TestLimitingConnector")), S_OK);
    }
    // A feature of the drawing that may limit a partial dimension, and one that is a connector.
    KyrISpecObject_var Element(const char* name) { return drawing.MakeFeature("TestLimitingElement", name, false); }
    KyrISpecObject_var Connector(const char* name) { return drawing.MakeFeature("TestLimitingConnector", name, false); }
    // Goes past SetLimitingElements, so it neither defines the recorded count nor deletes a
    // connector; tests that need a count set it themselves.
    void StoreLimiting(const std::vector<KyrISpecObject_var>& elements) {
        for (const KyrISpecObject_var& element : elements) access->SetLink(LimitingKey(), element.get());
    }
    static KyrListValKyrBaseUnknown_var List(const std::vector<KyrISpecObject_var>& elements) {
        KyrListValKyrBaseUnknown_var list;
        for (const KyrISpecObject_var& element : elements) list.Append(KyrBaseUnknown_var(element.get()));
        return list;
    }
    // The stored limiting list, position by position.
    std::vector<KyrBaseUnknown_var> Stored() {
        std::vector<KyrBaseUnknown_var> stored;
        // List positions start at 1, so the size itself is the last valid position.
        for (int position = 1; position <= access->GetListSize(LimitingKey()); ++position)
            stored.push_back(KyrAdopt(access->GetLink(LimitingKey(), position)));
        return stored;
    }
    // The test's own pointer stays non-null after a deletion, so the removal has to be asked of
    // the KyrSpecObject behind the feature.
    static bool Removed(const KyrISpecObject_var& feature) {
        return KyrSpecObject::FromComponent(feature.get())->IsRemoved();
    }
};

// --- Writes through the attribute model ---------------------------------------------------------------------

TEST_F(DimensionModelSettingsTest, StyleSettingsAreWrittenIntoDimStyle) {
    EXPECT_EQ(model->SetExtLine3DFlag(1), S_OK);
    EXPECT_EQ(model->SetDimensionNullFlag(1), S_OK);
    EXPECT_EQ(model->SetGeometricAngleMode(2), S_OK);
    // Read from the block first: this fixes the slot and its kind, an octet for the flags and an
    // integer for the angle mode, which a read through the model alone would not prove.
    EXPECT_EQ(Style()->GetOctet(DimensionStyleBlock.ExtLine3DFlag().SlotIndex), 1);
    EXPECT_EQ(Style()->GetOctet(DimensionStyleBlock.DimensionNullFlag().SlotIndex), 1);
    EXPECT_EQ(Style()->GetInt(DimensionStyleBlock.GeometricAngleMode().SlotIndex), 2);
    EXPECT_EQ(model->IsExtLine3D(), 1);
    EXPECT_EQ(model->IsDimensionNull(), 1);
    EXPECT_EQ(model->GetGeometricAngleMode(), 2);

    model->SetCreationType(6);
    EXPECT_EQ(Dimension("DimInst")->GetInt(DimensionInstanceBlock.CreationType().SlotIndex), 6);
    EXPECT_EQ(model->GetCreationType(), 6);
    EXPECT_EQ(ModelReports(), 0);
}

TEST_F(DimensionModelSettingsTest, ExtensionLineVisibilityIsWrittenLeftThenRight) {
    // Two different codes, so that exchanged sides would show.
    EXPECT_EQ(model->SetExtLinesVisibility(2, 1), S_OK);
    EXPECT_EQ(Lines("DimMath")->GetOctet(DimMathBlock.LeftExtLineVisu().SlotIndex), 2);
    EXPECT_EQ(Lines("DimMath")->GetOctet(DimMathBlock.RightExtLineVisu().SlotIndex), 1);
    int left = 0, right = 0;
    // Both octets are stored now, so the answer comes from DimMath and not from the older codes.
    EXPECT_EQ(model->GetExtLinesVisibility(left, right), S_OK);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 1);
}

// Without the lines early object the left write fails: one report, and the right code is not attempted.
TEST_F(DimensionModelSettingsTest, AFailedLeftVisibilityWriteStopsBeforeTheRight) {
    Dimension("DimInst")->SetComponent(nullptr, DimensionInstanceBlock.DimensionLines().SlotIndex, 0, 0);
    // The check below counts reports exactly, so those of the preparation must go.
    ClearChecks();
    EXPECT_EQ(model->SetExtLinesVisibility(2, 2), E_UNEXPECTED);
    EXPECT_EQ(ModelReports(), 1);
}

TEST_F(DimensionModelSettingsTest, WritesOfADimensionWithoutEarlyObjectAreUnexpected) {
    KyrIDrwDimDimensionMdl_var bareModel = BareModel();
    ASSERT_TRUE(bareModel);
    EXPECT_EQ(bareModel->SetExtLine3DFlag(1), E_UNEXPECTED);
    EXPECT_EQ(bareModel->SetDimensionNullFlag(1), E_UNEXPECTED);
    EXPECT_EQ(bareModel->SetGeometricAngleMode(1), E_UNEXPECTED);
    bareModel->SetCreationType(1);
    // Three setters return their failure. For SetCreationType the fourth report is the only sign
    // this test has that the write did not happen.
    EXPECT_EQ(ModelReports(), 4);
}

TEST_F(DimensionModelSettingsTest, PositioningModeIsWrittenIntoDimLine) {
    const int slot = DimensionLineBlock.PositioningMode().SlotIndex;
    for (int type : {0, 5, 9}) {
        SetDimType(type);
        // The dimension is shared by the three types, and the 4 of the previous round would
        // otherwise hide a write that failed.
        Lines("DimLine")->SetInt(0, slot);
        EXPECT_EQ(model->SetPositioningMode(4), S_OK) << type;
        EXPECT_EQ(Lines("DimLine")->GetInt(slot), 4) << type;
        EXPECT_EQ(model->GetPositioningMode(), 4) << type;
    }
}

TEST_F(DimensionModelSettingsTest, PositioningModeWithoutDimensionLineIsUnexpected) {
    Dimension("DimInst")->SetComponent(nullptr, DimensionInstanceBlock.DimensionLines().SlotIndex, 0, 0);
    ClearChecks();
    EXPECT_EQ(model->SetPositioningMode(2), E_UNEXPECTED);
    // Counted before the getter below is called, so the figure belongs to the setter alone.
    EXPECT_EQ(ModelReports(), 1);
    EXPECT_EQ(model->GetPositioningMode(), 0);
}

// --- Limiting elements ---------------------------------------------------------------------------------------

TEST_F(DimensionModelSettingsTest, MoreThanTwoLimitingElementsTouchNothing) {
    // Connectors are used because a replaced list deletes them: finding them alive proves that the
    // size is checked before anything is removed.
    KyrISpecObject_var first = Connector("C1"), second = Connector("C2");
    StoreLimiting({first, second});
    SetRecordedCount(2);
    KyrListValKyrBaseUnknown_var three = List({Element("A"), Element("B"), Element("C")});
    ClearChecks();

    // Two elements are the limit. The list of three is refused as a whole and not cut down to its
    // first two.
    EXPECT_EQ(model->SetLimitingElements(three, 1), E_UNEXPECTED);
    EXPECT_EQ(ModelReports(), 1);
    EXPECT_FALSE(Removed(first));
    EXPECT_FALSE(Removed(second));
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_TRUE(KyrOmxAreCOMEqual(Stored()[0].get(), first.get()));
    EXPECT_EQ(RecordedCount(), 2);
}

// Clearing the list does not define the count, even with the flag set to 1. A first list with an
// element in it does define it.
TEST_F(DimensionModelSettingsTest, AnEmptyListWithoutRecordedCountCreatesNone) {
    StoreLimiting({Element("A")});
    ASSERT_FALSE(HasRecordedCount());
    KyrListValKyrBaseUnknown_var none;
    EXPECT_EQ(model->SetLimitingElements(none, 1), S_OK);
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(HasRecordedCount());
}

TEST_F(DimensionModelSettingsTest, AKeptConnectorSurvivesAndADroppedOneIsDeleted) {
    KyrISpecObject_var kept = Connector("Kept"), dropped = Connector("Dropped"), plain = Element("Plain");
    // The kept connector is stored last and given first, so the check of the new order also shows
    // that the list is rewritten and not merely trimmed: it moves from position 3 to position 1.
    StoreLimiting({dropped, plain, kept});
    // Differs from the size of the new list, so the later 2 must have been written.
    SetRecordedCount(3);
    KyrISpecObject_var added = Element("Added");

    KyrListValKyrBaseUnknown_var elements = List({kept, added});
    EXPECT_EQ(model->SetLimitingElements(elements, 1), S_OK);
    EXPECT_FALSE(Removed(kept));
    // Dropping a connector from the list deletes the feature itself, not just the link, so any
    // other holder is left with a removed feature.
    EXPECT_TRUE(Removed(dropped));
    // Only connectors are deleted.
    EXPECT_FALSE(Removed(plain));
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_TRUE(KyrOmxAreCOMEqual(Stored()[0].get(), kept.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Stored()[1].get(), added.get()));
    EXPECT_EQ(RecordedCount(), 2);

    KyrListValKyrBaseUnknown_var read;
    // Two distinct elements match the recorded 2, hence S_OK.
    EXPECT_EQ(model->GetLimitingElements(read), S_OK);
    EXPECT_EQ(read.Size(), 2);
}

TEST_F(DimensionModelSettingsTest, TheRecordedCountIsAddedOnAFirstListAndWrittenWhenAsked) {
    KyrISpecObject_var first = Element("A"), second = Element("B");
    KyrListValKyrBaseUnknown_var one = List({first});
    // The second argument decides whether the count is written. With 0 the attribute is still
    // defined when it was absent, but keeps the value 0.
    EXPECT_EQ(model->SetLimitingElements(one, 0), S_OK);
    ASSERT_TRUE(HasRecordedCount());
    EXPECT_EQ(RecordedCount(), 0);  // added, not written

    KyrListValKyrBaseUnknown_var two = List({first, second});
    EXPECT_EQ(model->SetLimitingElements(two, 1), S_OK);
    EXPECT_EQ(RecordedCount(), 2);
    EXPECT_EQ(Stored().size(), 2u);

    // Without the flag the count is left as it was.
    EXPECT_EQ(model->SetLimitingElements(one, 0), S_OK);
    // List and count now disagree on purpose: one element is stored against a count of 2, a state
    // that GetLimitingElements answers with S_FALSE.
    EXPECT_EQ(RecordedCount(), 2);
    EXPECT_EQ(Stored().size(), 1u);
}

// An element that is no feature cannot be stored; the count still says what was given, so the read tells the
// difference.
TEST_F(DimensionModelSettingsTest, AnElementThatIsNoFeatureIsNotStoredButCounted) {
    KyrISpecObject_var feature = Element("A");
    // A geometry double that is no feature, so it cannot be the target of a link. KyrAdopt takes
    // over the reference that comes with the new object.
    KyrBaseUnknown_var geometry = KyrAdopt(static_cast<KyrBaseUnknown*>(new ccp::Geometry));
    KyrListValKyrBaseUnknown_var elements = List({feature});
    elements.Append(geometry);
    // The call succeeds although one element is skipped, so the status alone does not tell a
    // caller that something was lost.
    EXPECT_EQ(model->SetLimitingElements(elements, 1), S_OK);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_TRUE(KyrOmxAreCOMEqual(Stored()[0].get(), feature.get()));
    EXPECT_EQ(RecordedCount(), 2);
    KyrListValKyrBaseUnknown_var read;
    // One element read against a count of 2 gives S_FALSE.
    EXPECT_EQ(model->GetLimitingElements(read), S_FALSE);
    EXPECT_EQ(read.Size(), 1);
}

// --- Angle sector --------------------------------------------------------------------------------------------

TEST_F(DimensionModelSettingsTest, ASectorOutsideItsRangeIsRefusedAfterTheBuildConfigurationIsRecorded) {
    // The nearest refused value above 7 and the nearest below -1.
    for (int sector : {8, -2}) {
        // A new dimension for each value, so that the configuration found below does not stem from
        // the previous round.
        NewDimension();
        ASSERT_EQ(access->SetInteger(SectorKey(), 2), S_OK);
        ClearChecks();
        EXPECT_EQ(model->SetAngleSector(sector), E_UNEXPECTED) << sector;
        EXPECT_EQ(ModelReports(), 1);
        int configuration = -1;
        EXPECT_EQ(KyrDrwDimDimensionMdl::GetBuildConfiguration(dimension.feature.get(), 1, &configuration), S_OK);
        // The refusal does not undo this step: the configuration is 1 although the sector was not
        // accepted, while the stored sector keeps its 2.
        EXPECT_EQ(configuration, 1) << sector;
        EXPECT_EQ(access->GetInteger(SectorKey()), 2) << sector;
    }
}

TEST_F(DimensionModelSettingsTest, ASectorInItsRangeIsStored) {
    // Both ends of the range and two values inside. Each differs from the one before, so every
    // round has to write.
    for (int sector : {-1, 0, 5, 7}) {
        EXPECT_EQ(model->SetAngleSector(sector), S_OK) << sector;
        EXPECT_EQ(access->GetInteger(SectorKey()), sector);
        int read = 99;
        EXPECT_EQ(model->GetAngleSector(read), S_OK);
        EXPECT_EQ(read, sector);
        int configuration = -1;
        KyrDrwDimDimensionMdl::GetBuildConfiguration(dimension.feature.get(), 1, &configuration);
        EXPECT_EQ(configuration, 1);
    }
}

// --- Build flag ----------------------------------------------------------------------------------------------

TEST_F(DimensionModelSettingsTest, BuildFlagIsRefusedForRadiusDiameterAndFilletRadius) {
    struct Case {
        int type;
        HRESULT status;
        int flag;
    };
    // Types 5, 9 and 23 are refused and the flag stays 0. 4 and 6, the neighbours of 5, are
    // accepted, so the refusal goes by single types and not by a range.
    for (const Case& c : {Case{5, E_FAIL, 0}, Case{9, E_FAIL, 0}, Case{23, E_FAIL, 0}, Case{0, S_OK, 1},
                          Case{4, S_OK, 1}, Case{6, S_OK, 1}}) {
        // An accepted flag would stay set on a shared dimension and spoil the cases that expect 0.
        NewDimension();
        SetDimType(c.type);
        EXPECT_EQ(drwModel->SetBuildFlag(1), c.status) << c.type;
        int flag = -1;
        EXPECT_EQ(drwModel->GetBuildFlag(&flag), S_OK);
        EXPECT_EQ(flag, c.flag) << c.type;
    }
}

// --- Radius/diameter swap ------------------------------------------------------------------------------------

TEST_F(DimensionModelSettingsTest, SwapRadDiamRetypesAndBuilds) {
    // Attached once for the session, so the dimensions made in the loop get a counting build too.
    ASSERT_TRUE(AttachBuild());
    struct Case {
        int type, swapped;
    };
    // Types 6 to 8 pair with 10 to 12 at a distance of 4, as in 7 to 11 and 12 to 8, while 24
    // pairs with 25. The first two pairs are run in both directions.
    for (const Case& c : {Case{6, 10}, Case{24, 25}, Case{10, 6}, Case{25, 24}, Case{7, 11}, Case{12, 8}}) {
        NewDimension();
        SetDimType(c.type);
        model->SetCreationType(1);
        // Clipped before the swap: the retyped dimension is unclipped.
        access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtX(), 1.5);
        access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtY(), 2.5);
        access->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode(), 4);
        // Fetched again for each dimension: the double belongs to the feature, so its count starts
        // at zero here.
        CountedDimensionBuild* build = BuildOf(dimension.feature.get());
        ASSERT_TRUE(build);
        EXPECT_EQ(drwModel->SwapRadDiam(), S_OK) << c.type;
        EXPECT_EQ(object->GetDimType(), c.swapped) << c.type;
        // The swap itself triggers exactly one build; the caller does not have to ask for it.
        EXPECT_EQ(build->builds, 1) << c.type;
        // Clipping is not carried over to the new type: the mode and both values return to zero.
        EXPECT_EQ(access->GetInteger(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode()), 0) << c.type;
        EXPECT_EQ(access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtX()), 0.0) << c.type;
        EXPECT_EQ(access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtY()), 0.0) << c.type;
    }
}

// A type without a counterpart is refused with one report, before the type is changed or a build
// is started.
TEST_F(DimensionModelSettingsTest, SwapRadDiamOfADistanceIsUnexpectedAndKeepsTheType) {
    CountedDimensionBuild* build = AttachBuild();
    ASSERT_TRUE(build);
    for (int type : {0, 4, 14}) {
        SetDimType(type);
        ClearChecks();
        EXPECT_EQ(drwModel->SwapRadDiam(), E_UNEXPECTED) << type;
        EXPECT_EQ(ModelReports(), 1);
        EXPECT_EQ(object->GetDimType(), type);
    }
    // The counter is not reset in the loop, so this zero covers all three types.
    EXPECT_EQ(build->builds, 0);
}
}  // namespace
