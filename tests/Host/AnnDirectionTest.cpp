/*
 * Checks how a direction in the view is found from a line, a connector, a selection or a bare
 * angle, and then turned by a reference angle in degrees. A direction is computed when first asked
 * for and kept until its angle is changed. Other tests cover what directions rest on: bounded and
 * unbounded lines, points that coincide within tolerance, parallel vectors and the geometry a
 * connector refers to. The configuration held by the fixtures is passed to most of these objects.
 */
#include <gtest/gtest.h>

#include "KyrAnnAnnotable.h"
#include "KyrAnnDirection.h"
#include "KyrAnnExtLine2D.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnnLine2D.h"
#include "KyrAnnMathToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrCntrUtilities.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "VelmoraTest.h"

namespace {
constexpr double Eps = 1.0e-12;

class AnnDirectionTest : public VelmoraTest {
protected:
    // The local line ends with this function, so the returned handle has to keep the object alive
    // by itself.
    static KyrBaseUnknown_var Line(KyrMathPoint2D start, KyrMathPoint2D end) {
        auto line = KyrAdopt(new KyrDMLine2D(start, end));
        return KyrBaseUnknown_var(static_cast<IDMCurve2D*>(line.get()));
    }
    const KyrAnnConfiguration configuration{64240, 0, 1.0, 0};
};

TEST_F(AnnDirectionTest, ALineGivesItsDirectionTurnedByTheAngle) {
    struct Case {
        double angle, x, y;
    };
    // The line runs (3, 4), 5 long, so its unit direction is (0.6, 0.8). Positive angles turn
    // counter-clockwise: 90 degrees makes (x, y) into (-y, x), here (-0.8, 0.6).
    const Case cases[] = {{0.0, 0.6, 0.8}, {90.0, -0.8, 0.6}, {-90.0, 0.8, -0.6}, {180.0, -0.6, -0.8}};
    KyrBaseUnknown_var line = Line({1.0, 1.0}, {4.0, 5.0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        KyrMathVector2D direction;
        ASSERT_EQ(S_OK, KyrAnnDirection(line.get(), c.angle, 1, configuration).GetDirection(direction));
        EXPECT_NEAR(c.x, direction.GetX(), Eps);
        EXPECT_NEAR(c.y, direction.GetY(), Eps);
    }
}

TEST_F(AnnDirectionTest, AConnectorGivesItsFirstLine) {
    auto connector = KyrAdopt(new KyrDrwConnector(2));
    auto point = KyrAdopt(new KyrDMPoint2D({0.0, 0.0}));
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {0.0, -2.0});
    // The point goes in ahead of the line, so the connector's elements have to be searched for a
    // line rather than the first one taken. (0, -2) comes out at unit length.
    connector->AppendElement(static_cast<IDMPoint2D*>(point.get()));
    connector->AppendElement(line.get());
    KyrMathVector2D direction;
    ASSERT_EQ(S_OK, KyrAnnDirection(static_cast<KyrIDrwConnector*>(connector.get()), 0.0, 1, configuration)
                        .GetDirection(direction));
    EXPECT_NEAR(-1.0, direction.GetY(), Eps);
}

TEST_F(AnnDirectionTest, OtherElementsGiveNone) {
    auto point = KyrAdopt(new KyrDMPoint2D({0.0, 0.0}));
    KyrBaseUnknown_var nullSegment = Line({2.0, 2.0}, {2.0, 2.0});
    // The 7s are a marker: the check after the three refusals shows that none of them wrote to the
    // result.
    KyrMathVector2D direction(7.0, 7.0);
    EXPECT_EQ(E_FAIL,
              KyrAnnDirection(static_cast<IDMPoint2D*>(point.get()), 0.0, 1, configuration).GetDirection(direction));
    EXPECT_EQ(E_FAIL, KyrAnnDirection(nullSegment.get(), 0.0, 1, configuration).GetDirection(direction));
    EXPECT_EQ(E_FAIL, KyrAnnDirection(nullptr, 0.0, 1, configuration).GetDirection(direction));
    EXPECT_EQ(7.0, direction.GetX());
}

// The line of two points is the segment between them, the extended line through them the unbounded line that
// keeps them as its defining points; through points that coincide either is a point.
TEST_F(AnnDirectionTest, ALineOfTwoPointsIsBoundedAndTheExtendedLineThroughThemIsNot) {
    KyrAnnLine2D line({0.0, 0.0}, {0.0, 4.0}, configuration);
    // The characteristics tested here are 0 for a bounded line, 1 for a point and 2 for an
    // unbounded line. For a single end, 0 marks a real end and 1 one that does not bound the line.
    EXPECT_EQ(0, line.GetCharacteristics());
    EXPECT_NEAR(1.0, line.GetDirection().GetY(), Eps);
    EXPECT_NEAR(4.0, line.GetLength(), Eps);
    EXPECT_EQ(0, line.GetPointCharacteristics(0));
    EXPECT_EQ(0, line.GetPointCharacteristics(1));
    EXPECT_NEAR(4.0, line.GetEnd().GetY(), Eps);

    KyrAnnExtLine2D extended({0.0, 1.0}, {0.0, 4.0}, configuration);
    EXPECT_EQ(2, extended.GetCharacteristics());
    EXPECT_NEAR(1.0, extended.GetDirection().GetY(), Eps);
    EXPECT_NEAR(1.0, extended.GetOriginPoint().GetY(), Eps);
    EXPECT_EQ(1, extended.GetPointCharacteristics(0));
    EXPECT_EQ(1, extended.GetPointCharacteristics(1));
    // The end of an unbounded line is not its second defining point: it lies one tolerance from
    // the origin along the direction. Code that needs the point at 4 must ask for
    // GetSecondDefiningPoint.
    EXPECT_NEAR(1.0 + configuration.GetTolerance(0), extended.GetEnd().GetY(), 1e-6);
    EXPECT_NEAR(4.0, extended.GetSecondDefiningPoint().GetY(), Eps);
    EXPECT_NEAR(1.0, extended.GetFirstDefiningPoint().GetY(), Eps);
    // The geometry has to copy the line with its full class; a copy as a plain KyrAnnLine2D would
    // lose the defining points, and the cast below would give null.
    const KyrAnn2DGeometry kept(extended);
    EXPECT_NE(nullptr, dynamic_cast<const KyrAnnExtLine2D*>(kept.AsLine())) << "a 2D geometry keeps the class";

    // Points 1.0e-4 apart count as one. The direction is then the zero vector, so a caller must
    // not divide by its length.
    KyrAnnLine2D point({1.0, 1.0}, {1.0, 1.0 + 1.0e-4}, configuration);
    EXPECT_EQ(1, point.GetCharacteristics());
    EXPECT_EQ(0.0, point.GetDirection().Norm());
    KyrAnnExtLine2D extendedPoint({1.0, 1.0}, {1.0, 1.0 + 1.0e-4}, configuration);
    EXPECT_EQ(1, extendedPoint.IsPoint());
}

TEST_F(AnnDirectionTest, ParallelVectors) {
    struct Case {
        KyrMathVector2D u, v;
        int kind, parallel;
    };
    // Opposite vectors are parallel too; the third field is the tolerance kind.
    const Case cases[] = {
        {{1.0, 0.0}, {3.0, 0.0}, 0, 1},  {{1.0, 0.0}, {-3.0, 0.0}, 0, 1}, {{1.0, 0.0}, {-3.0, 0.0}, 1, 1},
        {{1.0, 0.0}, {1.0, 0.5}, 1, 0},  {{1.0, 0.0}, {0.0, 0.0}, 1, 0},  {{1.0, 0.0}, {1.0, 1.0e-3}, 0, 1},
        {{1.0, 0.0}, {1.0, 0.02}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.GetX() * 100 + c.v.GetY() + c.kind);
        EXPECT_EQ(c.parallel, KyrAnnMathToolbox::AreVectorsParallel(c.u, c.v, c.kind));
    }
}
TEST_F(AnnDirectionTest, AConnectorReferencesTheGeometryScriptedForIt) {
    auto connector = KyrAdopt(new KyrDrwConnector(2));
    // Begins as a geometry of kind 1, so that the refusal can be seen to leave it alone and the
    // later success to replace it.
    KyrAnn2DGeometry geometry(1, {{9.0, 9.0}});
    EXPECT_EQ(E_FAIL, KyrCntrUtilities::GetReference(connector.get(), geometry));
    EXPECT_EQ(1, geometry.GetGeometryType());
    // Must come before the second GetReference: until a geometry is scripted for this connector
    // the answer is E_FAIL.
    KyrAnnAnnotable::ScriptGeometry(static_cast<KyrIDrwConnector*>(connector.get()),
                                    KyrAnn2DGeometry(2, {{0.0, 0.0}, {0.0, 4.0}}), {});
    ASSERT_EQ(S_OK, KyrCntrUtilities::GetReference(connector.get(), geometry));
    EXPECT_EQ(2, geometry.GetGeometryType());
    ASSERT_NE(nullptr, geometry.AsLine());
    EXPECT_EQ(KyrMathPoint2D(0.0, 4.0), geometry.GetPoints()[1]);
    EXPECT_EQ(E_INVALIDARG, KyrCntrUtilities::GetReference(nullptr, geometry));
}
}  // namespace

namespace {
class AnnDirectionForms : public VelmoraTest {
protected:
    const KyrAnnConfiguration configuration{64240, 0, 1.0, 0};
};

TEST_F(AnnDirectionForms, AnAngleAloneTurnsTheViewsXAxisAndANewAngleComputesAgain) {
    KyrAnnDirection direction(90.0, 1, configuration);
    // Nothing is computed on construction; the first GetDirection does it, and the flag then turns
    // true.
    EXPECT_FALSE(direction.HasComputedDirection());
    KyrMathVector2D along;
    ASSERT_EQ(S_OK, direction.GetDirection(along));
    EXPECT_TRUE(direction.HasComputedDirection());
    EXPECT_NEAR(0.0, along.GetX(), 1e-12);
    EXPECT_NEAR(1.0, along.GetY(), 1e-12);
    // Setting the angle drops the stored direction. The new angle replaces the old one: 180 gives
    // (-1, 0), whereas 90 + 180 would give (0, -1).
    ASSERT_EQ(S_OK, direction.SetRefAngle(180.0));
    EXPECT_FALSE(direction.HasComputedDirection());
    ASSERT_EQ(S_OK, direction.GetDirection(along));
    EXPECT_NEAR(-1.0, along.GetX(), 1e-12);
    double angle = 0.0;
    direction.GetRefAngle(angle);
    EXPECT_EQ(180.0, angle);
    EXPECT_FALSE(direction.GetStoredConstraintElt());
    EXPECT_EQ(nullptr, direction.GetSelection());
}

TEST_F(AnnDirectionForms, ASelectionGivesItsLineInTheView) {
    auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {0, 2}))));
    KyrAnnSelection selection(nullptr, line.get(), nullptr, 0);
    // The line points along (0, 1), and -90 degrees turns it to (1, 0). The last argument, 0, is
    // what IsDirectionAssociative answers.
    KyrAnnDirection direction(&selection, -90.0, 0);
    EXPECT_EQ(0, direction.IsDirectionAssociative());
    KyrMathVector2D along;
    ASSERT_EQ(S_OK, direction.GetDirection(along));
    EXPECT_NEAR(1.0, along.GetX(), 1e-12);
    EXPECT_NEAR(0.0, along.GetY(), 1e-12);
    // The direction gives back the address of the caller's selection and not of a copy, so the
    // selection must outlive it, as the order of declaration ensures here.
    EXPECT_EQ(&selection, direction.GetSelection());
    EXPECT_FALSE(direction.GetStoredConstraintElt());
    // An element form keeps its element as the constraint element.
    KyrAnnDirection fromElement(line.get(), 0.0, 1, configuration);
    ASSERT_TRUE(fromElement.GetStoredConstraintElt());
    // Compared by GetImpl, because two interface pointers to one object need not be equal.
    EXPECT_EQ(line->GetImpl(), fromElement.GetStoredConstraintElt()->GetImpl());
}
}  // namespace
