#include <gtest/gtest.h>

#include "KyrDMGeometry2D.h"
#include "KyrMathConstants.h"
#include "VelmoraTest.h"

namespace {
constexpr double Eps = 1.0e-12;

class SketcherCurvesTest : public VelmoraTest {};

// A new curve, held as a curve.
KyrSmartPtr<KyrDMCurve2D> Curve(KyrDMCurve2D* made) {
    return KyrAdopt(made);
}

struct EndsCase {
    const char* what;
    KyrSmartPtr<KyrDMCurve2D> curve;
    double startParam, endParam;
    KyrMathPoint2D start, end;
};

// Each curve's parameters and end points, from its own geometry (circle parameter: arc length).
TEST_F(SketcherCurvesTest, CurvesAnswerTheirEndsAndParameters) {
    const EndsCase cases[] = {
        {"line", Curve(new KyrDMLine2D({1.0, 1.0}, {4.0, 5.0})), 0.0, 5.0, {1.0, 1.0}, {4.0, 5.0}},
        {"quarter circle",
         Curve(new KyrDMCircle2D({2.0, 0.0}, 2.0, 0.0, KyrPIBY2)),
         0.0,
         KyrPI,
         {4.0, 0.0},
         {2.0, 2.0}},
        {"half circle from 90",
         Curve(new KyrDMCircle2D({0.0, 0.0}, 3.0, KyrPIBY2, KyrPI)),
         1.5 * KyrPI,
         3.0 * KyrPI,
         {0.0, 3.0},
         {-3.0, 0.0}},
        {"ellipse along y",
         Curve(new KyrDMEllipse2D({0.0, 0.0}, {0.0, 1.0}, 4.0, 2.0, 0.0, KyrPIBY2)),
         0.0,
         KyrPIBY2,
         {0.0, 4.0},
         {-2.0, 0.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IDMCurve2D_var curve(c.curve.get());
        ASSERT_TRUE(curve);
        double u0 = -1.0, u1 = -1.0;
        ASSERT_EQ(curve->GetParamExtremities(u0, u1), S_OK);
        EXPECT_NEAR(u0, c.startParam, Eps);
        EXPECT_NEAR(u1, c.endParam, Eps);
        KyrMathPoint2D e0, e1;
        ASSERT_EQ(curve->GetEndPoints(e0, e1), S_OK);
        EXPECT_NEAR(e0.DistanceTo(c.start), 0.0, Eps);
        EXPECT_NEAR(e1.DistanceTo(c.end), 0.0, Eps);
    }
}

TEST_F(SketcherCurvesTest, EachElementAnswersItsOwnKind) {
    auto line = KyrAdopt(new KyrDMLine2D({0.0, 0.0}, {0.0, 2.0}));
    auto circle = KyrAdopt(new KyrDMCircle2D({1.0, 2.0}, 3.0, 0.0, Kyr2PI));
    auto ellipse = KyrAdopt(new KyrDMEllipse2D({5.0, 6.0}, {1.0, 0.0}, 3.0, 1.0, 0.0, Kyr2PI));
    auto point = KyrAdopt(new KyrDMPoint2D({7.0, 8.0}));

    KyrMathDirection2D direction;
    ASSERT_EQ(IDMLine2D_var(line.get())->GetDirection(direction), S_OK);
    EXPECT_NEAR(direction.GetY(), 1.0, Eps);
    EXPECT_FALSE(IDMCircle2D_var(line.get()));

    KyrMathPoint2D center;
    double radius = 0.0;
    IDMCircle2D_var asCircle(circle.get());
    ASSERT_TRUE(asCircle);
    ASSERT_EQ(asCircle->GetCenter(center), S_OK);
    ASSERT_EQ(asCircle->GetRadius(radius), S_OK);
    EXPECT_EQ(center, KyrMathPoint2D(1.0, 2.0));
    EXPECT_EQ(radius, 3.0);
    EXPECT_FALSE(IDMLine2D_var(circle.get()));
    EXPECT_FALSE(IDMEllipse2D_var(circle.get()));

    IDMEllipse2D_var asEllipse(ellipse.get());
    ASSERT_TRUE(asEllipse);
    KyrMathDirection2D major;
    double a = 0.0, b = 0.0;
    ASSERT_EQ(asEllipse->GetAxes(major, a, b), S_OK);
    EXPECT_EQ(a, 3.0);
    EXPECT_EQ(b, 1.0);

    KyrMathPoint2D coordinates;
    ASSERT_EQ(IDMPoint2D_var(point.get())->GetCoordinates(coordinates), S_OK);
    EXPECT_EQ(coordinates, KyrMathPoint2D(7.0, 8.0));
    EXPECT_FALSE(IDMCurve2D_var(point.get()));
}

TEST_F(SketcherCurvesTest, AnElementLiesInTheViewSetOnIt) {
    auto line = KyrAdopt(new KyrDMLine2D({0.0, 0.0}, {1.0, 0.0}));
    KyrI2DWFGeometry_var wireframe(line.get());
    ASSERT_TRUE(wireframe);
    KyrBaseUnknown_var answered;
    EXPECT_EQ(wireframe->GetView(answered), E_FAIL);
    EXPECT_FALSE(answered);
    auto view = KyrAdopt(new KyrDMPoint2D({0.0, 0.0}));
    line->SetView(view.get());
    ASSERT_EQ(wireframe->GetView(answered), S_OK);
    EXPECT_EQ(answered.get(), static_cast<KyrBaseUnknown*>(view.get()));
}

TEST_F(SketcherCurvesTest, ANullSegmentHasNoDirection) {
    auto line = KyrAdopt(new KyrDMLine2D({2.0, 2.0}, {2.0, 2.0}));
    KyrMathDirection2D direction;
    EXPECT_EQ(IDMLine2D_var(line.get())->GetDirection(direction), E_FAIL);
}
}  // namespace
