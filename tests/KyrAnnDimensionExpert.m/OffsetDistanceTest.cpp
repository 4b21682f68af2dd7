// The offset distance expert through the factory and the whole pipeline: concentric circles measured along a
// direction (the side of the pick, the reversed direction on arcs), and curves measured across in measuring mode
// 3 (the foot of the pick on curve 1, the hit of the normal there on curve 2), with selections and parents.
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedExpertScene.h"
#include "KyrAnnParent.h"
#include "KyrMathConstants.h"
#include "PointExpectations.h"

namespace {
KyrAnn2DGeometry Circle(double radius) {
    KyrAnn2DGeometry circle(3, {KyrMathPoint2D(0, 0), KyrMathPoint2D(radius, 0)});
    circle.SetClosed(true);
    return circle;
}

// The arc of the circle about the origin counter-clockwise between two angles (degrees).
KyrAnn2DGeometry Arc(double radius, double from, double to) {
    auto at = [radius](double degrees) {
        const double a = degrees * KyrPI / 180.0;
        return KyrMathPoint2D(radius * std::cos(a), radius * std::sin(a));
    };
    return KyrAnn2DGeometry(3, {KyrMathPoint2D(0, 0), at(from), at(to)});
}

KyrAnn2DGeometry Segment(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
    return KyrAnn2DGeometry(2, {start, end});
}

class OffsetDistance : public ScriptedExpertScene {};

TEST_F(OffsetDistance, SceneTable) {
    struct Case {
        const char* what;
        KyrAnn2DGeometry first, second;
        KyrMathPoint2D pick;
        int mode;
        int run;
        KyrMathPoint2D p1, p2, p4, p5;
        int code1, code2;
        int left, right;
        double value;
    };
    const KyrAnn2DGeometry line0 = Segment({0, 0}, {10, 0}), line4 = Segment({0, 4}, {10, 4});
    const Case cases[] = {
        // Positioning point (3, 4): the dimension line crosses along (0, 1) through it.
        {"concentric circles along (1, 0)",
         Circle(2),
         Circle(5),
         {2, 0.1},
         1,
         1,
         {2, 4},
         {5, 4},
         {2, 0},
         {5, 0},
         9,
         9,
         1,
         1,
         3.0},
        {"concentric circles picked on the far side",
         Circle(2),
         Circle(5),
         {-2, 0.1},
         1,
         1,
         {-2, 4},
         {-5, 4},
         {-2, 0},
         {-5, 0},
         8,
         8,
         1,
         1,
         3.0},
        {"concentric circles along (0, 1)",
         Circle(2),
         Circle(5),
         {0.1, 2},
         2,
         1,
         {3, 2},
         {3, 5},
         {0, 2},
         {0, 5},
         9,
         9,
         1,
         1,
         3.0},
        // The left halves do not hold C + r (1, 0): the direction is reversed once.
        {"concentric arcs off the direction",
         Arc(2, 90, 270),
         Arc(5, 90, 270),
         {0, 2},
         1,
         1,
         {-2, 4},
         {-5, 4},
         {-2, 0},
         {-5, 0},
         9,
         9,
         1,
         1,
         3.0},
        {"concentric arcs off both ways",
         Arc(2, 80, 100),
         Arc(5, 80, 100),
         {0, 2},
         1,
         0,
         {},
         {},
         {},
         {},
         0,
         0,
         0,
         0,
         0.0},
        // In measuring mode 3 the circles are measured across, from the pick's foot along the normal there.
        {"concentric circles in mode 3",
         Circle(2),
         Circle(5),
         {2.5, 0},
         3,
         1,
         {2, 0},
         {5, 0},
         {2, 0},
         {5, 0},
         10,
         4,
         2,
         2,
         3.0},
        {"equal concentric circles", Circle(2), Circle(2), {2, 0.1}, 1, 0, {}, {}, {}, {}, 0, 0, 0, 0, 0.0},
        {"parallel lines in mode 3", line0, line4, {3, 0.5}, 3, 1, {3, 0}, {3, 4}, {3, 0}, {3, 4}, 10, 4, 2, 2, 4.0},
        {"parallel lines in mode 1", line0, line4, {3, 0.5}, 1, 0, {}, {}, {}, {}, 0, 0, 0, 0, 0.0},
        {"the normal meets line 2 off its ends",
         line0,
         Segment({5, 4}, {10, 4}),
         {3, 0.5},
         3,
         0,
         {},
         {},
         {},
         {},
         0,
         0,
         0,
         0,
         0.0},
        {"a point", KyrAnn2DGeometry(1, {KyrMathPoint2D(0, 0)}), line4, {0, 0}, 3, 0, {}, {}, {}, {}, 0, 0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        selections.clear();
        Select(c.first, c.pick);
        Select(c.second, c.pick);
        std::unique_ptr<KyrAnnExpert> expert = Make(1, KyrMathPoint2D(3, 4), c.mode);
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(c.run, expert->Run()) << c.what;
        const KyrAnnDescription description = DescriptionOf(*expert);
        EXPECT_EQ(1, description.GetMode()) << c.what;
        if (!c.run) continue;
        ExpectNear(c.p1, description.GetPoint(1), c.what);
        ExpectNear(c.p2, description.GetPoint(2), c.what);
        ExpectNear(c.p4, description.GetPoint(4), c.what);
        ExpectNear(c.p5, description.GetPoint(5), c.what);
        ExpectKinds(description, c.left, c.right, c.what);
        EXPECT_NEAR(c.value, description.GetValue(), 1e-9) << c.what;
        KyrAnnAssociativity first, second;
        expert->GetAssociativity(1, first);
        expert->GetAssociativity(2, second);
        EXPECT_EQ(c.code1, first.GetInt(2)) << c.what;
        EXPECT_EQ(c.code2, second.GetInt(2)) << c.what;
    }
}

TEST_F(OffsetDistance, AcrossLinesThePickIsCodedByItsParameter) {
    Select(Segment({0, 0}, {10, 0}), KyrMathPoint2D(3, 0.5));
    Select(Segment({0, 4}, {10, 4}), KyrMathPoint2D(3, 0.5));
    std::unique_ptr<KyrAnnExpert> expert = Make(1, KyrMathPoint2D(3, 4), 3);
    ASSERT_TRUE(expert);
    ASSERT_EQ(1, expert->Run());
    KyrAnnAssociativity first;
    expert->GetAssociativity(1, first);
    EXPECT_EQ(10, first.GetInt(2));
    EXPECT_NEAR(3.0, first.GetReal(3), 1e-9) << "the arc length of the pick's foot";
}

// A parent is measured across from the positioning point, else from the point its record codes by parameter;
// with build origin 15 the fallback writes no point code.
class OffsetDistanceOfParents : public ScriptedExpertScene {
protected:
    std::unique_ptr<KyrAnnExpert> MakeOnParents(const KyrAnn2DGeometry& second, double recorded,
                                                const std::optional<KyrMathPoint2D>& position, int origin) {
        const KyrAnn2DGeometry geometries[2] = {Segment({0, 0}, {10, 0}), second};
        for (int i = 0; i < 2; ++i) {
            KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
            KyrAnnAnnotable::ScriptGeometry(element.get(), geometries[i], {});
            elements.push_back(element);
            parents[i] = std::make_unique<KyrAnnParent>(KyrIAnn2DPresentationContext_var(), element.get());
            // A record coding no point, with a parameter.
            KyrAnnAssociativity record;
            record.SetReal(3, recorded);
            parents[i]->SetAssociativity(record);
        }
        KyrAnnAnnotable* annotables[3] = {parents[0].get(), parents[1].get(), nullptr};
        std::unique_ptr<KyrAnnExpert> expert(
            position
                ? KyrAnnExpert::Create(KyrDrwDimType(1), KyrMathPlane(), 2, annotables, *position,
                                       AnnPositioningMode(0), KyrAnnConfiguration::Default)
                : KyrAnnExpert::Create(KyrDrwDimType(1), KyrMathPlane(), 2, annotables, 5.0, KyrDimPositioningDomain(2),
                                       AnnPositioningMode(0), KyrAnnConfiguration::Default));
        if (!expert || FAILED(expert->SetLineDirection(3, 3, nullptr, nullptr))) return nullptr;
        expert->SetOriginBuild(KyrDrwDimBuildOrigin(origin));
        return expert;
    }
    std::unique_ptr<KyrAnnParent> parents[2];
};

TEST_F(OffsetDistanceOfParents, SceneTable) {
    struct Case {
        const char* what;
        KyrAnn2DGeometry second;
        double recorded;
        std::optional<KyrMathPoint2D> position;
        int origin;
        int run;
        KyrMathPoint2D p4, p5;
        int code;
        double parameter;
    };
    const KyrAnn2DGeometry line4 = Segment({0, 4}, {10, 4}), short4 = Segment({5, 4}, {10, 4});
    const Case cases[] = {
        {"from the positioning point, origin 15", line4, 6.0, KyrMathPoint2D(3, 1), 15, 1, {3, 0}, {3, 4}, 10, 3.0},
        {"from the positioning point, origin 0", line4, 6.0, KyrMathPoint2D(3, 1), 0, 1, {3, 0}, {3, 4}, 10, 3.0},
        // Without one: from the recorded parameter; origin 15 keeps the record as it was.
        {"from the record, origin 15", line4, 6.0, std::nullopt, 15, 1, {6, 0}, {6, 4}, 4, 6.0},
        {"from the record, origin 0", line4, 7.0, std::nullopt, 0, 1, {7, 0}, {7, 4}, 10, 7.0},
        {"the record's normal misses line 2, origin 15", short4, 2.0, std::nullopt, 15, 0, {}, {}, 0, 0.0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<KyrAnnExpert> expert = MakeOnParents(c.second, c.recorded, c.position, c.origin);
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(c.run, expert->Run()) << c.what;
        if (!c.run) continue;
        const KyrAnnDescription description = DescriptionOf(*expert);
        ExpectNear(c.p4, description.GetPoint(4), c.what);
        ExpectNear(c.p5, description.GetPoint(5), c.what);
        ExpectNear(c.p4, description.GetPoint(1), c.what);
        ExpectNear(c.p5, description.GetPoint(2), c.what);
        KyrAnnAssociativity first;
        expert->GetAssociativity(1, first);
        EXPECT_EQ(c.code, first.GetInt(2)) << c.what;
        EXPECT_NEAR(c.parameter, first.GetReal(3), 1e-9) << c.what;
    }
}
// A parent's offset in a fixed direction takes the concentric computation whatever its geometry; on lines there
// are no circles to measure across, and the run is refused.
TEST_F(OffsetDistanceOfParents, AParentOnLinesInAFixedDirectionIsRefused) {
    std::unique_ptr<KyrAnnExpert> expert = MakeOnParents(Segment({0, 4}, {10, 4}), 3.0, KyrMathPoint2D(3, 1), 0);
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetLineDirection(1, 1, nullptr, nullptr));
    EXPECT_EQ(0, expert->Run());
}
}  // namespace
