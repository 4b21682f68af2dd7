// Legacy balloons, datum features and datum targets: their types, the scoring they never have, the upper and
// lower texts of a datum target from its first two sub-texts, its diameter flag, and their refused changes.
#include <functional>

#include "KyrDrwAnnotationStandIn.h"
#include "KyrIDftElementWithLeader.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwBalloon.h"
#include "KyrIDrwDatumFeature.h"
#include "KyrIDrwDatumTarget.h"
#include "KyrTextFactory.h"
#include "LgcTextFixture.h"

namespace {
// Checks three kinds of legacy text features through their interfaces, on features made in a test
// drawing whose attributes, sub-texts and leaders are filled in directly. Reads are compared with
// what was stored; changes of the texts must be refused with a report and alter nothing. Leaders,
// in contrast, can be added, slid and removed on a datum target, and their numbering from 1
// follows each removal. The last test adds a coordinate dimension and reads all four kinds through
// the common simple text interface.
const char* const kSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwBalloon";
}

class LgcBalloonDatum : public LgcTextFixture {};

TEST_F(LgcBalloonDatum, TypesAndScoringOfEachKind) {
    struct Case {
        const char* lateType;
        const char* type;
        int scoring;
    };
    // Only the balloon answers the scoring stored in its attribute; the two datum kinds answer 0
    // although the same 5 is stored on them.
    const Case cases[] = {
        {"DrwBalloon", "AnnBalloon", 5}, {"DrwDatumFeature", "AnnDatumFeature", 0}, {"DrwDatumTarget", "AnnDatumTarget", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateType);
        KyrISpecObject_var feature = drawing.MakeFeature(c.lateType, c.lateType);
        SetInteger(feature, "DrwSimpleTextGlobalTextScoring", 5);
        KyrIDrwAnnotationComponent_var component(feature.get());
        ASSERT_TRUE(component);
        EXPECT_EQ(c.type, std::string(component->GetType().CastToCharPtr()));
        KyrIDrwSimpleText_var text;
        // Each kind is reached through its own interface and then held as a simple text, so the
        // scoring read below is the answer of that interface.
        if (std::string(c.lateType) == "DrwBalloon") text = KyrIDrwBalloon_var(feature.get());
        if (std::string(c.lateType) == "DrwDatumFeature") text = KyrIDrwDatumFeature_var(feature.get());
        if (std::string(c.lateType) == "DrwDatumTarget") text = KyrIDrwDatumTarget_var(feature.get());
        ASSERT_TRUE(text);
        EXPECT_EQ(c.scoring, text->GetGlobalTextScoring());
    }
}

TEST_F(LgcBalloonDatum, ADatumTargetReadsItsTextsFromItsFirstTwoSubTexts) {
    KyrISpecObject_var feature = drawing.MakeFeature("DrwDatumTarget", "Target");
    KyrIDrwDatumTarget_var target(feature.get());
    // Without sub-texts both texts are empty, and no report is made, as the last check of this
    // test confirms.
    EXPECT_TRUE(target->GetUpText().IsEmpty());
    EXPECT_TRUE(target->GetLowText().IsEmpty());
    AddSubText(feature, "<DIAMETER>8");
    // The tag is read back as the diameter sign, written here as its three UTF-8 bytes. The
    // literal is split because a hexadecimal escape takes every hex digit that follows and would
    // swallow the 8.
    EXPECT_EQ("\xE2\x8C\x80" "8", target->GetUpText().str());
    EXPECT_TRUE(target->GetLowText().IsEmpty());
    AddSubText(feature, "A1");
    AddSubText(feature, "ignored");
    EXPECT_EQ("\xE2\x8C\x80" "8", target->GetUpText().str());
    // The same interface pointer sees sub-texts added after it was obtained: the second becomes
    // the lower text, and the third changes neither.
    EXPECT_EQ("A1", target->GetLowText().str());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcBalloonDatum, ADatumTargetTellsWhetherItIsADiameter) {
    KyrISpecObject_var feature = drawing.MakeFeature("DrwDatumTarget", "Target");
    KyrIDrwDatumTarget_var target(feature.get());
    // A feature whose flag was never set answers 0.
    EXPECT_EQ(0, target->GetDiameter());
    SetInteger(feature, "DrwDatumTargetHasDiameter", 1);
    EXPECT_EQ(1, target->GetDiameter());
}

TEST_F(LgcBalloonDatum, EveryChangeOfTheirTextsIsRefused) {
    KyrISpecObject_var balloon = drawing.MakeFeature("DrwBalloon", "Balloon");
    KyrISpecObject_var datum = drawing.MakeFeature("DrwDatumFeature", "Datum");
    KyrISpecObject_var target = drawing.MakeFeature("DrwDatumTarget", "Target");
    // One sub-text each, so a refused change would show either in the text "A" or in the list size
    // of 1.
    for (KyrISpecObject* feature : {balloon.get(), datum.get(), target.get()}) AddSubText(feature, "A");
    // Set to 1 because the refused call below asks for 0; with the flag at 0 a change that went
    // through would not be noticed.
    SetInteger(target, "DrwDatumTargetHasDiameter", 1);
    struct Refusal {
        const char* detail;
        std::function<void()> call;
    };
    // The calls are only stored here and run one by one in the loop. They capture the features by
    // reference, which holds as long as these variables outlive the table.
    const Refusal refusals[] = {
        {"SetText on DrwBalloon is not supported anymore", [&] { KyrIDrwBalloon_var(balloon.get())->SetText("B"); }},
        {"SetText on DrwDatumFeature is not supported anymore",
         [&] { KyrIDrwDatumFeature_var(datum.get())->SetText("B"); }},
        {"SetUpText on DrwDatumTarget is not supported anymore",
         [&] { KyrIDrwDatumTarget_var(target.get())->SetUpText("B"); }},
        {"SetLowText on DrwDatumTarget is not supported anymore",
         [&] { KyrIDrwDatumTarget_var(target.get())->SetLowText("B"); }},
        {"SetDiameter on DrwDatumTarget is not supported anymore",
         [&] { KyrIDrwDatumTarget_var(target.get())->SetDiameter(0); }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.detail);
        // Cleared for each refusal, so the report checked after the call belongs to it and not to
        // the one before.
        ClearChecks();
        r.call();
        ExpectRefused(r.detail, kSource);
        // After each refusal all three features are checked, not only the one addressed, so a
        // change landing on another feature is found too.
        EXPECT_EQ("A", KyrIDrwBalloon_var(balloon.get())->GetSubText(1)->GetText(0).str());
        EXPECT_EQ("A", KyrIDrwDatumFeature_var(datum.get())->GetSubText(1)->GetText(0).str());
        EXPECT_EQ("A", KyrIDrwDatumTarget_var(target.get())->GetUpText().str());
        EXPECT_EQ(1, KyrIDrwDatumTarget_var(target.get())->GetDiameter());
        EXPECT_EQ(1, KyrIDrwBalloon_var(balloon.get())->GetSubTextList()->GetListSize());
        EXPECT_EQ(1, KyrIDrwDatumFeature_var(datum.get())->GetSubTextList()->GetListSize());
    }
}

namespace {
// A leader of the drawing starting at that point.
KyrIDrwLeader_var LeaderFrom(TestDrawing& drawing, double x, double y) {
    // Done before the factory call, so that the leader made below already finds its behavior
    // attached to the type.
    KyrDrwAnnotationStandIn::Attach("DrwLeader", KyrStandInLeader);
    KyrListPtrKyrMathPoint2D points;
    points.Append(new KyrMathPoint2D(x, y));
    // A second point 10 further in both directions gives the leader a length; the tests read back
    // only the first one, as the anchor.
    points.Append(new KyrMathPoint2D(x + 10, y + 10));
    // The factory frees the points.
    return KyrTextFactory::CreateLeader(0, points, 0, drawing.container);
}
}  // namespace

TEST_F(LgcBalloonDatum, ADatumTargetKeepsItsLeadersWithTheirAnchors) {
    KyrISpecObject_var feature = drawing.MakeFeature("DrwDatumTarget", "Target");
    KyrIDftElementWithLeader_var element(feature.get());
    ASSERT_TRUE(element);
    EXPECT_EQ(0, element->GetNbLeader());
    ASSERT_EQ(S_OK, element->AddLeader(LeaderFrom(drawing, 1, 2)));
    ASSERT_EQ(S_OK, element->AddLeader(LeaderFrom(drawing, 3, 4)));
    // The interface is asked of the feature anew and still counts both leaders, so they are kept
    // with the feature and not with one interface variable.
    EXPECT_EQ(2, KyrIDftElementWithLeader_var(feature.get())->GetNbLeader());
    KyrListPtrKyrMathPoint2D points;
    EXPECT_EQ(S_OK, element->GetAnchorPoints(points));
    ASSERT_EQ(2, points.Size());
    EXPECT_EQ(KyrMathPoint2D(1, 2), *points[1]);
    EXPECT_EQ(KyrMathPoint2D(3, 4), *points[2]);
    // The list receives points that belong to the caller, who has to free them.
    KyrFreePoints(points);
    // Anchors are numbered from 1: 0 and beyond the leaders answer nothing and leave the point.
    for (int i : {0, 3, -1}) {
        // With two leaders the valid numbers are 1 and 2, so 0, 3 and -1 fall outside. The 7s and
        // the 5 are marks that a refused call must not overwrite.
        KyrMathPoint2D point(7, 7);
        EXPECT_EQ(E_INVALIDARG, element->GetAnchorPoint(i, point)) << i;
        EXPECT_EQ(KyrMathPoint2D(7, 7), point);
        double delta = 5;
        EXPECT_EQ(E_INVALIDARG, element->GetAnchorDelta(i, delta));
        EXPECT_EQ(5, delta);
        EXPECT_FALSE(element->GetLeader(i));
    }
    KyrMathPoint2D point;
    EXPECT_EQ(S_OK, element->GetAnchorPoint(2, point));
    EXPECT_EQ(KyrMathPoint2D(3, 4), point);
    EXPECT_EQ(S_OK, element->SetAnchorDelta(2, 1.5));
    // Sliding adds to the delta already set: 1.5 + 0.5 = 2.0. The first leader keeps its 0.0.
    EXPECT_EQ(S_OK, element->SlideAlongLeader(2, 0.5));
    double delta = 0;
    EXPECT_EQ(S_OK, element->GetAnchorDelta(2, delta));
    EXPECT_EQ(2.0, delta);
    EXPECT_EQ(S_OK, element->GetAnchorDelta(1, delta));
    EXPECT_EQ(0.0, delta);
    // The leaders behind a removed one move up: the former second is now number 1 and brings its
    // delta of 2.0 along.
    EXPECT_EQ(S_OK, element->RemoveLeader(1));
    EXPECT_EQ(1, element->GetNbLeader());
    EXPECT_EQ(S_OK, element->GetAnchorDelta(1, delta));
    EXPECT_EQ(2.0, delta);
}

TEST_F(LgcBalloonDatum, ADatumTargetHasNoAnchorSnappingButTheOtherSettings) {
    KyrISpecObject_var feature = drawing.MakeFeature("DrwDatumTarget", "Target");
    KyrIDftElementWithLeader_var element(feature.get());
    // Starts true so that the refused read below can be seen to leave it alone.
    bool snapping = true;
    EXPECT_EQ(E_NOTIMPL, element->SetAnchorPointsSnapping(true));
    EXPECT_EQ(E_NOTIMPL, element->GetAnchorPointsSnapping(snapping));
    EXPECT_TRUE(snapping);
    unsigned char available = 0;
    EXPECT_EQ(S_OK, element->SetExtendedLeaderAnchorPointsAvailability(1));
    EXPECT_EQ(S_OK, element->GetExtendedLeaderAnchorPointsAvailability(available));
    EXPECT_EQ(1, available);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcBalloonDatum, EachTextWithARoleAnswersTheSimpleTextInterfaceThroughItsOwn) {
    for (const char* lateType : {"DrwBalloon", "DrwDatumFeature", "DrwDatumTarget", "DrwCoordDimension"}) {
        SCOPED_TRACE(lateType);
        KyrISpecObject_var feature = drawing.MakeFeature(lateType, lateType);
        SetInteger(feature, "DrwSimpleTextJustification", 2);
        // Asked directly of the feature, not through the interface of its kind as in the first
        // test; the justification stored must come back all the same.
        KyrIDrwSimpleText_var text(feature.get());
        ASSERT_TRUE(text);
        EXPECT_EQ(2, text->GetJustification());
    }
}
