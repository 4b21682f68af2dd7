// Texts made by the text factory: alone in a container or placed in a view, stamped with the annotation version,
// active, subscribed, and removed again when they cannot be completed; their events.
#include <gtest/gtest.h>

#include "KyrAnnModelToolbox.h"
#include "KyrDftVisPropertiesToolbox.h"
#include "KyrDictionary.h"
#include "KyrDrwAnnotVersioningToolbox.h"
#include "KyrDrwTextFactory.h"
#include "KyrIContainer.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPnxParm.h"
#include "TestAnnotations.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwTextFactory";
// The set with which creation succeeds; the removal test attaches smaller sets to make it fail.
constexpr int kTextInterfaces = KyrStandInAnnotation | KyrStandInText | KyrStandInSubscriber;
}  // namespace

class TextFactoryTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        drawing = std::make_unique<TestDrawing>();
        // The version that a new text's stamp is compared with.
        KyrDrwAnnotVersioningToolbox::SetCurrentAnnotVersion(64300);
    }
    void TearDown() override {
        drawing.reset();
        VelmoraTest::TearDown();
    }
    // Counts the texts in the drawing's container, so that a text left behind by a failed creation
    // shows up as a difference.
    int Texts() {
        KyrListValKyrBaseUnknown_var texts;
        return KyrIContainer_var(drawing->container.get())->ListMembersOfType(DfDrwText, texts);
    }
    std::unique_ptr<TestDrawing> drawing;
};

TEST_F(TextFactoryTest, AnIsolatedTextIsStampedActiveAndSubscribed) {
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach(DfDrwText, kTextInterfaces));
    KyrISpecObject_var anchor = drawing->Instanciate("DrwText");
    KyrIDrwText_var text = KyrDrwTextFactory::CreateIsolatedText(anchor);
    ASSERT_TRUE(text != nullptr);
    auto& record = KyrDrwAnnotationStandIn::Of(text);
    // Exactly one integer parameter is written, and its value is the version set in SetUp.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{17, 64300}}), record.intParameters);
    EXPECT_EQ(1, record.subscriptions);
    // KyrAdopt takes over the reference that GetSpecObject hands out, so the handler releases it
    // without adding another.
    KyrISpecObject_var activity =
        KyrAdopt(KyrISpecAttrAccess_var(text.get())
                     ->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentInactivationFlag()));
    ASSERT_NE(nullptr, KyrPnxParm::FromComponent(activity));
    EXPECT_EQ("Activity", KyrPnxParm::FromComponent(activity)->Name());
    // The key's name speaks of inactivation, yet a new, active text holds 1.0 under it.
    EXPECT_EQ(1.0, KyrPnxParm::FromComponent(activity)->Value());
    // An isolated text belongs to no view, and creating it announces nothing.
    EXPECT_TRUE(KyrDrwGetViewOf(text) == nullptr);
    EXPECT_TRUE(KyrAnnModelToolbox::Dispatched().empty());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(TextFactoryTest, AViewTextIsPlacedConnectedAndAnnounced) {
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach(DfDrwText, kTextInterfaces));
    KyrIDrwText_var text = KyrDrwTextFactory::CreateCpxText(drawing->view);
    ASSERT_TRUE(text != nullptr);
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrDrwGetViewOf(text), drawing->view));
    // One parameter more than an isolated text gets.
    EXPECT_EQ(2u, KyrDrwAnnotationStandIn::Of(text).intParameters.size());
    EXPECT_EQ(0, KyrDftVisPropertiesToolbox::GetLayer(text).kind);
    const auto& dispatched = KyrAnnModelToolbox::Dispatched();
    ASSERT_EQ(2u, dispatched.size());
    // The order matters: the text is connected before its creation is announced.
    EXPECT_EQ("ConnectME", dispatched[0].kind);
    EXPECT_EQ("Create", dispatched[1].kind);
    EXPECT_EQ(text->GetImpl(), dispatched[1].object);
    EXPECT_TRUE(KyrDrwTextFactory::CreateCpxText(nullptr) == nullptr);
}

TEST_F(TextFactoryTest, ATextThatCannotBeCompletedIsRemoved) {
    // Neither a subscriber nor a text: each failure reports and leaves no text in the container.
    for (int interfaces : {KyrStandInAnnotation | KyrStandInText, int(KyrStandInAnnotation)}) {
        SCOPED_TRACE(interfaces);
        // Drops the interfaces attached by the previous pass, so that the second pass really lacks
        // the text interface.
        KyrDictionary::ClearFakes();
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach(DfDrwText, interfaces));
        ClearChecks();
        KyrISpecObject_var anchor = drawing->Instanciate("DrwText");
        // Counted after the anchor is made, because the anchor is itself a DrwText.
        const int before = Texts();
        EXPECT_TRUE(KyrDrwTextFactory::CreateIsolatedText(anchor) == nullptr);
        EXPECT_EQ(before, Texts());
        EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    }
    ClearChecks();
    EXPECT_TRUE(KyrDrwTextFactory::CreateIsolatedText(nullptr) == nullptr);
    // A null anchor is reported with an empty detail, unlike the missing interfaces above.
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
}

TEST_F(TextFactoryTest, EventsConnectAndAnnounceOrTellOfAModification) {
    KyrISpecObject_var text = drawing->Instanciate("DrwText");
    // Code 2 gives one Modify, code 0 gives ConnectME and then Create, and the null object gives
    // nothing, which makes three events in all.
    KyrDrwTextFactory::SendEvent(text, 2);
    KyrDrwTextFactory::SendEvent(text, 0);
    KyrDrwTextFactory::SendEvent(nullptr, 0);
    const auto& dispatched = KyrAnnModelToolbox::Dispatched();
    ASSERT_EQ(3u, dispatched.size());
    EXPECT_EQ("Modify", dispatched[0].kind);
    EXPECT_EQ("ConnectME", dispatched[1].kind);
    EXPECT_EQ("Create", dispatched[2].kind);
    KyrDrwTextFactory factory(text);
}
