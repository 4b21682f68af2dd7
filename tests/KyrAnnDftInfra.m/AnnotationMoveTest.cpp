// The move base of drafting annotations: translation, rotation, mirrors and scales of the 2D move and of the
// explode of a ditto, the detachment from and re-attachment to the associated geometry, and the leaders.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrAnnModelToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnotation.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwConnector.h"
#include "KyrDrwMarkupableElement.h"
#include "KyrError.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIMove2D.h"
#include "KyrMathConstants.h"
#include "KyrPathObject.h"
#include "KyrSysLog.h"
#include "AnnotationTest.h"

namespace {
// The source name that the move base reports its checks under; ChecksFrom counts only reports that
// carry it.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnotationMove";

KyrMathTransformation2D Coef(double a11, double a12, double a21, double a22, double tx, double ty) {
    return TestTransformation(a11, a12, a21, a22, tx, ty);
}

// A counter-clockwise turn about the origin followed by the shift. By 90 degrees it takes (1, 0)
// to (0, 1) before tx and ty are added.
KyrMathTransformation2D Turn(double radians, double tx = 0.0, double ty = 0.0) {
    return Coef(std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), tx, ty);
}

// The Move and Rotate calls recorded on the annotation, in order.
std::vector<KyrDrwAnnotationCall> Motions(KyrBaseUnknown* feature) {
    // The annotation may record calls of other kinds as well; dropping them lets a test count and
    // index the motions alone.
    std::vector<KyrDrwAnnotationCall> motions;
    for (auto& call : KyrDrwAnnotation::Calls(feature))
        if (call.operation == "Move" || call.operation == "Rotate") motions.push_back(call);
    return motions;
}
}  // namespace

class AnnotationMoveTest : public AnnotationTest {
protected:
    KyrISpecObject_var Text(double x, double y, int interfaces = TestAnnotations::kAnnotation) {
        return annotations->Make("DrwText", interfaces, x, y);
    }
    // Runs the whole move in its required order. A failed ASSERT leaves only this helper, so the
    // calling test goes on with its own expectations.
    static void Move2D(KyrBaseUnknown* feature, const KyrMathTransformation2D& t) {
        KyrIMove2D_var move(feature);
        ASSERT_TRUE(move != nullptr);
        EXPECT_EQ(S_OK, move->BeforeMove());
        move->Move(t);
        EXPECT_EQ(S_OK, move->AfterMove());
    }
    // The explode counterpart of Move2D. Unlike Move, EquivMove returns a result, which is checked
    // here.
    static void Explode(KyrBaseUnknown* feature, const KyrMathTransformation2D& t) {
        KyrIDftEquivMatrixForExplode_var explode(feature);
        ASSERT_TRUE(explode != nullptr);
        EXPECT_EQ(S_OK, explode->BeforeEquivMove());
        EXPECT_EQ(S_OK, explode->EquivMove(t));
        EXPECT_EQ(S_OK, explode->AfterEquivMove());
    }
    // An associative position of the annotation on the element.
    static KyrSmartPtr<KyrDrwAssociativePosition> Associate(KyrBaseUnknown* feature, KyrBaseUnknown* element,
                                                            KyrAssProjectingMode mode, double value = 0.0) {
        // The caller gets the very object that was set on the annotation, so a test can see later
        // whether the move removed it or changed its value.
        auto position = KyrAdopt(new KyrDrwAssociativePosition(element, KyrAssPositioningFollow, mode, value));
        KyrIDrwAnnotation_var annotation(feature);
        EXPECT_EQ(S_OK, annotation->SetAssociativePosition(
                            KyrIDrwAssociativePosition_var(static_cast<KyrIDrwAssociativePosition*>(position.get()))));
        return position;
    }
    // Null when the annotation has no associative position, which is how a detached annotation is
    // recognised.
    static KyrIDrwAssociativePosition_var PositionOf(KyrBaseUnknown* feature) {
        KyrIDrwAnnotation_var annotation(feature);
        KyrIDrwAssociativePosition_var position;
        annotation->GetAssociativePosition(position);
        return position;
    }
    static void ExpectAt(KyrBaseUnknown* feature, double x, double y) {
        double px = 0.0, py = 0.0;
        KyrIDrwAnnotation_var(feature)->GetPosition(px, py);
        EXPECT_NEAR(x, px, 1e-9);
        EXPECT_NEAR(y, py, 1e-9);
    }
    int ChecksFrom(const char* kind) const {
        int count = 0;
        // Reports from other sources or of another kind are left out, so a count of 0 here does
        // not mean that there were no checks.
        for (auto& check : Checks())
            if (check.source == kSource && check.kind == kind) ++count;
        return count;
    }
};

struct MoveCase {
    const char* name;
    KyrMathTransformation2D t;
    bool explode;
    // Decides whether an explode turns the annotation: with a quarter turn, reference 0 gives only
    // the translation and reference 1 also the rotation by 90. A plain move turns it with
    // reference 0 as well.
    int orientationReference;
    // Chooses a DftBalloon with the private text interface instead of a DrwText. Its scale is then
    // recorded in the applied list, and its font size stays at 3.5.
    bool privateText;
    // Expected motions: the translation, and the rotation in degrees (0: none).
    double dx, dy, rotation;
    // Expected font size (plain text, from 3.5) and scales applied (private text).
    double fontSize;
    // Pairs of text property and factor. A factor of 1.0 is recorded too, as the exploded
    // translation shows.
    std::vector<std::pair<int, double>> applied;
};

TEST_F(AnnotationMoveTest, MovesAndExplodesFollowTheTransformation) {
    // Two angles just on either side of the limit for a rotation. The smaller one still moves the
    // annotation along the arc, but no Rotate follows.
    const double below = 0.999 * 1000 * GetDibTolerance(4), above = 1.001 * 1000 * GetDibTolerance(4);
    // Each annotation starts at (1, 0), so the expected translation is the image of that point
    // minus (1, 0). The scale by 2 gives (2, 0) and thus (1, 0), the mirror about y gives (-1, 0)
    // and thus (-2, 0), and the exploded quarter turn gives (0, 1) and thus (-1, 1).
    const std::vector<MoveCase> cases = {
        {"translation", Coef(1, 0, 0, 1, 4, -2), false, 0, false, 4, -2, 0, 3.5, {}},
        {"translation exploded", Coef(1, 0, 0, 1, 4, -2), true, 1, true, 4, -2, 0, 3.5, {{7, 1.0}}},
        // (1, 0) turned by 90 degrees and shifted by (10, 0) lands on (10, 1).
        {"quarter turn", Turn(KyrPIBY2, 10, 0), false, 0, false, 9, 1, 90, 3.5, {}},
        {"below the angle threshold", Turn(below), false, 0, false, std::cos(below) - 1, std::sin(below), 0, 3.5, {}},
        {"above the angle threshold",
         Turn(above),
         false,
         0,
         false,
         std::cos(above) - 1,
         std::sin(above),
         above * KyrRadianToDegree,
         3.5,
         {}},
        // A mirror about the x axis takes (1, 0) to itself and turns by the angle of (-1, 0).
        {"mirror", Coef(1, 0, 0, -1, 0, 0), false, 0, false, 0, 0, 180, 3.5, {}},
        {"mirror about y", Coef(-1, 0, 0, 1, 0, 0), false, 0, false, -2, 0, 0, 3.5, {}},
        {"scale 2", Coef(2, 0, 0, 2, 0, 0), false, 0, false, 1, 0, 0, 7.0, {}},
        {"scale 2 private text", Coef(2, 0, 0, 2, 0, 0), false, 0, true, 1, 0, 0, 3.5, {{7, 2.0}}},
        {"exploded, orientation reference 0", Turn(KyrPIBY2), true, 0, false, -1, 1, 0, 3.5, {}},
        {"exploded, orientation reference 1", Turn(KyrPIBY2), true, 1, false, -1, 1, 90, 3.5, {}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        int interfaces = TestAnnotations::kAnnotation | (c.privateText ? KyrStandInPrivateText : 0);
        KyrISpecObject_var text = annotations->Make(c.privateText ? "DftBalloon" : "DrwText", interfaces, 1, 0);
        ASSERT_TRUE(text != nullptr);
        // With scale mode 1 the texts follow the scale in an explode too; mode 0 would leave the
        // text size alone there.
        TestAnnotations::Of(text).scaleMode = 1;
        KyrIDrwAnnotation_var(text.get())->SetOrientationReference(c.orientationReference);
        if (c.explode)
            Explode(text, c.t);
        else
            Move2D(text, c.t);
        auto motions = Motions(text);
        // The motions are read by index below, so an empty list has to end the test here.
        ASSERT_FALSE(motions.empty());
        // The translation is recorded before the rotation. It is there even when it is zero, as
        // for the mirror about x.
        EXPECT_EQ("Move", motions[0].operation);
        EXPECT_NEAR(c.dx, motions[0].a, 1e-9);
        EXPECT_NEAR(c.dy, motions[0].b, 1e-9);
        if (c.rotation != 0) {
            ASSERT_EQ(2u, motions.size());
            EXPECT_EQ("Rotate", motions[1].operation);
            EXPECT_NEAR(c.rotation, motions[1].a, 1e-9);
        } else {
            EXPECT_EQ(1u, motions.size());
        }
        EXPECT_DOUBLE_EQ(c.fontSize, TestAnnotations::Of(text).fontSize);
        EXPECT_EQ(c.applied, TestAnnotations::Of(text).appliedScales);
        // One refresh per move or explode, however many of translation, rotation and scale were
        // applied.
        EXPECT_EQ(1, TestAnnotations::Of(text).refreshes);
    }
    // The checks are not cleared between the cases, so this covers the whole table.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationMoveTest, ScalingReachesLineSpacingAndWrappingWidth) {
    KyrISpecObject_var text = Text(0, 0);
    auto& record = TestAnnotations::Of(text);
    record.lineSpacing = 1.5;
    // The wrapping width is scaled only when this is set; the second text below leaves it out and
    // keeps its 40.
    record.wrapped = 1;
    record.wrappingWidth = 40;
    // The factor 3 reaches the three sizes alike: 3.5 to 10.5, 1.5 to 4.5 and 40 to 120.
    Move2D(text, Coef(3, 0, 0, 3, 0, 0));
    EXPECT_DOUBLE_EQ(10.5, record.fontSize);
    EXPECT_DOUBLE_EQ(4.5, record.lineSpacing);
    EXPECT_DOUBLE_EQ(120, record.wrappingWidth);
    // Unwrapped text keeps its width; a line spacing that cannot be read is left alone.
    KyrISpecObject_var other = Text(0, 0);
    auto& second = TestAnnotations::Of(other);
    second.wrappingWidth = 40;
    second.lineSpacingStatus = E_FAIL;
    Move2D(other, Coef(3, 0, 0, 3, 0, 0));
    EXPECT_DOUBLE_EQ(40, second.wrappingWidth);
    EXPECT_DOUBLE_EQ(1.0, second.lineSpacing);
    // A line spacing that cannot be read is skipped silently, so the failing status must leave no
    // check behind.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationMoveTest, AMirrorOfAnAssociatedAnnotationOnlyNegatesItsValue) {
    // A roughness symbol keeps its associative position over the move.
    KyrISpecObject_var rough = annotations->Make("DftRough", TestAnnotations::kAnnotation, 2, 3);
    auto element = KyrAdopt(new KyrDrwMarkupableElement(0, 0));
    auto position = Associate(rough, element, KyrAssProjectingNone, 4.0);
    // The shift by (5, 5) is added to show that it is ignored: the value goes from 4 to -4 and no
    // motion is recorded.
    Move2D(rough, Coef(1, 0, 0, -1, 5, 5));
    EXPECT_DOUBLE_EQ(-4.0, position->GetValue());
    EXPECT_TRUE(Motions(rough).empty());
    EXPECT_FALSE(position->IsRemoved());
}

TEST_F(AnnotationMoveTest, AnAssociatedAnnotationIsDetachedForTheMoveAndAttachedAgain) {
    KyrISpecObject_var text = Text(1, 1);
    auto element = KyrAdopt(new KyrDrwMarkupableElement(0, 0));
    // The value 2.5 is chosen to differ from 0, because the association found after the move
    // starts again with value 0.
    auto position = Associate(text, element, KyrAssProjectingOnElement, 2.5);
    position->SetSetting(7);
    KyrIMove2D_var move(text.get());
    EXPECT_EQ(S_OK, move->BeforeMove());
    // The detachment has to come first: while it is associated, an annotation is not translated by
    // Move.
    EXPECT_TRUE(position->IsRemoved());
    EXPECT_TRUE(PositionOf(text) == nullptr);
    move->Move(Coef(1, 0, 0, 1, 3, 4));
    // (1, 1) shifted by (3, 4), read before AfterMove so that the new association has no part in
    // it.
    ExpectAt(text, 4, 5);
    EXPECT_EQ(S_OK, move->AfterMove());
    KyrIDrwAssociativePosition_var again = PositionOf(text);
    // The element, both modes and the setting are carried over to the new association; the value
    // is not.
    ASSERT_TRUE(again != nullptr);
    KyrBaseUnknown_var first, second;
    again->GetReferences(first, second);
    EXPECT_TRUE(KyrOmxAreCOMEqual(first, element));
    EXPECT_EQ(KyrAssProjectingOnElement, again->GetProjectingMode());
    EXPECT_EQ(KyrAssPositioningFollow, again->GetPositioningBehavior());
    EXPECT_EQ(7, again->GetSetting());
    EXPECT_DOUBLE_EQ(0.0, again->GetValue());
}

TEST_F(AnnotationMoveTest, LocalModeIsPlacedBackFromItsReferenceAndForgottenByTheNextMove) {
    KyrISpecObject_var text = Text(1, 1);
    auto element = KyrAdopt(new KyrDrwMarkupableElement(10, 20));
    auto position = Associate(text, element, KyrAssProjectingLocal);
    // The offset from the element's point, which gives the place expected after the move: (10, 20)
    // + (1, 2) = (11, 22).
    position->SetLocal(1, 2);
    KyrIMove2D_var move(text.get());
    // E_FAIL is the expected answer here and not an abort: the caller goes on with Move, which
    // does nothing, and AfterMove then places the text.
    EXPECT_EQ(E_FAIL, move->BeforeMove());
    move->Move(Coef(1, 0, 0, 1, 3, 4));
    EXPECT_TRUE(Motions(text).empty());
    EXPECT_EQ(S_OK, move->AfterMove());
    ExpectAt(text, 11, 22);
    // The place is computed once from the element, and the change is announced by a single Modify
    // for the text.
    EXPECT_EQ(1, element->Computations());
    auto modified = KyrAnnModelToolbox::DispatchedFor("Modify");
    ASSERT_EQ(1u, modified.size());
    EXPECT_EQ(text->GetImpl(), modified[0]);

    // Once the association is gone, the next move is a plain one.
    KyrIDrwAnnotation_var(text.get())->RemoveAssociativePosition();
    Move2D(text, Coef(1, 0, 0, 1, 3, 4));
    // Translated from where the association left it: (11, 22) + (3, 4) = (14, 26). A state kept
    // from the earlier move would have suppressed this.
    ExpectAt(text, 14, 26);
}

TEST_F(AnnotationMoveTest, OnlyAConnectorOfType4LeadsToItsPathObject) {
    auto path = KyrAdopt(new KyrPathObject);
    for (int type : {4, 3}) {
        SCOPED_TRACE(type);
        KyrISpecObject_var text = Text(1, 1);
        auto connector = KyrAdopt(new KyrDrwConnector(type));
        // Both connectors hold the same path object, so the connector type alone makes the
        // difference between the two rounds.
        connector->AppendElement(static_cast<KyrIPathObject*>(path.get()));
        auto position = Associate(text, static_cast<KyrIDrwConnector*>(connector.get()), KyrAssProjectingLocal);
        KyrIMove2D_var move(text.get());
        // Kept for later because the expected answer depends on the type: E_FAIL for 4, S_OK for
        // 3.
        HRESULT before = move->BeforeMove();
        move->Move(Coef(1, 0, 0, 1, 3, 4));
        EXPECT_EQ(S_OK, move->AfterMove());
        KyrIDrwAssociativePosition_var after = PositionOf(text);
        ASSERT_TRUE(after != nullptr);
        KyrBaseUnknown_var first, second;
        after->GetReferences(first, second);
        if (type == 4) {
            // The path object is the element: the connector's association is replaced by one on it.
            EXPECT_EQ(E_FAIL, before);
            EXPECT_TRUE(position->IsRemoved());
            EXPECT_TRUE(KyrOmxAreCOMEqual(first, static_cast<KyrIPathObject*>(path.get())));
        } else {
            // No element: the association stays as it is and the annotation follows it.
            EXPECT_EQ(S_OK, before);
            EXPECT_FALSE(position->IsRemoved());
            EXPECT_TRUE(KyrOmxAreCOMEqual(first, static_cast<KyrIDrwConnector*>(connector.get())));
        }
        // In both rounds the text stays associated and in local mode, so the translation by (3, 4)
        // is not applied.
        EXPECT_TRUE(Motions(text).empty());
    }
}

TEST_F(AnnotationMoveTest, ASecondBeforeMoveIsLoggedAndProceeds) {
    KyrISpecObject_var text = Text(0, 0);
    KyrIMove2D_var move(text.get());
    EXPECT_EQ(S_OK, move->BeforeMove());
    // The repeated call still answers S_OK; the only trace is one Abend record in the system log.
    EXPECT_EQ(S_OK, move->BeforeMove());
    const auto& logs = KyrSysLogRecords();
    ASSERT_EQ(1u, logs.size());
    EXPECT_EQ(KyrLogRecord::Abend, logs[0].kind);
    EXPECT_EQ("KyrDrwDimMove2D::BeforeMove() : Already In Move.", logs[0].text);
    EXPECT_EQ(S_OK, move->AfterMove());
    // A single AfterMove ends the move in spite of the two starts, and it leaves the list of
    // movables empty.
    EXPECT_EQ(0u, move->GetMovable().Size());
}

TEST_F(AnnotationMoveTest, AHostErrorOfThePropertiesRefreshPassesOn) {
    KyrISpecObject_var text = Text(0, 0);
    TestAnnotations::Of(text).refreshRaises = true;
    KyrIMove2D_var move(text.get());
    move->BeforeMove();
    bool raised = false;
    // The error is thrown as a pointer, so the handler that catches it also has to release it.
    try {
        move->Move(Coef(1, 0, 0, 1, 2, 0));
    } catch (KyrError* error) {
        raised = true;
        error->Release();
    }
    EXPECT_TRUE(raised);
    // The translation comes before the properties refresh and is not taken back when the refresh
    // raises.
    ExpectAt(text, 2, 0);
    // The exception left Move halfway, so the move that BeforeMove opened still has to be closed.
    move->AfterMove();
}

TEST_F(AnnotationMoveTest, AFailingScaleStopsBeforeThePropertiesRefresh) {
    KyrISpecObject_var text = Text(0, 0);
    TestAnnotations::Of(text).setFontSizeStatus = E_FAIL;
    // Move2D also expects S_OK from both ends of the move: the failing font size shows only in the
    // checks and in the missing refresh.
    Move2D(text, Coef(2, 0, 0, 2, 1, 0));
    // The scale about the origin leaves (0, 0) in place, so the text moves by the shift (1, 0)
    // alone, and it does so before the scale fails.
    ExpectAt(text, 1, 0);
    EXPECT_EQ(0, TestAnnotations::Of(text).refreshes);
    EXPECT_EQ(2, ChecksFrom("BOOL IS FALSE"));
}

TEST_F(AnnotationMoveTest, ACollapsingTransformationOnlyTranslates) {
    KyrISpecObject_var text = Text(1, 1);
    // This matrix sends every point to (5, 6), so the text at (1, 1) moves by (4, 5). No angle or
    // factor can be taken from it, hence one check, no Rotate and an unchanged font size.
    Move2D(text, Coef(0, 0, 0, 0, 5, 6));
    auto motions = Motions(text);
    ASSERT_EQ(1u, motions.size());
    EXPECT_EQ("Move", motions[0].operation);
    EXPECT_DOUBLE_EQ(4, motions[0].a);
    EXPECT_DOUBLE_EQ(5, motions[0].b);
    EXPECT_DOUBLE_EQ(3.5, TestAnnotations::Of(text).fontSize);
    EXPECT_EQ(1, ChecksFrom("BOOL IS FALSE"));
}

TEST_F(AnnotationMoveTest, MissingInterfacesAreReported) {
    // The object has the annotation interface only. BeforeMove is satisfied with that, but Move
    // reports a null pointer and records no motion.
    KyrISpecObject_var bare = annotations->Make("DftGDT", KyrStandInAnnotation, 1, 1);
    KyrIMove2D_var move(bare.get());
    EXPECT_EQ(S_OK, move->BeforeMove());
    move->Move(Coef(1, 0, 0, 1, 1, 0));
    EXPECT_TRUE(Motions(bare).empty());
    EXPECT_EQ(1, ChecksFrom("ON POINTER "));
    KyrIDftEquivMatrixForExplode_var explode(bare.get());
    // The explode answers S_OK even though an interface that the motion needs is absent, so its
    // result alone does not tell whether the annotation moved.
    EXPECT_EQ(S_OK, explode->EquivMove(Coef(1, 0, 0, 1, 1, 0)));
    // Without the annotation interface at all, both ends of the move answer E_UNEXPECTED.
    KyrISpecObject_var welding = annotations->Make("DrwWelding", KyrStandInProperties);
    KyrIMove2D_var weld(welding.get());
    EXPECT_EQ(E_UNEXPECTED, weld->BeforeMove());
    EXPECT_EQ(E_UNEXPECTED, weld->AfterMove());
}

TEST_F(AnnotationMoveTest, LeadersMoveFirstKeepingAnAttachedFirstPoint) {
    KyrISpecObject_var text = Text(0, 0);
    KyrISpecObject_var attached = annotations->AddLeader(text, {{0, 0}, {1, 1}, {2, 1}});
    // A head attachment fixes the leader's first point: (0, 0) stays, while (1, 1) and (2, 1) are
    // shifted by 10.
    TestAnnotations::Of(attached).head = KyrAdopt(new KyrDrwLeaderAttachmentStandIn);
    KyrISpecObject_var free = annotations->AddLeader(text, {{0, 0}, {1, 0}});
    // This leader hangs on another leader and not on the text, so it moves only if the move goes
    // down through the leaders: (5, 5) to (15, 5).
    KyrISpecObject_var sub = annotations->AddLeader(free, {{5, 5}});
    Move2D(text, Coef(1, 0, 0, 1, 10, 0));
    EXPECT_EQ((std::vector<KyrMathPoint2D>{{0, 0}, {11, 1}, {12, 1}}), TestAnnotations::Points(attached));
    EXPECT_EQ((std::vector<KyrMathPoint2D>{{10, 0}, {11, 0}}), TestAnnotations::Points(free));
    EXPECT_EQ((std::vector<KyrMathPoint2D>{{15, 5}}), TestAnnotations::Points(sub));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationMoveTest, ALeaderThatCannotCarryLeadersIsReportedAndTheOthersStillMove) {
    KyrISpecObject_var text = Text(0, 0);
    // A leader that answers no element-with-leader interface, then a null leader, then a good one.
    auto bare = KyrAdopt(new KyrDrwAnnotationStandIn);
    TestAnnotations::Of(bare).points = {{0, 0}};
    auto& leaders = TestAnnotations::Of(text).leaders;
    leaders.push_back(KyrIDrwLeader_var(static_cast<KyrIDrwLeader*>(bare.get())));
    leaders.push_back(nullptr);
    KyrISpecObject_var good = annotations->AddLeader(text, {{1, 1}});
    Move2D(text, Coef(1, 0, 0, 1, 2, 0));
    // The leader's own points still move; only the search for leaders below it is impossible.
    EXPECT_EQ((std::vector<KyrMathPoint2D>{{2, 0}}), TestAnnotations::Points(bare));
    EXPECT_EQ((std::vector<KyrMathPoint2D>{{3, 1}}), TestAnnotations::Points(good));
    // One report for the leader without the interface and one for the null entry; neither keeps
    // the leader after them from moving.
    EXPECT_EQ(2, ChecksFrom("ON POINTER "));
    // The record would otherwise still list the leaders when the local objects of this test go
    // away.
    leaders.clear();
}

TEST_F(AnnotationMoveTest, AnExplodeScalesOnlyTheAnchorDeltasOfTextsThatDoNotFollowTheScale) {
    // The view scale of 2 differs from the explode's factor 3, so the results below tell which of
    // the two was used.
    KyrDibTolerances::SetScaleOf(drawing->view, 2.0);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        KyrISpecObject_var text = Text(0, 0);
        auto& record = TestAnnotations::Of(text);
        record.scaleMode = mode;
        auto anchor = KyrAdopt(new KyrAnnLeaderAnchor(4.0));
        // The second anchor is of another class and has no delta to adjust; the scaling has to
        // pass over it.
        record.anchors = {KyrBaseUnknown_var(anchor.get()), KyrAdopt(new KyrDrwLeaderAttachmentStandIn)};
        Explode(text, Coef(3, 0, 0, 3, 0, 0));
        if (mode == 0) {
            // The delta goes from 4.0 to 2.0, in keeping with the view scale of 2 and not with the
            // factor 3. In mode 1 it is the other way round: the delta stays and the font grows to
            // 3.5 * 3 = 10.5.
            EXPECT_DOUBLE_EQ(2.0, anchor->GetDelta());
            EXPECT_DOUBLE_EQ(3.5, record.fontSize);
        } else {
            EXPECT_DOUBLE_EQ(4.0, anchor->GetDelta());
            EXPECT_DOUBLE_EQ(10.5, record.fontSize);
        }
    }
    // Texts that disagree, or a failing scale-mode query, follow the scale as well.
    for (HRESULT status : {HRESULT(0x00040202), E_FAIL}) {
        KyrISpecObject_var text = Text(0, 0);
        TestAnnotations::Of(text).scaleModeStatus = status;
        KyrIDftEquivMatrixForExplode_var explode(text.get());
        explode->EquivMove(Coef(2, 0, 0, 2, 0, 0));
        EXPECT_DOUBLE_EQ(7.0, TestAnnotations::Of(text).fontSize);
    }
    // An anchor list that cannot be read stops the explode's scaling.
    KyrISpecObject_var text = Text(0, 0);
    // The scaling is given up at the anchor list, and the properties refresh that would come after
    // it is not reached.
    TestAnnotations::Of(text).anchorListStatus = E_FAIL;
    KyrIDftEquivMatrixForExplode_var(text.get())->EquivMove(Coef(2, 0, 0, 2, 0, 0));
    EXPECT_EQ(0, TestAnnotations::Of(text).refreshes);
}
