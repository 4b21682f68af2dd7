// The visualisation of a dimension: what it builds (nothing, an empty representation or the drawn legacy element)
// by the state of the dimension, the notification to the current layout, the balanced procedural session, the
// recolouring on a status-colour change and the decoding of a pick.
#include <gtest/gtest.h>

#include <string>

#include "CCPTestDoubles.h"
#include "DistanceDimensionFixture.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrAnnColorStatusChanged.h"
#include "KyrCleaner.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAnndDecodeLeaf.h"
#include "KyrDimensionVisu.h"
#include "KyrDrwDimensionNotification.h"
#include "KyrExtIVisu.h"
#include "KyrFrmLayout.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIActivateInternal.h"
#include "KyrIDftDittoVisu.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcState.h"
#include "KyrModify.h"
#include "KyrVisManager.h"
#include "DimensionStatusColor.h"

namespace {
// The activity of the test's dimensions: deactivated when the test says so.
int g_deactivated = 0;
// Reads the global at each call, so a test can deactivate its dimension after the extension has
// been attached and the dimension built.
class Activity : public KyrIActivateInternal {
  public:
    int IsDeactivated() override { return g_deactivated; }
};

// Answers 0 when there is no layout or no callback manager as well as when nothing was dispatched.
// A zero says something about the visualisation only after the test has made a current layout.
int Dispatched() {
    KyrFrmLayout* layout = KyrFrmLayout::GetCurrentLayout();
    KyrCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
    return manager ? static_cast<int>(manager->Dispatched().size()) : 0;
}
}  // namespace

class DimensionVisu : public DistanceDimensionFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DistanceDimensionFixture::SetUp());
        // The flag is global and would otherwise carry over from a test that deactivated its
        // dimension.
        g_deactivated = 0;
        // The extra parentheses are needed because the macro would take the comma between the
        // template arguments as one between its own.
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIActivateInternal, Activity>("DrwDimension")));
        visu = KyrI2DGeoVisu_var(dimension.feature.get());
        ASSERT_TRUE(visu);
    }
    void TearDown() override {
        visu = nullptr;
        DistanceDimensionFixture::TearDown();
    }
    // Kept out of SetUp because some tests need a dimension that has no legacy element yet. It
    // asserts, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop when the build fails.
    void Built() {
        number = BuildLegacyElement();
        ASSERT_GT(number, 0);
    }
    // Leads from the interface to the extension class, whose GiveRep, ModifyRep and DecodeGraphic
    // the interface pointer isn't used for. The cast gives null for an object of another class,
    // and most callers use the result directly.
    KyrExtIVisu* Base() const { return dynamic_cast<KyrExtIVisu*>(visu.get()); }

    KyrI2DGeoVisu_var visu;
    int number = 0;
};

TEST_F(DimensionVisu, BothVisualisationsOfADimensionAreOneExtension) {
    KyrIDftDittoVisu_var ditto(dimension.feature.get());
    ASSERT_TRUE(ditto);
    // Pointers to two interfaces of one object may differ in address, so both are brought to the
    // common base before they are compared.
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(Base()), dynamic_cast<KyrBaseUnknown*>(ditto.get()));
    EXPECT_STREQ("KyrDimensionVisu", Base()->ClassName());
}

TEST_F(DimensionVisu, ABuiltDimensionIsDrawnFromItsLegacyElementAndNotifiesTheLayout) {
    ASSERT_NO_FATAL_FAILURE(Built());
    KyrFrmLayout::MakeCurrentLayout();
    // Drops the calls recorded while the element was built, so that those looked up below come
    // from BuildRep.
    KyrLgcState::Get().ClearJournal();
    KyrRep* rep = visu->BuildRep();
    ASSERT_NE(nullptr, rep);
    auto* drawn = dynamic_cast<Kyr2DAnnotationRep*>(rep);
    ASSERT_NE(nullptr, drawn);
    EXPECT_EQ(number, drawn->GetElementNumber());
    EXPECT_EQ(Kyr2DAnnotationRep::Drawing, drawn->GetVisuContext());
    ASSERT_NE(nullptr, drawn->GetModelIdentificator());
    EXPECT_EQ(dimension.feature->GetImpl(), drawn->GetModelIdentificator()->GetObject());
    // The view-to-model matrix of the dimension's view reached the display context.
    const KyrLgcCall* mirrorPart = KyrLgcState::Get().LastCall("tcvco3");
    ASSERT_NE(nullptr, mirrorPart);
    EXPECT_EQ(1, mirrorPart->ints[1]);
    // The representation closed the legacy visualisation, and the procedural session is closed.
    EXPECT_EQ(1, KyrLgcState::Get().CountCalls("v2sco4"));
    // The two values belong together: a depth of 0 alone would also be found if no session had
    // ever been opened.
    EXPECT_EQ(0, KyrLgcState::Get().prjDepth);
    EXPECT_EQ(1, KyrLgcState::Get().prjOpened);
    // Must be fatal, since the next statement takes the first entry without checking.
    ASSERT_EQ(1, Dispatched());
    const KyrCallbackManager::Dispatch& dispatch = KyrFrmLayout::GetCurrentLayout()->GetCallbackManager()->Dispatched()[0];
    auto* notification = dynamic_cast<KyrDrwDimensionNotification*>(dispatch.notification.get());
    ASSERT_NE(nullptr, notification);
    EXPECT_EQ(dimension.feature->GetImpl(), notification->GetDimension());
    EXPECT_EQ(rep, notification->GetRep());
    EXPECT_EQ(nullptr, dispatch.clientData);
    ASSERT_EQ(1u, KyrCleaner::Pending().size());
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(notification), KyrCleaner::Pending()[0]);
    rep->Destroy();
}

TEST_F(DimensionVisu, NoLayoutOrALayoutWithoutCallbackManagerGetsNoNotification) {
    ASSERT_NO_FATAL_FAILURE(Built());
    KyrRep* rep = visu->BuildRep();
    ASSERT_NE(nullptr, rep);
    // Dispatched() would answer 0 here in any case, so the empty cleaner is what shows that no
    // notification was made. In the test above a dispatched notification is found there.
    EXPECT_TRUE(KyrCleaner::Pending().empty());
    rep->Destroy();
    KyrFrmLayout::MakeCurrentLayout(false);
    rep = visu->BuildRep();
    ASSERT_NE(nullptr, rep);
    EXPECT_TRUE(KyrCleaner::Pending().empty());
    rep->Destroy();
}

TEST_F(DimensionVisu, ADeactivatedDimensionShowsAnEmptyRepresentationAndNotifiesNothing) {
    // The legacy element exists, so the empty representation below can only come from the
    // deactivation and not from a missing element.
    ASSERT_NO_FATAL_FAILURE(Built());
    KyrFrmLayout::MakeCurrentLayout();
    g_deactivated = 1;
    KyrLgcState::Get().ClearJournal();
    KyrRep* rep = visu->BuildRep();
    ASSERT_NE(nullptr, rep);
    EXPECT_STREQ("Kyr2DRep", rep->IsA());
    EXPECT_EQ(0, Dispatched());
    EXPECT_EQ(0, KyrLgcState::Get().prjOpened);
    EXPECT_EQ(0, KyrLgcState::Get().CountCalls("v2sco1"));
    rep->Destroy();
}

TEST_F(DimensionVisu, ADimensionWithoutLegacyElementShowsAnEmptyRepresentation) {
    KyrFrmLayout::MakeCurrentLayout();
    KyrRep* rep = visu->BuildRep();
    ASSERT_NE(nullptr, rep);
    EXPECT_STREQ("Kyr2DRep", rep->IsA());
    EXPECT_EQ(0, Dispatched());
    EXPECT_EQ(0, KyrLgcState::Get().prjOpened);
    rep->Destroy();
}

TEST_F(DimensionVisu, AnExtensionOnNoDimensionBuildsNothing) {
    auto* alone = new KyrDimensionVisu;
    // With no dimension the answer is null, unlike the empty representation given for a dimension
    // that is deactivated or has no legacy element. Callers have to be ready for both.
    EXPECT_EQ(nullptr, alone->BuildRep());
    alone->Release();
}

TEST_F(DimensionVisu, ThePlainAndTheDittoBuildWithoutMatrixDrawTheSame) {
    ASSERT_NO_FATAL_FAILURE(Built());
    KyrLgcState::Get().ClearJournal();
    KyrRep* plain = visu->BuildRep();
    // A copy, because the journal is cleared before the second build. The two recordings are then
    // compared call by call, with exact equality of the numbers.
    std::vector<KyrLgcCall> plainCalls = KyrLgcState::Get().journal;
    KyrLgcState::Get().ClearJournal();
    KyrIDftDittoVisu_var ditto(dimension.feature.get());
    KyrRep* inDitto = ditto->BuildDittoRep(nullptr, nullptr, -1);
    std::vector<KyrLgcCall> dittoCalls = KyrLgcState::Get().journal;
    auto* a = dynamic_cast<Kyr2DAnnotationRep*>(plain);
    auto* b = dynamic_cast<Kyr2DAnnotationRep*>(inDitto);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetGPCount(), b->GetGPCount());
    ASSERT_EQ(plainCalls.size(), dittoCalls.size());
    for (size_t i = 0; i < plainCalls.size(); ++i) {
        EXPECT_EQ(plainCalls[i].name, dittoCalls[i].name);
        EXPECT_EQ(plainCalls[i].ints, dittoCalls[i].ints) << plainCalls[i].name;
        EXPECT_EQ(plainCalls[i].reals, dittoCalls[i].reals) << plainCalls[i].name;
    }
    plain->Destroy();
    inDitto->Destroy();
}

TEST_F(DimensionVisu, AStatusColourChangeRecoloursTheHeldRepresentationAndAnswersOne) {
    DimensionStatusColor::SetColor("DimFake", 10, 20, 30);
    ASSERT_NO_FATAL_FAILURE(Built());
    KyrExtIVisu* base = Base();
    // GiveRep answers the representation the extension holds, so the test doesn't destroy it, as
    // it does with those it gets from BuildRep.
    auto* drawn = dynamic_cast<Kyr2DAnnotationRep*>(base->GiveRep());
    ASSERT_NE(nullptr, drawn);
    EXPECT_EQ(0, drawn->GetInheritanceMode());
    // Stored only after the representation exists and its mode was seen to be 0, so the mode found
    // later is the work of ModifyRep.
    DimensionStatusColor::StoreCodes(dimension.feature.get(), {2});
    auto* change = new KyrAnnColorStatusChanged(dimension.feature.get());
    EXPECT_EQ(1, base->ModifyRep(change));
    EXPECT_NE(0, drawn->GetInheritanceMode());
    EXPECT_EQ(0, base->BaseModifyCount());
    change->Release();
}

TEST_F(DimensionVisu, AStatusColourChangeWithoutADrawnRepresentationChangesNothingAndAnswersOne) {
    auto* change = new KyrAnnColorStatusChanged(dimension.feature.get());
    // Nothing has asked for a representation yet, so this call meets none at all and the second
    // one below an empty one. Both count as handled: the answer is 1 and the base isn't called.
    EXPECT_EQ(1, Base()->ModifyRep(change));
    // Without legacy element the representation held is an empty one.
    ASSERT_NE(nullptr, Base()->GiveRep());
    EXPECT_EQ(1, Base()->ModifyRep(change));
    EXPECT_EQ(0, Base()->BaseModifyCount());
    change->Release();
}

TEST_F(DimensionVisu, AnyOtherNotificationGoesToTheBaseAndAnswersZero) {
    auto* other = new KyrModify(IID_KyrI2DGeoVisu);
    EXPECT_EQ(0, Base()->ModifyRep(other));
    EXPECT_EQ(0, Base()->ModifyRep(nullptr));
    EXPECT_EQ(2, Base()->BaseModifyCount());
    other->Release();
}

TEST_F(DimensionVisu, APickAppendsTheDimensionAndItsDecodedLeafThenTheManagerGoesOn) {
    ASSERT_NO_FATAL_FAILURE(Built());
    // The leaf is appended only when a representation is held, so one must be requested before the
    // pick is decoded.
    ASSERT_NE(nullptr, Base()->GiveRep());
    KyrPickPath path;
    path.SetCurrentSubElement(1020304);
    auto* element = new KyrPathElement;
    // A status other than S_OK, so that finding it in the answer shows that the manager's own
    // result is passed through.
    KyrVisManager::SetDecodeStatus(S_FALSE);
    EXPECT_EQ(S_FALSE, Base()->DecodeGraphic(path, *element));
    ASSERT_EQ(2, element->GetSize());
    EXPECT_EQ(dimension.feature->GetImpl(), element->GetElement(1));
    auto* leaf = dynamic_cast<KyrDrwAnndDecodeLeaf*>(element->GetElement(2));
    ASSERT_NE(nullptr, leaf);
    EXPECT_EQ(1020304, leaf->gpRef());
    EXPECT_EQ(1, leaf->gpMain());
    ASSERT_EQ(1u, KyrVisManager::Decodes().size());
    // The manager saw two elements, so the dimension and the leaf were appended before it was
    // called. Positions in the path count from 1.
    EXPECT_EQ(2, KyrVisManager::Decodes()[0].elementSize);
    element->Release();
}

TEST_F(DimensionVisu, WithoutRepresentationOnlyTheDimensionIsAppended) {
    KyrPickPath path;
    auto* element = new KyrPathElement;
    EXPECT_EQ(S_OK, Base()->DecodeGraphic(path, *element));
    EXPECT_EQ(1, element->GetSize());
    element->Release();
}

TEST_F(DimensionVisu, WithoutVisualisationManagerAPickFailsAndKeepsWhatItAppended) {
    ASSERT_NE(nullptr, Base()->GiveRep());
    KyrVisManager::SetPresent(false);
    KyrPickPath path;
    path.SetCurrentSubElement(0);
    auto* element = new KyrPathElement;
    // The failure doesn't undo the path: the dimension and the leaf remain in it, so a caller
    // can't take it as unchanged. The sub-element 0 still yields a leaf.
    EXPECT_EQ(E_FAIL, Base()->DecodeGraphic(path, *element));
    ASSERT_EQ(2, element->GetSize());
    auto* leaf = dynamic_cast<KyrDrwAnndDecodeLeaf*>(element->GetElement(2));
    ASSERT_NE(nullptr, leaf);
    EXPECT_EQ(0, leaf->gpRef());
    element->Release();
}

// A picked identifier and the four codes it decodes into.
struct LeafCase {
    // Read in decimal, the last three codes take two digits each: 1020304 is 1, 02, 03 and 04,
    // while 31 has only the last code. The negative identifier decodes to four zeros, just as 0
    // does.
    int identifier, main, sub, nucot, numer;
};

class DecodeLeaf : public VelmoraTest, public ::testing::WithParamInterface<LeafCase> {};

TEST_P(DecodeLeaf, TheIdentifierSplitsIntoItsFourCodes) {
    const LeafCase& c = GetParam();
    auto* leaf = new KyrDrwAnndDecodeLeaf(c.identifier);
    EXPECT_EQ(c.identifier, leaf->gpRef());
    EXPECT_EQ(c.main, leaf->gpMain());
    EXPECT_EQ(c.sub, leaf->gpSub());
    EXPECT_EQ(c.nucot, leaf->gpNucot());
    EXPECT_EQ(c.numer, leaf->gpNumer());
    // The splitting is left to the legacy routine, which receives the identifier unchanged as its
    // third integer, even when it is negative.
    const KyrLgcCall* call = KyrLgcState::Get().LastCall("tcvakg");
    ASSERT_NE(nullptr, call);
    EXPECT_EQ(1, call->ints[0]);
    EXPECT_EQ(1, call->ints[1]);
    EXPECT_EQ(c.identifier, call->ints[2]);
    leaf->Release();
}

INSTANTIATE_TEST_SUITE_P(Identifiers, DecodeLeaf,
                         ::testing::Values(LeafCase{1020304, 1, 2, 3, 4}, LeafCase{2000001, 2, 0, 0, 1},
                                           LeafCase{31, 0, 0, 0, 31}, LeafCase{0, 0, 0, 0, 0},
                                           LeafCase{-5, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<LeafCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // minus sign becomes a word: -5 is named Minus5 and 31 is named Id31.
                             const int id = info.param.identifier;
                             return (id < 0 ? "Minus" : "Id") + std::to_string(id < 0 ? -id : id);
                         });
