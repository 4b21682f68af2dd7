// The value of a built distance put at a pick: by move mode the line goes first or not, the first coordinate
// (and in the free mode the second) follows the pick in the legacy element's frame, into the element and the
// value's offsets; a pick on the default place answers S_FALSE.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlacedDistanceFixture.h"
#include "KyrDftAnnotationToolBox.h"
#include "KyrEDrwAnnotationEltInView.h"
#include "KyrvaModel.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrLgcGraphicRoutines.h"
#include "KyrLgcState.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

class ValueMoveTest : public PlacedDistanceFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlacedDistanceFixture::SetUp());
        // The across coordinate is written by the element's mode.
        Current()->ints.Assign("LMODUA", {1});
        Value().along = 5.0;
        Value().across = 3.0;
        ClearChecks();
    }
    // The value data of the legacy element the dimension links now.
    KyrLgcValueData& Value() { return Current()->value; }
    // The first coordinate of a pick in the element's frame: its projection on the along direction from the
    // frame's point.
    double Along(const KyrMathPoint2D& pick) {
        return (pick.GetX() - Value().origin[0]) * Value().directions[0] +
               (pick.GetY() - Value().origin[1]) * Value().directions[1];
    }
    double DecValX() {
        double x = -1.0, y = -1.0;
        object->GetValue()->GetDecVal(x, y);
        return x;
    }
};

TEST_F(ValueMoveTest, ModeOneMovesTheFirstCoordinateOnly) {
    const KyrMathPoint2D pick(70.0, 8.0);
    EXPECT_EQ(S_OK, object->MoveValue(pick, 1, 0));
    EXPECT_DOUBLE_EQ(Along(pick), Value().along);
    EXPECT_DOUBLE_EQ(3.0, Value().across);
    EXPECT_DOUBLE_EQ(Along(pick), DecValX());
    EXPECT_TRUE(Checks().empty());
    EXPECT_GT(KyrDrwAnnotationStandIn::Of(dimension.feature.get()).notifications, 0);
}

TEST_F(ValueMoveTest, APickOnTheDefaultPlaceAnswersSFalse) {
    // Within the length tolerance of the frame's point along the line: the element keeps its first coordinate.
    const KyrMathPoint2D pick(Value().origin[0], 25.0);
    EXPECT_EQ(S_FALSE, object->MoveValue(pick, 1, 0));
    EXPECT_DOUBLE_EQ(5.0, Value().along);
}

TEST_F(ValueMoveTest, TheFreeModeMovesBothCoordinatesWithTheSideOfThePick) {
    // Across the line (0, 1): above the line positive, below negative.
    struct Case {
        KyrMathPoint2D pick;
        double across;
    };
    for (const Case& c : {Case{{70.0, 8.0}, 8.0}, Case{{30.0, -6.0}, -6.0}}) {
        ASSERT_EQ(S_OK, object->GetValue()->SetDecVal(1.0, 1.0));
        EXPECT_EQ(S_OK, object->MoveValue(c.pick, -1, 0));
        EXPECT_DOUBLE_EQ(Along(c.pick), Value().along);
        EXPECT_DOUBLE_EQ(c.across - Value().origin[1], Value().across);
    }
}

TEST_F(ValueMoveTest, LineOnlyModesLeaveTheValueOffsets) {
    for (int mode : {2, 8, 9}) {
        ASSERT_EQ(S_OK, object->GetValue()->SetDecVal(1.5, 0.0));
        EXPECT_EQ(S_OK, object->MoveValue(KyrMathPoint2D(70.0, 30.0), mode, 0)) << mode;
        EXPECT_DOUBLE_EQ(1.5, DecValX()) << mode;
        // The position went to the pick and the line was rebuilt through it.
        double a[2], b[2], c[2];
        object->GetDimensionLine()->GetPoints(a, b, c);
        EXPECT_NEAR(30.0, a[1], 1e-9) << mode;
        object->MoveValue(KyrMathPoint2D(70.0, 0.0), 2, 0);
    }
}

TEST_F(ValueMoveTest, ModeZeroMovesTheLineThenTheValue) {
    const KyrMathPoint2D pick(80.0, 12.0);
    EXPECT_EQ(S_OK, object->MoveValue(pick, 0, 0));
    double a[2], b[2], c[2];
    object->GetDimensionLine()->GetPoints(a, b, c);
    EXPECT_NEAR(12.0, a[1], 1e-9);
    EXPECT_NEAR(12.0, b[1], 1e-9);
    EXPECT_DOUBLE_EQ(Along(pick), Value().along);
}

TEST_F(ValueMoveTest, AnAngleValueOnAnArcTakesTheArcLengthToThePick) {
    SetDimType(4);
    double a[2] = {10.0, 0.0}, b[2] = {0.0, 10.0}, c[2] = {0.0, 0.0};
    object->GetDimensionLine()->SetPoints(a, b, c);
    Value().mode = 1;
    Value().origin = {10.0, 0.0};
    struct Case {
        int sense;
        KyrMathPoint2D pick;
        double degrees;
    };
    for (const Case& k : {Case{1, {0.0, 5.0}, 90.0}, Case{2, {0.0, 5.0}, -90.0}, Case{1, {-3.0, -3.0}, -135.0}}) {
        Value().sense = k.sense;
        ASSERT_EQ(S_OK, object->MoveValue(k.pick, 1, 0)) << k.degrees;
        EXPECT_NEAR(10.0 * k.degrees * kPi / 180.0, Value().along, 1e-9) << k.degrees;
    }
    // A pick at the centre gives no direction: nothing is written.
    Value().along = 7.0;
    EXPECT_EQ(E_FAIL, object->MoveValue(KyrMathPoint2D(0.0, 0.0), 1, 0));
    EXPECT_EQ(7.0, Value().along);
}

TEST_F(ValueMoveTest, TheFirstCoordinateFollowsTheViewScale) {
    KyrDftAnnotationToolBox::SetViewScalesForAnnotVisu(drawing.view.get(), 2.0, 2.0);
    const KyrMathPoint2D pick(30.0, 4.0);
    EXPECT_EQ(S_OK, object->MoveValue(pick, 1, 0));
    EXPECT_DOUBLE_EQ(2.0 * Along(pick), Value().along);
    EXPECT_TRUE(Checks().empty());
    // The legacy drawing routines were given the view scale.
    const KyrLgcCall* call = KyrLgcState::Get().LastCall("tcvcoy");
    ASSERT_NE(nullptr, call);
    EXPECT_DOUBLE_EQ(2.0, call->reals[0]);

    // Unequal scales are reported; the smaller is used.
    KyrDftAnnotationToolBox::SetViewScalesForAnnotVisu(drawing.view.get(), 2.0, 3.0);
    EXPECT_EQ(S_OK, object->MoveValue(pick, 1, 0));
    EXPECT_DOUBLE_EQ(2.0 * Along(pick), Value().along);
    EXPECT_FALSE(Checks().empty());
}

TEST_F(ValueMoveTest, APendingPointBuildBecomesAFeatureBuild) {
    ASSERT_EQ(S_OK, drwModel->SetBuildFlag(1));
    object->MoveValue(KyrMathPoint2D(70.0, 8.0), 1, 0);
    int flag = -1;
    drwModel->GetBuildFlag(&flag);
    EXPECT_EQ(2, flag);
}

TEST_F(ValueMoveTest, NothingNotFiniteIsStored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(E_INVALIDARG, object->MoveValue(KyrMathPoint2D(nan, 1.0), 1, 0));
    EXPECT_EQ(E_INVALIDARG, object->MoveValue(KyrMathPoint2D(1.0, INFINITY), -1, 0));
    EXPECT_EQ(5.0, Value().along);
    // A record whose second coordinate is not finite gives no position to write.
    Value().across = nan;
    EXPECT_EQ(E_FAIL, object->MoveValue(KyrMathPoint2D(70.0, 8.0), 1, 0));
    EXPECT_EQ(5.0, Value().along);
    EXPECT_TRUE(std::isfinite(DecValX()));
}
}  // namespace

namespace {
// Leaders of representations 2 and 3: the leader element of the drawing (kind 3) from (0, 0) to (10, 0), the
// reference direction along the value (1, 0) from the value's origin.
class LeaderValueMoveTest : public ValueMoveTest {
protected:
    void Leader(int representation, double current) {
        object->GetDimensionLine()->SetRepresentation(representation);
        KyrLgcGraphicState::Get().Script(Current()->number).lines = {KyrLgcGraphicPiece::Segment(1, 1, 0, 0, 100, 0),
                                                                     KyrLgcGraphicPiece::Segment(3, 1, 0, 0, 10, 0)};
        ASSERT_EQ(S_OK, object->GetDimensionLine()->SetLeaderAngle(current));
        ASSERT_EQ(S_OK, object->GetDimensionLine()->SetLeaderLength(2.0));
        Value().origin = {0.0, 0.0};
        Value().directions[0] = 1.0;
        Value().directions[1] = 0.0;
        ClearChecks();
    }
    double LeaderAngle() {
        double angle = -1.0;
        object->GetDimensionLine()->GetLeaderAngle(&angle);
        return angle;
    }
    double LeaderLength() {
        double length = -1.0;
        object->GetDimensionLine()->GetLeaderLength(&length);
        return length;
    }
    int Refreshes() { return KyrDrwAnnotationStandIn::Of(dimension.feature.get()).refreshes; }
};

TEST_F(LeaderValueMoveTest, TheLeaderTurnsToThePickByTheCaseOfItsAngle) {
    // The pick is seen at 45 degrees from the reference, the leader element at 0.
    struct Case {
        double current, expected;
    };
    // -180 matches the fourth case (the opposite of the element's angle turned by 180) before the fifth.
    for (const Case& c : {Case{0.0, 45.0}, Case{180.0, 225.0}, Case{-180.0, -225.0}, Case{-0.0, 45.0}}) {
        Leader(3, c.current);
        EXPECT_EQ(S_OK, object->MoveValue(KyrMathPoint2D(10.0, 10.0), 77, 0)) << c.current;
        EXPECT_NEAR(c.expected, LeaderAngle(), 1e-9) << c.current;
        // Mode 77 writes the angle only.
        EXPECT_DOUBLE_EQ(2.0, LeaderLength()) << c.current;
        EXPECT_DOUBLE_EQ(5.0, Value().along) << c.current;
    }
}

TEST_F(LeaderValueMoveTest, ModeSevenAlsoSetsTheLengthOrPlacesTheValue) {
    Leader(3, 0.0);
    const int before = Refreshes();
    EXPECT_EQ(S_OK, object->MoveValue(KyrMathPoint2D(6.0, 8.0), 7, 0));
    EXPECT_NEAR(std::atan2(8.0, 6.0) * 180.0 / kPi, LeaderAngle(), 1e-9);
    EXPECT_NEAR(10.0, LeaderLength(), 1e-9);
    EXPECT_DOUBLE_EQ(5.0, Value().along);
    EXPECT_EQ(before + 1, Refreshes());

    // Representation 2 goes on to place the value.
    Leader(2, 0.0);
    EXPECT_EQ(S_OK, object->MoveValue(KyrMathPoint2D(6.0, 8.0), 7, 0));
    EXPECT_DOUBLE_EQ(2.0, LeaderLength());
    EXPECT_DOUBLE_EQ(6.0, Value().along);
}

TEST_F(LeaderValueMoveTest, ALeaderAngleMatchingNoCaseIsReportedAndKept) {
    Leader(3, 37.0);
    EXPECT_EQ(S_OK, object->MoveValue(KyrMathPoint2D(10.0, 10.0), 7, 0));
    EXPECT_DOUBLE_EQ(37.0, LeaderAngle());
    EXPECT_DOUBLE_EQ(2.0, LeaderLength());
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ("Bad value for leader angle", Checks()[0].detail);
}

TEST_F(ValueMoveTest, ARadiusPickedBeyondItsEndTakesTheOtherSideInAutoMode) {
    SetDimType(5);
    ASSERT_EQ(S_OK, object->SetAutoMode(2));
    model->SetValueSide(1);
    Value().origin = {0.0, 0.0};
    // Beyond the far end (100, 0) of the line seen from the extension lines' centre point.
    const KyrMathPoint2D pick(160.0, 0.0);
    EXPECT_EQ(S_OK, object->MoveValue(pick, 1, 0));
    EXPECT_EQ(2, model->GetValueSide());
    EXPECT_EQ(2, Current()->ucf);
    EXPECT_DOUBLE_EQ(-Along(pick), Value().along);
}
}  // namespace

namespace {
// A curvilinear length (type 3) measured along its curve (representation 6 or 7, a line of representation 0)
// whose element draws a curve (its header's curve word other than 1): the first coordinate is the abscissa of
// the pick's projection on the element's line, from its first point, not the pick's coordinate in the value's
// frame; the free mode keeps the second coordinate. Otherwise the value moves as along a straight line.
TEST_F(ValueMoveTest, ACurvilinearLengthAlongItsCurveTakesTheAbscissaOfThePick) {
    SetDimType(3);
    Value().origin = {40.0, 0.0};
    struct Case {
        int representation, curveWord, mode;
        bool curvilinear;
    };
    const Case cases[] = {{6, 2, 1, true}, {7, 0, 1, true}, {6, 1, 1, false}, {3, 2, 1, false}, {6, 2, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.representation << " " << c.curveWord << " " << c.mode);
        ASSERT_TRUE(SUCCEEDED(model->SetMeasuringRepresentationModes(3, c.representation)));
        KyrLgcElement* element = Current();
        element->lineKind = 1;
        element->lineA = {10.0, 0.0};
        element->lineB = {110.0, 0.0};
        KyrLgcWord(element->blocks.head.words, KyrLgcHeadCurve) = c.curveWord;
        Value().along = 5.0;
        Value().across = 3.0;
        const KyrMathPoint2D pick(70.0, 8.0);
        const double expected = c.curvilinear ? pick.GetX() - 10.0 : Along(pick);
        EXPECT_EQ(S_OK, object->MoveValue(pick, c.mode, 0));
        EXPECT_DOUBLE_EQ(expected, Value().along);
        EXPECT_DOUBLE_EQ(expected, DecValX());
        if (c.curvilinear) {
            EXPECT_DOUBLE_EQ(3.0, Value().across);
        }
    }
    // On an arc about (0, 0) from (10, 0): a pick straight above the centre is a quarter of the circumference on.
    KyrLgcElement* element = Current();
    element->lineKind = 2;
    element->lineA = {10.0, 0.0};
    element->lineB = {0.0, 10.0};
    element->lineC = {0.0, 0.0};
    KyrLgcWord(element->blocks.head.words, KyrLgcHeadCurve) = 2;
    EXPECT_EQ(S_OK, object->MoveValue(KyrMathPoint2D(0.0, 30.0), 1, 0));
    EXPECT_NEAR(10.0 * kPi / 2.0, Value().along, 1e-9);
}
}  // namespace

namespace {
// In auto mode 2, the types whose value side follows the pick (6, 7, 8, 24) and symmetric dimensions take side 2
// for a pick outside the line nearer its second end, side 1 otherwise, into the element and the model; a
// symmetric angle of style version 14 or more in sector 1, 3, 4 or 6 measures from its ends exchanged. In auto
// mode 1 the side is left.
TEST_F(ValueMoveTest, TheAutomaticValueSideFollowsThePickForTheTypesThatHaveIt) {
    struct Case {
        int type, symmetry, version, sector, autoMode;
        KyrMathPoint2D pick;  // the line runs from (0, 0) to (100, 0)
        int side;
    };
    const Case cases[] = {{6, 0, 1, 0, 2, {130, 5}, 2},  {6, 0, 1, 0, 2, {-20, 5}, 1},  {6, 0, 1, 0, 2, {50, 5}, 1},
                          {7, 0, 1, 0, 2, {130, 5}, 2},  {8, 0, 1, 0, 2, {130, -5}, 2}, {24, 0, 1, 0, 2, {101, 0}, 2},
                          {24, 0, 1, 0, 2, {99, 0}, 1},  {0, 1, 1, 0, 2, {130, 5}, 2},  {0, 0, 1, 0, 2, {130, 5}, 0},
                          {6, 0, 1, 0, 1, {130, 5}, 0},  {4, 1, 14, 1, 2, {130, 5}, 1}, {4, 1, 14, 1, 2, {-20, 5}, 2},
                          {4, 1, 14, 2, 2, {130, 5}, 2}, {4, 1, 13, 1, 2, {130, 5}, 2}, {4, 1, 14, 6, 2, {-20, 5}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " symmetry " << c.symmetry << " version " << c.version
                                        << " sector " << c.sector << " auto " << c.autoMode << " pick "
                                        << c.pick.GetX());
        SetDimType(c.type);
        object->SetSymmetryMode(static_cast<unsigned char>(c.symmetry));
        KyrIAnnDimensionModel_var(dimension.feature.get())->SetVersion(c.version);
        if (c.type == 4) object->SetAngleSector(c.sector);
        ASSERT_EQ(S_OK, object->SetAutoMode(c.autoMode));
        model->SetValueSide(1);
        Current()->ucf = 0;
        // A straight frame for the angle too.
        Value().mode = c.type == 4 ? 2 : 1;
        EXPECT_TRUE(SUCCEEDED(object->MoveValue(c.pick, 1, 0)));
        // 0: the element's side untouched and the model's kept.
        EXPECT_EQ(c.side, Current()->ucf);
        EXPECT_EQ(c.side == 0 ? 1 : c.side, model->GetValueSide());
    }
}
}  // namespace
