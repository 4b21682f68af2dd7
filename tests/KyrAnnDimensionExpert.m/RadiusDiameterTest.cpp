// The radius and diameter experts through the factory and the whole pipeline: one scene table of geometry,
// measuring mode and position against the points, extension-line kinds and value or refusal; the offset that
// carries the position's curve parameter.
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedExpertScene.h"
#include "KyrMathConstants.h"
#include "PointExpectations.h"

namespace {
const KyrMathPoint2D centre(5.0, 2.0);

KyrMathPoint2D OnCircle(double radius, double degrees) {
    const double a = degrees * KyrPI / 180.0;
    return centre + KyrMathVector2D(radius * std::cos(a), radius * std::sin(a));
}

KyrAnn2DGeometry Circle(double radius) {
    KyrAnn2DGeometry circle(3, {centre, OnCircle(radius, 0.0)});
    circle.SetClosed(true);
    return circle;
}

KyrAnn2DGeometry Arc(double radius, double from, double to) {
    return KyrAnn2DGeometry(3, {centre, OnCircle(radius, from), OnCircle(radius, to)});
}

// The whole ellipse about the origin with semi-axes 4 along x and 2 along y.
KyrAnn2DGeometry Ellipse() {
    KyrAnn2DGeometry ellipse(4, {KyrMathPoint2D(0, 0), KyrMathPoint2D(4, 0), KyrMathPoint2D(0, 2)});
    ellipse.SetClosed(true);
    return ellipse;
}

class RadiusDiameter : public ScriptedExpertScene {};

TEST_F(RadiusDiameter, SceneTable) {
    struct Case {
        const char* what;
        int type;
        std::vector<KyrAnn2DGeometry> geometries;
        int mode;
        KyrMathPoint2D position;
        int run;
        KyrMathPoint2D p1, p2, p5;
        int left, right;
        double value;
    };
    // Points on the circle of radius 5 about the origin: the curve's local circle is that circle.
    const KyrAnn2DGeometry curve(
        5, {KyrMathPoint2D(5, 0), KyrMathPoint2D(3, 4), KyrMathPoint2D(0, 5), KyrMathPoint2D(-3, 4)});
    const KyrAnn2DGeometry segment(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(6, 8)});
    const Case cases[] = {
        {"radius of a circle along x", 5, {Circle(4)}, 1, {9.5, 3}, 1, centre, {9, 2}, {9, 2}, 2, 2, 4.0},
        {"radius of a circle towards the position", 5, {Circle(4)}, 3, {5, 9}, 1, centre, {5, 6}, {5, 6}, 2, 2, 4.0},
        // From 160 to 210 degrees, aimed along (1, 0) away from the arc: the opposite point, nearer its ends.
        {"radius of an arc aiming away",
         5,
         {Arc(4, 160, 210)},
         1,
         {9, 3},
         1,
         centre,
         {1, 2},
         OnCircle(4, 160),
         1,
         1,
         4.0},
        // The osculating circle at the end of the major axis: centre (a^2 - b^2) / a = 3, radius b^2 / a = 1.
        {"radius of an ellipse", 5, {Ellipse()}, 3, {4.5, 0}, 1, {3, 0}, {4, 0}, {4, 0}, 2, 2, 1.0},
        {"radius of a curve", 5, {curve}, 3, {3.3, 4.4}, 1, {0, 0}, {3, 4}, {3, 4}, 2, 2, 5.0},
        {"radius of a segment", 5, {segment}, 3, {3, 4}, 0, {}, {}, {}, 0, 0, 0.0},
        {"radius of two circles", 5, {Circle(4), Circle(2)}, 3, {5, 9}, 0, {}, {}, {}, 0, 0, 0.0},
        {"diameter of a circle along x", 9, {Circle(4)}, 1, {7, 9}, 1, {1, 2}, {9, 2}, {9, 2}, 2, 2, 8.0},
        {"diameter of a circle towards the position", 9, {Circle(4)}, 3, {5, 9}, 1, {5, -2}, {5, 6}, {5, 6}, 2, 2, 8.0},
        {"diameter of an ellipse", 9, {Ellipse()}, 3, {4.5, 0}, 0, {}, {}, {}, 0, 0, 0.0},
        {"diameter of a curve", 9, {curve}, 3, {3.3, 4.4}, 0, {}, {}, {}, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        selections.clear();
        for (const KyrAnn2DGeometry& geometry : c.geometries) Select(geometry, c.position);
        std::unique_ptr<KyrAnnExpert> expert = Make(c.type, c.position, c.mode);
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(c.run, expert->Run()) << c.what;
        const KyrAnnDescription description = DescriptionOf(*expert);
        EXPECT_EQ(c.type, description.GetMode()) << c.what;
        if (!c.run) continue;
        // An ellipse's foot is searched: its points hold to 1e-6.
        const double within = 1e-6;
        for (int k : {1, 2, 5}) {
            const KyrMathPoint2D expected = k == 1 ? c.p1 : k == 2 ? c.p2 : c.p5;
            EXPECT_NEAR(expected.GetX(), description.GetPoint(k).GetX(), within) << c.what << ", point " << k;
            EXPECT_NEAR(expected.GetY(), description.GetPoint(k).GetY(), within) << c.what << ", point " << k;
        }
        ExpectKinds(description, c.left, c.right, c.what);
        EXPECT_NEAR(c.value, description.GetValue(), within) << c.what;
    }
}

// The offset in and out is the curve parameter of the position: given, it places the radius point in
// positioning mode 4; computed from a positioning point, it is what the positioning data answer. The domain is
// never written.
TEST_F(RadiusDiameter, TheOffsetCarriesTheCurveParameterOfThePosition) {
    const double quarter = 2.0 * KyrPI;  // a quarter of the circumference of radius 4
    for (int type : {5, 9}) {
        selections.clear();
        Select(Circle(4), std::nullopt);
        std::unique_ptr<KyrAnnExpert> given = Make(type, std::nullopt, 3, quarter, 4);
        ASSERT_TRUE(given) << type;
        ASSERT_EQ(1, given->Run()) << type;
        ExpectNear(OnCircle(4, 90), DescriptionOf(*given).GetPoint(2), "from the parameter");
        double offset = 0.0;
        KyrDimPositioningDomain domain = KyrDimPositioningDomain(7);
        ASSERT_EQ(S_OK, given->GetPositioningData(offset, domain));
        EXPECT_NEAR(quarter, offset, 1e-9) << type;
        EXPECT_EQ(7, int(domain)) << "the domain is left untouched";

        std::unique_ptr<KyrAnnExpert> positioned = Make(type, KyrMathPoint2D(5, 9), 3);
        ASSERT_TRUE(positioned) << type;
        ASSERT_EQ(1, positioned->Run()) << type;
        offset = 0.0;
        ASSERT_EQ(S_OK, positioned->GetPositioningData(offset, domain));
        EXPECT_NEAR(quarter, offset, 1e-9) << "the parameter of the position, type " << type;
        EXPECT_EQ(7, int(domain));
    }
}
}  // namespace
