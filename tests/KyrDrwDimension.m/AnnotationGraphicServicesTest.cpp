// Where an annotation dimension's parts are drawn, through the graphic services, from the geometry the annotation
// gives: the middle of its dimension line (straight, on an arc, after the dimension geometry's final pair, or the
// other geometry without a line), the start of its secondary part (or the middle of its extremities), and its
// carrier's points as the leader's extremities and the value position. The dimension is a distance migrated by
// the view's annotation dimension factory.
#include <cmath>

#include "CreationScene.h"
#include "KyrAnnDimFactory.h"
#include "KyrDrwDimDimensionGraphicServices.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnMigrate.h"
#include "SketchConstraint.h"

namespace {
using Services = KyrDrwDimDimensionGraphicServices;

class AnnotationGraphicServicesTest : public CreationScene {
protected:
    void SetUp() override {
        Point({0.0, 0.0});
        Point({50.0, 0.0});
        KyrIDrwDimDimension_var old;
        KyrBaseUnknown_var constraint;
        ASSERT_NO_FATAL_FAILURE(CreateOnSelections(0, old, constraint));
        ASSERT_TRUE(SetSketchConstraintElements(constraint.get(), {elements[0], elements[1]}));
        KyrIAnnMigrate_var migrate(old.get());
        ASSERT_TRUE(migrate);
        KyrIAnnDimension_var made;
        ASSERT_EQ(S_OK, migrate->Migrate(made));
        dimension = KyrIDrwDimDimension_var(made.get());
        ASSERT_TRUE(dimension);
        ClearChecks();
    }
    KyrAnnDimGeometryScript& Geometry() { return KyrAnnDimFactory::Geometry(dimension.get()); }
    // A dimension geometry with a straight dimension line from first to second.
    void Line(const KyrMathPoint2D& first, const KyrMathPoint2D& second) {
        Geometry().dimension = true;
        Geometry().line = true;
        Geometry().lineExtremities[0] = first;
        Geometry().lineExtremities[1] = second;
    }
    static void ExpectNear(const KyrMathPoint2D& expected, const KyrMathPoint2D& actual) {
        EXPECT_NEAR(expected.GetX(), actual.GetX(), 1e-9);
        EXPECT_NEAR(expected.GetY(), actual.GetY(), 1e-9);
    }

    KyrIDrwDimDimension_var dimension;
};

TEST_F(AnnotationGraphicServicesTest, TheMiddleOfTheDimensionLineAndItsDirection) {
    const double half = std::sqrt(0.5);
    const struct {
        const char* name;
        int kind;
        bool finalPair;
        KyrMathPoint2D middle;
        KyrMathVector2D direction;
    } cases[] = {
        // A straight line from (0, 0) to (40, 0).
        {"straight", 0, false, {20.0, 0.0}, {1.0, 0.0}},
        // The dimension geometry's final pair (10, 10), (10, 50) replaces the line's extremities.
        {"final pair", 0, true, {10.0, 30.0}, {0.0, 1.0}},
        // An arc about (0, 0) from (10, 0) to (0, 10): the middle is brought onto the arc.
        {"arc", 1, false, {10.0 * half, 10.0 * half}, {-half, half}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == 1) {
            Line({10.0, 0.0}, {0.0, 10.0});
        } else {
            Line({0.0, 0.0}, {40.0, 0.0});
        }
        Geometry().kind = c.kind;
        Geometry().centre = KyrMathPoint2D(0.0, 0.0);
        Geometry().finalPair = c.finalPair;
        Geometry().extremities[0] = KyrMathPoint2D(10.0, 10.0);
        Geometry().extremities[1] = KyrMathPoint2D(10.0, 50.0);
        KyrMathPoint2D middle(-1.0, -1.0);
        KyrMathVector2D direction;
        ASSERT_EQ(S_OK, Services::GetDimLineMiddlePoint(dimension.get(), middle, direction));
        ExpectNear(c.middle, middle);
        EXPECT_NEAR(c.direction.GetX(), direction.GetX(), 1e-9);
        EXPECT_NEAR(c.direction.GetY(), direction.GetY(), 1e-9);
        // The dimension line answers the same middle.
        double point[2] = {-1.0, -1.0};
        EXPECT_EQ(S_OK, dimension->GetDimensionLine()->GetMiddlePoint(point));
        ExpectNear(c.middle, KyrMathPoint2D(point[0], point[1]));
    }
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

// Without a dimension line the other geometry's point is the middle, the direction the second axis; without it
// too, or without a dimension geometry, a failed check.
TEST_F(AnnotationGraphicServicesTest, WithoutALineTheOtherGeometryGivesTheMiddle) {
    Geometry().dimension = true;
    Geometry().other = true;
    Geometry().otherPoint = KyrMathPoint2D(3.0, 4.0);
    KyrMathPoint2D middle;
    KyrMathVector2D direction;
    ASSERT_EQ(S_OK, Services::GetDimLineMiddlePoint(dimension.get(), middle, direction));
    ExpectNear(KyrMathPoint2D(3.0, 4.0), middle);
    EXPECT_EQ(0.0, direction.GetX());
    EXPECT_EQ(1.0, direction.GetY());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());

    for (bool withGeometry : {true, false}) {
        SCOPED_TRACE(withGeometry);
        ClearChecks();
        Geometry().dimension = withGeometry;
        Geometry().other = false;
        KyrMathPoint2D kept(7.0, 8.0);
        EXPECT_EQ(E_UNEXPECTED, Services::GetDimLineMiddlePoint(dimension.get(), kept, direction));
        ExpectNear(KyrMathPoint2D(7.0, 8.0), kept);
        EXPECT_EQ(1u, Checks().size());
    }
}

// The first point of the secondary part; when the list fails or comes back empty, the middle of the dimension
// geometry's extremities with S_FALSE.
TEST_F(AnnotationGraphicServicesTest, TheSecondaryPartStartsAtItsFirstPointOrAtTheMiddleOfTheExtremities) {
    Line({0.0, 0.0}, {40.0, 0.0});
    Geometry().finalPair = true;
    Geometry().extremities[0] = KyrMathPoint2D(0.0, 0.0);
    Geometry().extremities[1] = KyrMathPoint2D(40.0, 20.0);
    const struct {
        const char* name;
        HRESULT status;
        std::vector<KyrMathPoint2D> points;
        HRESULT answer;
        KyrMathPoint2D start;
    } cases[] = {
        {"listed", S_OK, {{5.0, 6.0}, {7.0, 8.0}}, S_OK, {5.0, 6.0}},
        {"failing", E_FAIL, {{5.0, 6.0}}, S_FALSE, {20.0, 10.0}},
        {"empty", S_OK, {}, S_FALSE, {20.0, 10.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Geometry().secondaryStatus = c.status;
        Geometry().secondary = c.points;
        KyrMathPoint2D start(-1.0, -1.0);
        EXPECT_EQ(c.answer, Services::GetStartPointOfSecondaryPart(dimension.get(), start));
        ExpectNear(c.start, start);
    }
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
    // Without a dimension line: a failed check.
    Geometry().line = false;
    KyrMathPoint2D start;
    EXPECT_EQ(E_UNEXPECTED, Services::GetStartPointOfSecondaryPart(dimension.get(), start));
    EXPECT_EQ(1u, Checks().size());
}

// The carrier's first point is the leader's second extremity, its second point the first extremity and the value
// position; without a carrier, a failed check and nothing written.
TEST_F(AnnotationGraphicServicesTest, TheCarrierGivesTheLeaderExtremitiesAndTheValuePosition) {
    Line({0.0, 0.0}, {40.0, 0.0});
    Geometry().carrier = true;
    Geometry().carrierPoints[0] = KyrMathPoint2D(1.0, 2.0);
    Geometry().carrierPoints[1] = KyrMathPoint2D(3.0, 4.0);
    KyrMathPoint2D p1, p2, value;
    ASSERT_EQ(S_OK, Services::GetMainLeaderPartExtremities(dimension.get(), p1, p2));
    ExpectNear(KyrMathPoint2D(3.0, 4.0), p1);
    ExpectNear(KyrMathPoint2D(1.0, 2.0), p2);
    ASSERT_EQ(S_OK, Services::GetValuePositionOnCarrierSubPart(dimension.get(), value));
    ExpectNear(KyrMathPoint2D(3.0, 4.0), value);
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());

    Geometry().carrier = false;
    KyrMathPoint2D kept(9.0, 9.0);
    EXPECT_EQ(E_UNEXPECTED, Services::GetMainLeaderPartExtremities(dimension.get(), kept, kept));
    EXPECT_EQ(E_UNEXPECTED, Services::GetValuePositionOnCarrierSubPart(dimension.get(), kept));
    ExpectNear(KyrMathPoint2D(9.0, 9.0), kept);
    EXPECT_EQ(2u, Checks().size());
}
}  // namespace
