// Curve informations: one line or arc of a legacy curve cut around the masks into line and arc primitives; its
// distance, intersections with a segment, ends and relimitation; the records along it and their sort.
#include <gtest/gtest.h>

#include <cmath>

#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepCurveInfo.h"
#include "Kyr2DRepGomette.h"
#include "Kyr2DRepInfoIntersect.h"
#include "KyrCartesianPoint.h"
#include "KyrDibTolerances.h"
#include "KyrGeoFactory.h"
#include "KyrGraphicPrimitive.h"
#include "KyrMathDirection2Df.h"
#include "KyrMathPoint2Df.h"
#include "KyrMathSetOfPointsND.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "SupportPlaneFixture.h"
#include "VelmoraTest.h"

namespace {
constexpr double Pi = 3.14159265358979323846;

// A drawn piece: its end points for a line, or its centre, radius and angles for an arc.
struct Piece {
    std::vector<float> values;
};

class CurveInfoTest : public SupportPlaneTest {
protected:
    void TearDown() override {
        for (void* mask : masks) delete static_cast<Kyr2DRepGomette*>(mask);
        SupportPlaneTest::TearDown();
    }
    // A polygon mask over the corners appended to the list.
    Kyr2DRepGomette* Mask(const std::vector<std::pair<double, double>>& corners, int version = 64240) {
        Kyr2DRepGomette* mask = NewPolygonMask(corners, version);
        masks.Append(mask);
        return mask;
    }
    void Rectangle(double x1, double y1, double x2, double y2, int version = 64240) {
        Mask({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, version);
    }
    // The pieces the curve information draws, and the box it gives.
    std::vector<Piece> Draw(Kyr2DRepCurveInfo& info, Kyr2DBoundingBox** box = nullptr) {
        KyrRawCollPV primitives;
        Kyr2DBoundingBox* own = nullptr;
        info.CreateEcretedGPs(&primitives, box ? box : &own, &masks, factory);
        delete own;
        std::vector<Piece> pieces;
        for (void* item : primitives) {
            auto* primitive = static_cast<KyrGraphicPrimitive*>(item);
            if (auto* line = dynamic_cast<Kyr2DLineGP*>(primitive)) {
                pieces.push_back({std::vector<float>(line->GetPoints(), line->GetPoints() + 4)});
                EXPECT_EQ(1, line->GetFirstArgument());
                EXPECT_EQ(0, line->GetSecondArgument());
            } else if (auto* arc = dynamic_cast<Kyr2DArcCircleGP*>(primitive)) {
                pieces.push_back({{arc->GetCenter().GetX(), arc->GetCenter().GetY(), arc->GetRadius(),
                                   arc->GetStartAngle(), arc->GetEndAngle()}});
            }
            primitive->Release();
        }
        return pieces;
    }
    static void ExpectPieces(const std::vector<std::vector<float>>& expected, const std::vector<Piece>& actual) {
        ASSERT_EQ(expected.size(), actual.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(expected[i].size(), actual[i].values.size()) << i;
            for (size_t k = 0; k < expected[i].size(); ++k)
                EXPECT_NEAR(expected[i][k], actual[i].values[k], 1e-4) << "piece " << i << " value " << k;
        }
    }

    KyrRawCollPV masks;
};

TEST_F(CurveInfoTest, ALineMeetingNoMaskIsDrawnWhole) {
    Rectangle(20, 20, 30, 30);
    Kyr2DRepCurveInfoLinear info(Line(0, 0, 10, 0), 64240);
    EXPECT_EQ(1, info.GetType());
    Kyr2DBoundingBox* box = nullptr;
    ExpectPieces({{0, 0, 10, 0}}, Draw(info, &box));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(Kyr2DBoundingBox(0, 10, 0, 0), *box);
    delete box;
}

TEST_F(CurveInfoTest, ALineStartingInsideAMaskItNeverLeavesIsNotDrawn) {
    Rectangle(-1, -1, 11, 1);
    Kyr2DRepCurveInfoLinear info(Line(0, 0, 10, 0), 64240);
    EXPECT_TRUE(Draw(info).empty());
    EXPECT_EQ(1, info.GetStartDepth());
}

TEST_F(CurveInfoTest, ALineCrossingAMaskTwiceIsDrawnBeforeAndAfterIt) {
    Rectangle(4, -1, 6, 1);
    Kyr2DRepCurveInfoLinear info(Line(0, 0, 10, 0), 64240);
    Kyr2DBoundingBox* box = nullptr;
    ExpectPieces({{0, 0, 4, 0}, {6, 0, 10, 0}}, Draw(info, &box));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(Kyr2DBoundingBox(0, 10, 0, 0), *box);
    delete box;
}

TEST_F(CurveInfoTest, OverlappingMasksHideTheLineUntilItHasLeftBoth) {
    Rectangle(2, -1, 6, 1);
    Rectangle(4, -1, 8, 1);
    Kyr2DRepCurveInfoLinear info(Line(0, 0, 10, 0), 64240);
    ExpectPieces({{0, 0, 2, 0}, {8, 0, 10, 0}}, Draw(info));
}

TEST_F(CurveInfoTest, AShortVisiblePieceIsDrawnWithTheNextOne) {
    // The line leaves the first mask at 4 and touches a vertex of the second at 4.0005: the piece between is too
    // short, so the drawing resumes at 4 and runs on to the end.
    Rectangle(-1, -1, 4, 1);
    Mask({{4.0005, 0}, {6, 2}, {3, 2}});
    Kyr2DRepCurveInfoLinear info(Line(0, 0, 10, 0), 64240);
    ExpectPieces({{4, 0, 10, 0}}, Draw(info));
}

TEST_F(CurveInfoTest, AMaskBetweenTwoPiecesEndsAShortOne) {
    // The short piece between the two masks is dropped; the drawing resumes after the second mask.
    Rectangle(-1, -1, 4, 1);
    Rectangle(4.0005, -1, 6, 1);
    Kyr2DRepCurveInfoLinear info(Line(0, 0, 10, 0), 64240);
    ExpectPieces({{6, 0, 10, 0}}, Draw(info));
}

TEST_F(CurveInfoTest, AnArcIsCutAroundAMaskAndKeepsItsCentreAndRadius) {
    // A half circle of radius 5 over the top; the mask hides its top between x = -1 and x = 1.
    Rectangle(-1, 4, 1, 6);
    Kyr2DRepCurveInfoCircular info(Circle(0, 0, 5, 0, Pi), 64240);
    EXPECT_EQ(2, info.GetType());
    const float enter = static_cast<float>(std::acos(1.0 / 5.0)), leave = static_cast<float>(std::acos(-1.0 / 5.0));
    Kyr2DBoundingBox* box = nullptr;
    ExpectPieces({{0, 0, 5, 0, enter}, {0, 0, 5, leave, static_cast<float>(Pi)}}, Draw(info, &box));
    ASSERT_NE(nullptr, box);
    EXPECT_NEAR(-5.0f, box->GetXMin(), 1e-4);
    EXPECT_NEAR(5.0f, box->GetXMax(), 1e-4);
    delete box;
}

TEST_F(CurveInfoTest, ACircleTooSmallOrAnArcTooShortMakesNothing) {
    Kyr2DRepCurveInfoCircular tiny(Circle(0, 0, 0.0009, 0, 2 * Pi), 64240);
    EXPECT_TRUE(Draw(tiny).empty());
    // An arc of radius 1 over 0.0009 radians: its parameter difference is not above the resolution.
    Kyr2DRepCurveInfoCircular shortArc(Circle(0, 0, 1, 0, 0.0009), 64240);
    EXPECT_TRUE(Draw(shortArc).empty());
    Kyr2DRepCurveInfoLinear shortLine(Line(0, 0, 0.0009, 0), 64240);
    EXPECT_TRUE(Draw(shortLine).empty());
}

TEST_F(CurveInfoTest, TwoCrossingsCloserThanTheResolutionCountAsOne) {
    KyrRawCollPV records;
    for (double p : {5.0, 2.0, 5.0005, 2.0002, 8.0, 2.0011})
        records.Append(new Kyr2DRepInfoIntersect(KyrCrvParam(p), 1));
    Kyr2DRepCurveInfo::SortIntersectInfos(records);
    std::vector<double> kept;
    for (void* record : records) {
        kept.push_back(static_cast<Kyr2DRepInfoIntersect*>(record)->GetParam().GetParam());
        delete static_cast<Kyr2DRepInfoIntersect*>(record);
    }
    EXPECT_EQ((std::vector<double>{2.0, 2.0011, 5.0, 8.0}), kept);
}

TEST_F(CurveInfoTest, TheRecordsRunFromStartThroughEveryMaskToEndAndEqualParametersKeepTheirOrder) {
    Rectangle(4, -1, 6, 1);
    Rectangle(2, -1, 4, 1);  // shares the side x = 4 with the first
    Kyr2DRepCurveInfoLinear info(Line(0, 0, 10, 0), 64240);
    KyrRawCollPV records;
    info.ComputeIntersectInfos(&masks, factory, &records);
    std::vector<std::pair<double, int>> seen;
    for (void* record : records) {
        auto* r = static_cast<Kyr2DRepInfoIntersect*>(record);
        seen.emplace_back(r->GetParam().GetParam(), r->GetStatus());
        delete r;
    }
    // The first mask's entry at 4 comes before the second mask's exit at 4.
    EXPECT_EQ((std::vector<std::pair<double, int>>{{0, 0}, {2, 1}, {4, 1}, {4, -1}, {6, -1}, {10, 0}}), seen);
}

TEST_F(CurveInfoTest, AStartOnTheBoundaryIsDecidedAStepFurther) {
    // Both lines start at the corner (4, 1): one runs into the mask and leaves it through its side x = 6, the
    // other runs away from it.
    Rectangle(4, -1, 6, 1);
    Kyr2DRepCurveInfoLinear into(Line(4, 1, 8, -1), 64240);
    ExpectPieces({{6, 0, 8, -1}}, Draw(into));
    EXPECT_EQ(1, into.GetStartDepth());
    Kyr2DRepCurveInfoLinear away(Line(4, 1, 0, 3), 64240);
    ExpectPieces({{4, 1, 0, 3}}, Draw(away));
    EXPECT_EQ(0, away.GetStartDepth());
}

TEST_F(CurveInfoTest, AStartStillOnTheBoundaryAStepFurtherIsDecidedByTheFirstCrossingFromVersion51900) {
    // The mask has corners at the start of the line and a step (ten times its tolerance) along it.
    const double step = 1e-5 / std::sqrt(2.0);
    Kyr2DRepGomette* mask = Mask({{0, 0}, {step, step}, {0, 10}, {-10, 0}}, 51900);
    ASSERT_DOUBLE_EQ(1e-6, mask->GetTolerance());
    KyrPLine* line = Line(0, 0, 10, 10);
    KyrRawCollPV none, touch, leaving;
    touch.Append(new Kyr2DRepInfoIntersect(KyrCrvParam(5.0), 0));
    leaving.Append(new Kyr2DRepInfoIntersect(KyrCrvParam(5.0), 1));
    struct Case {
        int version;
        KyrRawCollPV* records;
        int status;
    } cases[] = {
        {51899, &none, 0},     // older versions count the start as inside
        {51900, &none, 1},     // no crossing: the end of the line decides (outside)
        {51900, &touch, 1},    // a touch is no crossing
        {51900, &leaving, 0},  // outside after the first crossing: the line came from inside
    };
    for (const Case& c : cases) {
        Kyr2DRepCurveInfoLinear info(line, c.version);
        EXPECT_EQ(c.status, info.ComputeStartStatusOnGomette(mask, *c.records)) << c.version;
    }
    delete static_cast<Kyr2DRepInfoIntersect*>(touch[1]);
    delete static_cast<Kyr2DRepInfoIntersect*>(leaving[1]);
}

TEST_F(CurveInfoTest, TheStepBeyondAParameterDependsOnTheVersion) {
    // A mask whose boundary x = 0.2 lies 0.2 after the parameter 0: only the step of version 64230 reaches past it.
    Rectangle(0.2, -1, 5, 1, 64230);
    auto* mask = static_cast<Kyr2DRepGomette*>(masks[1]);
    auto* line = Line(0, 0, 10, 0);
    struct Case {
        int version, status;
    } cases[] = {{64230, 0}, {64240, 1}, {64229, 1}};
    for (const Case& c : cases) {
        Kyr2DRepCurveInfoLinear info(line, c.version);
        EXPECT_EQ(c.status, info.ComputeStatusAfterParam(mask, KyrCrvParam(0.0))) << c.version;
    }
    // From 64240 the step is at least 0.05.
    Rectangle(0.04, -1, 5, 1, 64230);
    Kyr2DRepCurveInfoLinear newer(line, 64240);
    EXPECT_EQ(0, newer.ComputeStatusAfterParam(static_cast<Kyr2DRepGomette*>(masks[2]), KyrCrvParam(0.0)));
    Kyr2DRepCurveInfoLinear older(line, 64229);
    EXPECT_EQ(1, older.ComputeStatusAfterParam(static_cast<Kyr2DRepGomette*>(masks[2]), KyrCrvParam(0.0)));
}

TEST_F(CurveInfoTest, MissingMasksAreReportedWithTheirNeutralAnswer) {
    Kyr2DRepCurveInfoLinear info(Line(0, 0, 10, 0), 64240);
    KyrRawCollPV none;
    EXPECT_EQ(0, info.ComputePointStatusOnGomette(nullptr, KyrCrvParam(1.0)));
    EXPECT_EQ(0, info.ComputeStatusAfterParam(nullptr, KyrCrvParam(1.0)));
    EXPECT_EQ(0, info.ComputeStartStatusOnGomette(nullptr, none));
    const CheckReport pointer{"ON POINTER ", "", "Velmora\\KyrDrwDimension.m\\src\\Kyr2DRepCurveInfo"};
    EXPECT_EQ((std::vector<CheckReport>{pointer, pointer, pointer}), Checks());
}

TEST_F(CurveInfoTest, DistanceIntersectionsEndsAndRelimitation) {
    Kyr2DRepCurveInfoLinear info(Line(0, 0, 10, 0), 64240);
    KyrCrvParam param;
    EXPECT_NEAR(3.0, info.ComputeDistance(factory->CreateCartesianPoint(4, 3, 0), &param, factory), 1e-12);
    EXPECT_NEAR(4.0, param.GetParam(), 1e-12);
    EXPECT_EQ(KyrDibTolerances::GetTolerance(0), info.ComputeDistance(nullptr, &param, factory));

    Kyr2DRepCurveInfoCircular circle(Circle(0, 0, 1, 0, 2 * Pi), 64240);
    KyrPLine* across = Line(-2, 0, 2, 0);
    KyrCrvParam from(1.0), found;
    EXPECT_EQ(S_OK, circle.IntersectOnSide(across, 2, &from, &found, factory));
    EXPECT_NEAR(Pi, found.GetParam(), 1e-9);
    EXPECT_EQ(S_OK, circle.IntersectOnSide(across, 1, &from, &found, factory));
    EXPECT_NEAR(0.0, found.GetParam(), 1e-9);
    KyrCrvParam zero(0.0);
    EXPECT_EQ(S_OK, circle.IntersectOnSide(across, 2, &zero, &found, factory));  // at the start counts
    EXPECT_NEAR(0.0, found.GetParam(), 1e-9);
    EXPECT_EQ(E_FAIL, circle.IntersectOnSide(across, 1, &zero, &found, factory));
    EXPECT_EQ(E_FAIL, circle.IntersectOnSide(across, 3, &from, &found, factory));
    EXPECT_EQ(S_OK, circle.IntersectFirstOrLast(across, 2, &found, factory));
    EXPECT_NEAR(Pi, found.GetParam(), 1e-9);
    EXPECT_EQ(S_OK, circle.IntersectFirstOrLast(across, 1, &found, factory));
    EXPECT_NEAR(0.0, found.GetParam(), 1e-9);
    EXPECT_EQ(E_FAIL, circle.IntersectFirstOrLast(Line(5, 5, 6, 6), 1, &found, factory));

    KyrMathPoint2Df point;
    KyrMathDirection2Df direction;
    circle.GetEndPointAndTangent(0, &point, &direction);
    EXPECT_FLOAT_EQ(1.0f, point.GetX());
    EXPECT_NEAR(1.0f, direction.GetY(), 1e-6);
    info.Relimit(&param, 1);  // keeps 0 .. 4
    info.GetEndPointAndTangent(1, &point, &direction);
    EXPECT_FLOAT_EQ(4.0f, point.GetX());
    EXPECT_FLOAT_EQ(1.0f, direction.GetX());
    KyrCrvParam two(2.0);
    info.Relimit(&two, 2);  // keeps 2 .. 4
    info.GetEndPointAndTangent(0, &point, &direction);
    EXPECT_FLOAT_EQ(2.0f, point.GetX());
}
}  // namespace
