// Leaders made by the text factory: the version in the high byte of the lead-angle word, the settings, the
// points by index, the followed feature's events, and no feature left behind when no leader is made.
#include <gtest/gtest.h>

#include "KyrDictionary.h"
#include "KyrDrwAnnotVersioningToolbox.h"
#include "KyrISpecAttrAccess.h"
#include "KyrIContainer.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecObject.h"
#include "KyrTextFactory.h"
#include "TestAnnotations.h"
#include "VelmoraTest.h"

namespace {
// The source name expected in the check reports of the text factory.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrTextFactory";

// Reads the whole word as a signed int. Versions from 128 up set the top bit and make it negative,
// so the row test casts it to unsigned.
int LeadWord(KyrBaseUnknown* leader) {
    return KyrISpecAttrAccess_var(leader)->GetInteger(KyrKeySetDraftCatalog::GetKeyDrwLeaderLeadAngletype());
}

// The attribute access of the session's leader startup, whose values new leaders start with.
KyrISpecAttrAccess_var LeaderStartup() {
    // Values written through the returned access are found in leaders made afterwards. The tests
    // use this to choose the starting word and the followed feature, which CreateLeader takes no
    // argument for.
    KyrOsmSUHandler handler("DrwLeader", "", "DraftCatalog.feat");
    KyrISpecObject_var startup;
    handler.RetrieveSU(startup);
    return KyrISpecAttrAccess_var(startup.get());
}
}  // namespace

class LeaderFactoryTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        drawing = std::make_unique<TestDrawing>();
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach(
                            "DrwLeader", KyrStandInLeader | KyrStandInLeaders | KyrStandInVisProperties));
    }
    void TearDown() override {
        // The drawing goes before the base class tears down.
        drawing.reset();
        VelmoraTest::TearDown();
    }
    int LeadersInContainer() {
        KyrListValKyrBaseUnknown_var leaders;
        KyrIContainer_var container(drawing->container.get());
        // Answers -1, which no real count can be, when the container does not offer the interface.
        return container ? container->ListMembersOfType("DrwLeader", leaders) : -1;
    }
    std::unique_ptr<TestDrawing> drawing;
};

TEST_F(LeaderFactoryTest, TheLeaderCarriesItsVersionSettingsAndPoints) {
    KyrListPtrKyrMathPoint2D points;
    points.Append(new KyrMathPoint2D(1, 2));
    // A null in the list is skipped but keeps its place: the points are written at indexes 0 and
    // 2, not 0 and 1.
    points.Append(nullptr);
    points.Append(new KyrMathPoint2D(5, 6));
    KyrIDrwLeader_var leader = KyrTextFactory::CreateLeader(3, points, 8, drawing->container);
    ASSERT_TRUE(leader != nullptr);
    auto& record = KyrDrwAnnotationStandIn::Of(leader);
    EXPECT_EQ(3, record.firstSetting);
    EXPECT_EQ(8, record.secondSetting);
    EXPECT_EQ((std::vector<int>{0, 2}), record.indexesWritten);
    EXPECT_EQ((std::vector<KyrMathPoint2D>{{1, 2}, {5, 6}}), record.points);
    // The version in force is 20, so the word is 20 << 24 = 0x14000000 with all lower bits zero.
    EXPECT_EQ(20 << 24, LeadWord(leader));
    // Its graphic properties get the colour (0, 0, 0, 0) for the property type 0 and geometry type 3.
    ASSERT_EQ(1u, record.visSettings.size());
    // Starts the channels at 1, so that zeros can only come from GetColor.
    unsigned red = 1, green = 1, blue = 1, alpha = 1;
    EXPECT_TRUE(record.visSettings[0].values.GetColor(red, green, blue, alpha));
    EXPECT_EQ(0u, red + green + blue + alpha);
    EXPECT_EQ(0, record.visSettings[0].propertyType);
    EXPECT_EQ(3, record.visSettings[0].geometryType);
    EXPECT_EQ(0, record.visSettings[0].first + record.visSettings[0].second);
    EXPECT_TRUE(Checks().empty());
}

// The version replaces the high byte and the low 24 bits stay. 300 is 0x12C, of which 0x2C is
// kept; a start of 0x7A123456 with version 20 gives 0x14123456. Version 0 clears the high byte
// instead of leaving the old one.
TEST_F(LeaderFactoryTest, TheWordKeepsItsLowBitsAndTakesTheVersionsLowByte) {
    struct Row {
        unsigned start;  // the word the new leader starts with, from its startup
        int version;
        unsigned expected;
    };
    KyrISpecAttrAccess_var startup = LeaderStartup();
    ASSERT_TRUE(startup != nullptr);
    for (const Row& row :
         {Row{0u, 20, 0x14000000u}, Row{0u, 300, 0x2C000000u}, Row{0u, 255, 0xFF000000u}, Row{0u, 0, 0u},
          Row{0x7A123456u, 20, 0x14123456u}, Row{0xFFFFFFFFu, 300, 0x2CFFFFFFu}, Row{0x01000001u, 0, 0x00000001u}}) {
        SCOPED_TRACE(row.version);
        SCOPED_TRACE(row.start);
        ASSERT_EQ(S_OK, startup->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwLeaderLeadAngletype(),
                                            static_cast<int>(row.start)));
        // The version is a shared setting that CreateLeader reads, not an argument, so it must be
        // set before each leader is made.
        KyrDrwAnnotVersioningToolbox::SetCurrentLeaderVersion(row.version);
        KyrIDrwLeader_var leader = KyrTextFactory::CreateLeader(0, KyrListPtrKyrMathPoint2D(), 0, drawing->container);
        ASSERT_TRUE(leader != nullptr);
        EXPECT_EQ(row.expected, static_cast<unsigned>(LeadWord(leader)));
    }
}

TEST_F(LeaderFactoryTest, TheLeaderFollowsTheEventsOfTheFeatureItsPointAssocHolds) {
    KyrISpecObject_var followed = drawing->Instanciate("DrwText", "Followed");
    ASSERT_TRUE(followed != nullptr);
    KyrISpecAttrAccess_var startup = LeaderStartup();
    ASSERT_TRUE(startup != nullptr);
    KyrISpecAttrKey_var pointAssoc = KyrAdopt(startup->GetAttrKey("PointAssoc"));
    struct Row {
        KyrBaseUnknown* held;
        std::vector<KyrSpecObject*> expected;
    };
    // The second row writes a null link. The startup keeps what the first row stored, so without
    // that write the second leader would still follow the text.
    for (const Row& row : {Row{followed, {KyrSpecObject::FromComponent(followed)}}, Row{nullptr, {}}}) {
        SCOPED_TRACE(row.held != nullptr);
        ASSERT_EQ(S_OK, startup->SetLink(pointAssoc, row.held));
        KyrIDrwLeader_var leader = KyrTextFactory::CreateLeader(0, KyrListPtrKyrMathPoint2D(), 0, drawing->container);
        ASSERT_TRUE(leader != nullptr);
        // The followed feature is found through the link the leader took from its startup, and the
        // list is empty when that link is null.
        EXPECT_EQ(row.expected, KyrSpecObject::FromComponent(leader)->FollowedEvents());
        // The followed feature follows nothing back.
        EXPECT_TRUE(KyrSpecObject::FromComponent(followed)->FollowedEvents().empty());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LeaderFactoryTest, NoLeaderLeavesNoFeature) {
    KyrDictionary::ClearFakes();
    // Counted beforehand, because the test is about the difference: a feature made on the way must
    // be gone again when no leader results.
    const int before = LeadersInContainer();
    KyrIDrwLeader_var leader = KyrTextFactory::CreateLeader(1, KyrListPtrKyrMathPoint2D(), 2, drawing->container);
    EXPECT_TRUE(leader == nullptr);
    EXPECT_EQ(before, LeadersInContainer());
    EXPECT_TRUE(KyrTextFactory::CreateLeader(1, KyrListPtrKyrMathPoint2D(), 2, nullptr) == nullptr);
    // The two failing calls above leave one report between them.
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    // Comes after the comparison, so a report from this call would not be part of the list checked
    // above.
    EXPECT_TRUE(KyrTextFactory::CreateSubText(drawing->container) == nullptr);
}
