// Editing of legacy texts and tolerance frames: leaders and their anchor points are read, moves, explodes and
// leader changes refused, the build does nothing, and removal takes the legacy element and the sub-texts'
// formulas with the feature, or nothing at all when it cannot be completed.
#include <functional>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrAnnLeaderAnchor.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrGraphicPrimitive.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIAnnLeadersAnchor.h"
#include "KyrIBuild.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIMove2D.h"
#include "KyrInternalCheck.h"
#include "KyrLgcState.h"
#include "KyrSpecLifeCycleObjectExt.h"
#include "KyrSpecObject.h"
#include "KyrvaModel.h"
#include "LgcAnnotationBuilder.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kLeaderSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrELgcAnnEltWithLeader";
const char* const kRemovalSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrELgcAnnLifeCycleObject";

// The modes formulas were removed with, in order.
std::vector<int> g_formulaRemovals;
// Attached to the late type KyrRelation by SetUp, so each formula removal passes through here. The
// mode is noted before the base class is called, which keeps the real removal going: a test can
// check both the recorded mode and that the formula itself is removed.
class RecordedRemoval : public KyrSpecLifeCycleObjectExt {
public:
    void remove(int mode) override {
        g_formulaRemovals.push_back(mode);
        KyrSpecLifeCycleObjectExt::remove(mode);
    }
};

// The leader anchors of the annotation, and whether the list can be read.
HRESULT g_anchorStatus = S_OK;
// Takes the place of the leaders anchor of DrwSimpleText, and only in the test that attaches it;
// the other tests run without it.
class Anchors : public KyrIAnnLeadersAnchor {
public:
    // The list is filled before the status is returned, so a failing g_anchorStatus comes with a
    // full list. A reader therefore has to go by the status and not by what the list holds.
    HRESULT GetLeaderAnchorList(KyrListValKyrBaseUnknown_var& anchors) override {
        anchors.Append(KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrAnnLeaderAnchor(1.5))));
        // An object that is no leader anchor, placed between two that are. The deltas read must be
        // 1.5 at position 1 and -2.5 at position 2, so this one has to be skipped without leaving
        // a gap.
        anchors.Append(KyrAdopt(static_cast<KyrBaseUnknown*>(new ccp::Geometry)));
        anchors.Append(KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrAnnLeaderAnchor(-2.5))));
        return g_anchorStatus;
    }
    HRESULT SetLeaderAnchor(int, KyrAnnLeaderAnchor*) override { return S_OK; }
};
}  // namespace

class LgcEditing : public VelmoraTest {
protected:
    // The recorded modes and the anchor status are globals that outlive a test, so both are reset
    // here; otherwise a failure status set by one test would reach the next.
    void SetUp() override {
        model = drawing.LegacyModel();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the body never works on
        // a null model.
        ASSERT_NE(nullptr, model);
        KyrvaModel::SetCurrent(model);
        g_formulaRemovals.clear();
        g_anchorStatus = S_OK;
        ccp::Attach<LifeCycleObject, RecordedRemoval>("KyrRelation");
    }
    // Leads from an interface handle to the spec object behind it, which is what answers
    // IsRemoved.
    static KyrSpecObject* Feature(KyrBaseUnknown* object) { return KyrSpecObject::FromComponent(object); }
    // Looks the element up again by its number, so the answer is the model's own. The lookup
    // result is dereferenced unchecked: the number must be one the model knows, and a removed
    // element must still be found, only no longer alive.
    bool Alive(const KyrLgcElement& element) { return model->GetElement(element.number)->alive; }

    // Members are initialised in the order of their declaration, so the drawing has to stand
    // before the two builders that take it. Both annotations exist before SetUp runs.
    TestDrawing drawing;
    KyrvaModel* model = nullptr;
    LgcAnnotationBuilder text{drawing, "DrwSimpleText", "Text"};
    LgcAnnotationBuilder frame{drawing, "DrwGDT", "Frame"};
};

TEST_F(LgcEditing, LeadersAreReadAtTheirPositionsOnlyOnTextsAndFrames) {
    for (LgcAnnotationBuilder* annotation : {&text, &frame}) {
        SCOPED_TRACE(annotation == &text ? "text" : "frame");
        KyrIDrwEltWithLeader_var leaders(annotation->feature.get());
        ASSERT_TRUE(leaders);
        EXPECT_EQ(0, leaders->GetNbLeader());
        // Position 1 is already outside an annotation without leaders and gives an empty handle,
        // without a check report.
        EXPECT_FALSE(leaders->GetLeader(1));
        // A braced list is evaluated from left to right, so made[0] is the first leader added.
        // With two leaders, 1 and 2 are the valid positions, and -1, 0 and 3 lie just outside on
        // either side.
        std::vector<KyrISpecObject_var> made = {annotation->AddLeader(), annotation->AddLeader()};
        EXPECT_EQ(2, leaders->GetNbLeader());
        for (int index : {-1, 0, 3}) EXPECT_FALSE(leaders->GetLeader(index)) << index;
        for (int index : {1, 2}) {
            KyrIDrwLeader_var leader = leaders->GetLeader(index);
            ASSERT_TRUE(leader) << index;
            // Positions count from 1 and the vector from 0, hence the index less one. The
            // implementations are compared because two interface handles on one object need not be
            // the same pointer.
            EXPECT_EQ(made[index - 1]->GetImpl(), leader->GetImpl());
        }
    }
    EXPECT_TRUE(Checks().empty());
}

// Each refused call is made on a text with one leader and a linked legacy element, and must leave
// exactly one report, the expected answer and the leader count unchanged.
TEST_F(LgcEditing, LeaderChangesMovesAndExplodesAreRefusedAndChangeNothing) {
    text.AddLeader();
    KyrLgcElement& element = text.LinkLegacyText();
    element.visuPoints = {{1, 2}};
    KyrIDrwEltWithLeader_var leaders(text.feature.get());
    KyrIMove2D_var move(text.feature.get());
    KyrIDftEquivMatrixForExplode_var explode(text.feature.get());
    ASSERT_TRUE(move && explode);
    const KyrMathTransformation2D shift;
    // Calls without a result are wrapped with the comma operator and yield S_OK, so for them the
    // answer only says that the call returned. For the others it is the HRESULT of the call
    // itself.
    struct Refusal {
        const char* detail;
        const char* source;
        std::function<HRESULT()> call;
        HRESULT answer;
    };
    const char* const kMove = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrELgcAnnMove2D";
    const char* const kExplode = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrELgcAnnEquivMatrixForExplode";
    // Two entries share the detail "Move is not supported anymore", one from Move and one from
    // EquivMove; only the source tells them apart. GetMovable gives a list, so its entry turns an
    // empty list into S_OK.
    const Refusal refusals[] = {
        {"AddLeader is not supported anymore", kLeaderSource, [&] { return leaders->AddLeader(nullptr), S_OK; }, S_OK},
        {"AddLeader is not supported anymore", kLeaderSource,
         [&] {
             KyrIDrwLeader_var made;
             return leaders->AddLeader(1, KyrMathPoint2D(1, 1), KyrSymbolArrow, made);
         },
         E_NOTIMPL},
        {"RemoveLeader is not supported anymore", kLeaderSource, [&] { return leaders->RemoveLeader(1), S_OK; }, S_OK},
        {"RemoveLeader is not supported anymore", kLeaderSource,
         [&] { return leaders->RemoveLeader(leaders->GetLeader(1)), S_OK; }, S_OK},
        {"BeforeMove is not supported anymore", kMove, [&] { return move->BeforeMove(); }, E_FAIL},
        {"Move is not supported anymore", kMove, [&] { return move->Move(shift), S_OK; }, S_OK},
        {"AfterMove is not supported anymore", kMove, [&] { return move->AfterMove(); }, E_FAIL},
        {"GetMovable is not supported anymore", kMove, [&] { return move->GetMovable().Size() == 0 ? S_OK : E_FAIL; },
         S_OK},
        {"BeforeEquivMove is not supported anymore", kExplode, [&] { return explode->BeforeEquivMove(); }, E_FAIL},
        {"Move is not supported anymore", kExplode, [&] { return explode->EquivMove(shift); }, E_FAIL},
        {"AfterEquivMove is not supported anymore", kExplode, [&] { return explode->AfterEquivMove(); }, E_FAIL},
    };
    // Cleared after the set-up, so that an entry found at the end can only come from the refused
    // calls.
    KyrLgcState::Get().ClearJournal();
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.detail);
        // Needed in each round, since exactly one report is expected and those of the earlier
        // calls would add up.
        ClearChecks();
        EXPECT_EQ(r.answer, r.call());
        // The call that removes a leader by handle first reads it with GetLeader(1); a single
        // report means that this read stays silent.
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ((CheckReport{"", r.detail, r.source}), Checks()[0]);
        EXPECT_EQ(1, leaders->GetNbLeader());
    }
    EXPECT_TRUE(KyrLgcState::Get().journal.empty());
    EXPECT_TRUE(Alive(element));
    // The operations without use answer E_NOTIMPL silently.
    ClearChecks();
    unsigned char flag = 0;
    KyrRawColldouble deltas;
    KyrListPtrKyrMathDirection2D vectors;
    EXPECT_EQ(E_NOTIMPL, leaders->SetExtendedLeaderAnchorPointsAvailability(1));
    EXPECT_EQ(E_NOTIMPL, leaders->GetExtendedLeaderAnchorPointsAvailability(flag));
    EXPECT_EQ(E_NOTIMPL, leaders->GetAnchorDeltasAndVectors(deltas, vectors));
    EXPECT_EQ(E_NOTIMPL, leaders->IsBlankingLeaderOnBBoxActive(flag));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcEditing, AnchorPointsAreTheLegacyTextsAfterItsRepresentationIsBuiltAndDestroyed) {
    KyrIDrwEltWithLeader_var leaders(text.feature.get());
    KyrListPtrKyrMathPoint2D points;
    KyrRawCollint codes;
    // Without legacy text nothing is appended.
    leaders->GetLeaderAnchorPoints(points, codes);
    EXPECT_EQ(0, points.Size());
    // A single point has no way to say that it is missing, so the origin is the answer without a
    // legacy text.
    EXPECT_EQ(0.0, leaders->GetLeaderAnchorPoint(1).GetX());
    KyrLgcElement& element = text.LinkLegacyText();
    // Points and codes are parallel lists. The lists read are counted from 1, so points[2] is {3,
    // 4} and codes[3] is 9.
    element.visuPoints = {{1, 2}, {3, 4}, {5, 6}};
    element.visuCodes = {7, 8, 9};
    // The same two lists are passed again. The first read left the points empty, so a size of 3
    // means that each legacy point was appended once.
    leaders->GetLeaderAnchorPoints(points, codes);
    ASSERT_EQ(3, points.Size());
    ASSERT_EQ(3, codes.Size());
    EXPECT_EQ(3.0, points[2]->GetX());
    EXPECT_EQ(4.0, points[2]->GetY());
    EXPECT_EQ(9, codes[3]);
    // The list holds pointers to points, which the caller has to free; the codes are plain values.
    // This comes before the primitives are counted below.
    KyrFreePoints(points);
    // Each read builds the text's 2D representation in a session of its own and destroys it at once, then reads
    // the points in another session: nothing stays allocated, every session is closed.
    KyrLgcState& legacy = KyrLgcState::Get();
    // The baselines are taken after the list reads above, so the differences measured below belong
    // to the four single reads alone.
    const int opened = legacy.prjOpened;
    const int primitives = KyrGraphicPrimitive::LiveCount();
    struct Case {
        int index;
        KyrMathPoint2D point;
    };
    // Positions 0 and 4 lie outside the three points and give the origin; 1 and 3 are the first
    // and the last valid position.
    for (const Case& c : {Case{0, {0, 0}}, Case{1, {1, 2}}, Case{3, {5, 6}}, Case{4, {0, 0}}}) {
        SCOPED_TRACE(c.index);
        KyrMathPoint2D point = leaders->GetLeaderAnchorPoint(c.index);
        EXPECT_EQ(c.point.GetX(), point.GetX());
        EXPECT_EQ(c.point.GetY(), point.GetY());
    }
    // Two sessions for each of the four reads make 8, so the positions 0 and 4 open theirs as
    // well. The depth of 0 then shows that each one opened was closed.
    EXPECT_EQ(2 * 4, legacy.prjOpened - opened);
    EXPECT_EQ(0, legacy.prjDepth);
    EXPECT_EQ(primitives, KyrGraphicPrimitive::LiveCount());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcEditing, AnchorDeltasAreThoseOfTheLeaderAnchorsOnly) {
    KyrIDrwEltWithLeader_var leaders(text.feature.get());
    KyrRawColldouble deltas;
    // At this point nothing gives the text a leaders anchor, so the empty handle is reported and
    // the read fails.
    EXPECT_EQ(E_UNEXPECTED, leaders->GetAnchorDeltas(deltas));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kLeaderSource}), Checks()[0]);
    ccp::Attach<KyrIAnnLeadersAnchor, Anchors>("DrwSimpleText");
    // The report of the first read has to go, because the successful read must leave none and the
    // failing one after it exactly one.
    ClearChecks();
    EXPECT_EQ(S_OK, leaders->GetAnchorDeltas(deltas));
    ASSERT_EQ(2, deltas.Size());
    EXPECT_EQ(1.5, deltas[1]);
    EXPECT_EQ(-2.5, deltas[2]);
    EXPECT_TRUE(Checks().empty());
    // The same list is filled again but now comes with a failure, and the read must refuse it with
    // a report other than that for the missing interface.
    g_anchorStatus = E_FAIL;
    KyrRawColldouble none;
    EXPECT_EQ(E_UNEXPECTED, leaders->GetAnchorDeltas(none));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kLeaderSource}), Checks()[0]);
}

// The build is called once through the KyrIBuild handle and once on the spec object, for a text
// and for a frame.
TEST_F(LgcEditing, TheBuildDoesNothingThroughBothInterfaces) {
    for (LgcAnnotationBuilder* annotation : {&text, &frame}) {
        KyrIBuild_var build(annotation->feature.get());
        ASSERT_TRUE(build);
        EXPECT_EQ(S_OK, build->Build());
        EXPECT_EQ(S_OK, annotation->feature->Build());
    }
    EXPECT_TRUE(Checks().empty());
}

class LgcRemoval : public LgcEditing {
protected:
    // A text of two sub-texts, the second with a formula, and a frame, each with a legacy text and a subscriber.
    void SetUp() override {
        // Goes first: it makes the model current, empties the record of removals and attaches the
        // recorder to the formulas.
        LgcEditing::SetUp();
        text.AddSubText("A");
        // Only the second sub-text gets a formula, so a complete removal of the text records
        // exactly one mode.
        formula = text.AddFormula(text.AddSubText("B"));
        textElement = &text.LinkLegacyText();
        frameElement = &frame.LinkLegacyText();
    }
    // Not part of SetUp, because a removal without a subscriber is a case of its own. The double
    // is attached to a late type, so it serves every annotation of that type.
    void Subscribe(const char* lateType) { ccp::Attach<KyrIDrwSubscriber, ccp::Subscriber>(lateType); }
    // A missing double gives 99, a count that no test expects, so it cannot pass for 0 (untouched)
    // or -1 (unsubscribed once).
    int Subscriptions(KyrBaseUnknown* feature) {
        ccp::Subscriber* subscriber = ccp::Double<KyrIDrwSubscriber, ccp::Subscriber>(feature);
        return subscriber ? subscriber->subscriptions : 99;
    }

    KyrISpecObject_var formula;
    KyrLgcElement* textElement = nullptr;
    KyrLgcElement* frameElement = nullptr;
};

TEST_F(LgcRemoval, ARemovalTakesTheLegacyElementTheFormulasAndTheSubscriptionsWithTheText) {
    Subscribe("DrwSimpleText");
    // Taken before the removal, to be compared afterwards with the object announced as deleted.
    KyrBaseUnknown* removed = text.feature->GetImpl();
    int validations = model->ValidationCount();
    text.feature->remove(0);
    EXPECT_TRUE(Feature(text.feature)->IsRemoved());
    EXPECT_FALSE(Alive(*textElement));
    EXPECT_EQ(validations + 1, model->ValidationCount());
    // One mode for two sub-texts: the one without formula adds nothing, and the formula is removed
    // with the mode given to the text, 0.
    EXPECT_EQ(std::vector<int>{0}, g_formulaRemovals);
    EXPECT_TRUE(Feature(formula)->IsRemoved());
    EXPECT_EQ(-1, Subscriptions(text.feature));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{removed}, KyrDibVisuEventsToolbox::Deleted());
    EXPECT_TRUE(Checks().empty());
}

// Mode 1 removes the feature alone: the legacy element, the formula and the subscription stay as
// they were, and no deletion is announced.
TEST_F(LgcRemoval, ModeOneIsTheHostRemovalOnly) {
    Subscribe("DrwSimpleText");
    text.feature->remove(1);
    EXPECT_TRUE(Feature(text.feature)->IsRemoved());
    EXPECT_TRUE(Alive(*textElement));
    EXPECT_TRUE(g_formulaRemovals.empty());
    EXPECT_FALSE(Feature(formula)->IsRemoved());
    EXPECT_EQ(0, Subscriptions(text.feature));
    EXPECT_TRUE(KyrDibVisuEventsToolbox::Deleted().empty());
}

TEST_F(LgcRemoval, AFrameHasNoSubTextStepAndStillLosesItsLegacyElement) {
    Subscribe("DrwGDT");
    frame.feature->remove(0);
    EXPECT_TRUE(Feature(frame.feature)->IsRemoved());
    EXPECT_FALSE(Alive(*frameElement));
    // The text stands beside the frame in the same drawing, with its own legacy element and a
    // formula; neither may be touched by the frame's removal.
    EXPECT_TRUE(Alive(*textElement));
    EXPECT_TRUE(g_formulaRemovals.empty());
    EXPECT_EQ(-1, Subscriptions(frame.feature));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcRemoval, ARemovalThatCannotBeCompletedDestroysNothing) {
    // Without subscriber, and (for a text) without sub-text list: one report, the annotation stays whole.
    LgcAnnotationBuilder bare{drawing, "DrwSimpleText", "Bare"};
    KyrLgcElement& bareElement = bare.LinkLegacyText();
    struct Case {
        const char* name;
        LgcAnnotationBuilder* annotation;
        KyrLgcElement* element;
        bool subscribed;
    };
    // The order matters: the last case attaches a subscriber to DrwSimpleText, which is also the
    // type of the first text, so the cases without subscriber have to run before it.
    for (const Case& c : {Case{"text without subscriber", &text, textElement, false},
                          Case{"frame without subscriber", &frame, frameElement, false},
                          Case{"text without sub-text list", &bare, &bareElement, true}}) {
        SCOPED_TRACE(c.name);
        if (c.subscribed) Subscribe("DrwSimpleText");
        ClearChecks();
        int validations = model->ValidationCount();
        c.annotation->feature->remove(0);
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kRemovalSource}), Checks()[0]);
        EXPECT_FALSE(Feature(c.annotation->feature)->IsRemoved());
        EXPECT_TRUE(Alive(*c.element));
        // An unchanged count shows that the model was not validated, as it is once when a removal
        // succeeds.
        EXPECT_EQ(validations, model->ValidationCount());
        // The link from the annotation to its legacy object must still be readable, not only the
        // element still alive.
        KyrILinkableObject_var linked;
        EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::GetLgcObject(
                            KyrIDrwAnnotationComponent_var(c.annotation->feature.get()), linked));
        EXPECT_TRUE(g_formulaRemovals.empty());
        EXPECT_FALSE(Feature(formula)->IsRemoved());
        EXPECT_TRUE(KyrDibVisuEventsToolbox::Deleted().empty());
    }
}
