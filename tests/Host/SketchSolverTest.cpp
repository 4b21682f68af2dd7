// The stand-in's sketch solver: each equation alone and sharing points, a fixed axis, an inconsistent pair put
// back, other components untouched. Expected geometry is computed here from the figures made.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ConstraintDRW.h"
#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrHostSession.h"
#include "KyrSketchSolver.h"

namespace {
using Point = KyrSmartPtr<KyrDMPoint2D>;
using Line = KyrSmartPtr<KyrDMLine2D>;
using Circle = KyrSmartPtr<KyrDMCircle2D>;
constexpr double kPi = 3.14159265358979323846;

// Reads the coordinates afresh at each call, because a solve moves the geometry in place.
KyrMathPoint2D At(KyrDMPoint2D* point) {
    KyrMathPoint2D p;
    point->GetCoordinates(p);
    return p;
}

KyrMathPoint2D Start(KyrDMLine2D* line) {
    KyrMathPoint2D a, b;
    line->GetEndPoints(a, b);
    return a;
}

KyrMathPoint2D End(KyrDMLine2D* line) {
    KyrMathPoint2D a, b;
    line->GetEndPoints(a, b);
    return b;
}

// The angle from one line's direction to the other's, in degrees.
double AngleBetween(KyrDMLine2D* first, KyrDMLine2D* second) {
    // The cross and dot products give a signed angle from -180 to 180, positive when turning
    // anticlockwise. For u = (10, 0) and v = (0, 10) they are 100 and 0, which gives 90.
    const KyrMathVector2D u = End(first) - Start(first), v = End(second) - Start(second);
    return std::atan2(u.Cross(v), u.Dot(v)) * 180.0 / kPi;
}

// Makes a constraint that drives its geometry to the value. Element slots count from 1, and the
// second and third are filled only when given, so a length or a radius takes a single element.
// Nothing is solved here: the caller does that with UpdateDYSConstraint or SolveChanged, after any
// further setting such as a sector.
KyrSmartPtr<ConstraintDRW> Driving(int type, double value, KyrBaseUnknown* e1, KyrBaseUnknown* e2 = nullptr,
                                   KyrBaseUnknown* e3 = nullptr) {
    auto constraint = KyrAdopt(new ConstraintDRW("Constraint", type));
    constraint->SetCstElement(1, e1);
    if (e2) constraint->SetCstElement(2, e2);
    if (e3) constraint->SetCstElement(3, e3);
    // Driving keeps the measure; the value comes after.
    constraint->SetCstMode(KyrCstVal_Mode_Constrained);
    constraint->SetCstValue(1, value);
    return constraint;
}

// Takes every element to KyrBaseUnknown by way of the same geometry interface, so that the calls
// below need not spell out the cast.
KyrBaseUnknown* U(KyrDMElement2D* element) {
    return static_cast<KyrI2DWFGeometry*>(element);
}

// The name ends up in the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Case {
    std::string name;
    // Makes the figure and its constraints, solves, and checks the geometry.
    std::function<void()> run;
};

// Each case in a session of its own: nothing changed in one is left to another's solve.
class SketchSolver : public ::testing::TestWithParam<Case> {
    KyrHostSession session;
};

TEST_P(SketchSolver, SolvesTheChangedComponent) {
    // A failed ASSERT inside the case leaves only its lambda, which is enough because nothing
    // follows here.
    GetParam().run();
}

const Case kCases[] = {
    {"PointsDistance",
     [] {
         Point p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
         auto c = Driving(2, 40.0, U(p.get()), U(q.get()));
         ASSERT_EQ(S_OK, c->UpdateDYSConstraint());
         // Both points are free and either may move, so only the distance between them is checked,
         // not where they lie.
         EXPECT_NEAR(40.0, At(p.get()).DistanceTo(At(q.get())), 1e-9);
         EXPECT_EQ(1, c->GetDiagnosis());
     }},
    {"PointsDistanceAlongTheDirectionAttribute",
     [] {
         Point p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 40}));
         auto c = Driving(2, 10.0, U(p.get()), U(q.get()));
         // The points are 50 apart, with gaps of 30 in X and 40 in Y. With this direction the
         // value applies to the Y gap alone, which has to go from 40 to 10.
         c->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Direction), KyrUnicodeString(KyrCstVal_Direction_2), 0);
         ASSERT_EQ(S_OK, c->UpdateDYSConstraint());
         EXPECT_NEAR(10.0, std::fabs(At(q.get()).GetY() - At(p.get()).GetY()), 1e-9);
     }},
    {"PointToLine",
     [] {
         Point p = KyrAdopt(new KyrDMPoint2D({5, 3}));
         Line axis = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0}));
         // With the line held on y = 0, the height of the point is its distance from the line.
         // Either side would do, hence the absolute value below.
         axis->SetFixed(true);
         auto c = Driving(2, 8.0, U(p.get()), U(axis.get()));
         ASSERT_EQ(S_OK, c->UpdateDYSConstraint());
         EXPECT_NEAR(8.0, std::fabs(At(p.get()).GetY()), 1e-9);
         // The fixed axis did not move.
         EXPECT_EQ(KyrMathPoint2D(0, 0), Start(axis.get()));
         EXPECT_EQ(KyrMathPoint2D(10, 0), End(axis.get()));
     }},
    {"ParallelLines",
     [] {
         Line a = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0})), b = KyrAdopt(new KyrDMLine2D({0, 5}, {10, 5}));
         a->SetFixed(true);
         auto c = Driving(2, 12.0, U(a.get()), U(b.get()));
         ASSERT_EQ(S_OK, c->UpdateDYSConstraint());
         // The first line stays on y = 0, so the mean height of the second one's ends is the
         // distance between the two.
         EXPECT_NEAR(12.0, (Start(b.get()).GetY() + End(b.get()).GetY()) / 2.0, 1e-9);
     }},
    {"Length",
     [] {
         // The steps 3 and 4 make a length of 5, which has to grow to 20.
         Line a = KyrAdopt(new KyrDMLine2D({0, 0}, {3, 4}));
         auto c = Driving(6, 20.0, U(a.get()));
         ASSERT_EQ(S_OK, c->UpdateDYSConstraint());
         EXPECT_NEAR(20.0, Start(a.get()).DistanceTo(End(a.get())), 1e-9);
     }},
    {"AngleSectorsOneToFour",
     [] {
         // Sector s drives A to: 1 → v, 2 → v − 180, 3 → 180 − v, 4 → 360 − v (degrees from the first line).
         const struct {
             int sector;
             // Each row comes to 60: 240 − 180, 180 − 120 and 360 − 300 for sectors 2 to 4. Sector
             // 0 reads the value as sector 1 does.
             double value, expected;
         } rows[] = {{1, 60, 60}, {2, 240, 60}, {3, 120, 60}, {4, 300, 60}, {0, 60, 60}};
         for (const auto& row : rows) {
             // The second line starts at 90 from the first, so every row needs a real turn, and
             // with the first one fixed only the second can make it.
             Line h = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0})), l = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
             h->SetFixed(true);
             auto c = Driving(7, row.value, U(h.get()), U(l.get()));
             c->SetAngleSector(row.sector);
             ASSERT_EQ(S_OK, c->UpdateDYSConstraint()) << row.sector;
             EXPECT_NEAR(row.expected, AngleBetween(h.get(), l.get()), 1e-7) << row.sector;
         }
     }},
    {"ANewSectorIsSolvedAgain",
     [] {
         // Driven at 60 in sector 1, then read as 180 − A: the line turns to 120 from the first, by either writer.
         for (bool throughDimCst : {false, true}) {
             Line h = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0})), l = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
             h->SetFixed(true);
             auto c = Driving(7, 60.0, U(h.get()), U(l.get()));
             c->SetAngleSector(1);
             ASSERT_TRUE(KyrSketchSolver::SolveChanged());
             ASSERT_NEAR(60.0, AngleBetween(h.get(), l.get()), 1e-7);
             // Only the sector changes here, not the value. Either writer must by itself mark the
             // constraint as changed, or the next SolveChanged would have nothing to solve and the
             // line would stay at 60.
             if (throughDimCst)
                 c->SetDimCstInteger(3);
             else
                 c->SetAngleSector(3);
             ASSERT_TRUE(KyrSketchSolver::SolveChanged()) << throughDimCst;
             EXPECT_NEAR(120.0, AngleBetween(h.get(), l.get()), 1e-7) << throughDimCst;
             // The value is kept and merely read differently: 180 − 120 is the same 60.
             EXPECT_NEAR(60.0, c->GetCstValue(1), 1e-9) << throughDimCst;
         }
     }},
    {"RadiusAndDiameter",
     [] {
         Circle r = KyrAdopt(new KyrDMCircle2D({0, 0}, 5, 0, 2 * kPi)),
                d = KyrAdopt(new KyrDMCircle2D({0, 0}, 5, 0, 2 * kPi));
         auto byRadius = Driving(13, 12.5, U(r.get()));
         // The same 12.5 is read as a radius with this flag and as a diameter without it, so the
         // two equal circles end at 12.5 and 6.25.
         byRadius->SetRadius(true);
         auto byDiameter = Driving(13, 12.5, U(d.get()));
         ASSERT_EQ(S_OK, byRadius->UpdateDYSConstraint());
         ASSERT_EQ(S_OK, byDiameter->UpdateDYSConstraint());
         double radius = 0.0;
         r->GetRadius(radius);
         EXPECT_NEAR(12.5, radius, 1e-9);
         d->GetRadius(radius);
         EXPECT_NEAR(6.25, radius, 1e-9);
     }},
    {"SharingPoints",
     [] {
         // A fixed origin, p at 30 from it and q at 40 from p and 50 from the origin.
         Point o = KyrAdopt(new KyrDMPoint2D({0, 0})), p = KyrAdopt(new KyrDMPoint2D({20, 1})),
               q = KyrAdopt(new KyrDMPoint2D({25, 30}));
         o->SetFixed(true);
         // The shared points tie the three constraints into one component, where moving a point
         // for one distance disturbs another, so they must be solved together. The lengths 30, 40
         // and 50 close a right triangle, so a solution exists. The figure can still turn about
         // the origin, which is why the distances are checked and not the positions of p and q.
         auto op = Driving(2, 30.0, U(o.get()), U(p.get()));
         auto pq = Driving(2, 40.0, U(p.get()), U(q.get()));
         auto oq = Driving(2, 50.0, U(o.get()), U(q.get()));
         ASSERT_TRUE(KyrSketchSolver::SolveChanged());
         EXPECT_NEAR(30.0, At(o.get()).DistanceTo(At(p.get())), 1e-9);
         EXPECT_NEAR(40.0, At(p.get()).DistanceTo(At(q.get())), 1e-9);
         EXPECT_NEAR(50.0, At(o.get()).DistanceTo(At(q.get())), 1e-9);
         EXPECT_EQ(KyrMathPoint2D(0, 0), At(o.get()));
     }},
    {"ConnectorsStandForTheirGeometry",
     [] {
         // q 40 from a fixed p and 30 from a fixed r, 50 from p: first through a connector on q, then through a
         // connector feature pointing at r. Both meet q, so one component holds both.
         Point p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({20, 10})),
               r = KyrAdopt(new KyrDMPoint2D({0, 50}));
         // With p and r held 50 apart, only q can move. It has to reach a point 40 from one and 30
         // from the other, such as (24, 32).
         p->SetFixed(true);
         r->SetFixed(true);
         auto onQ = KyrAdopt(new KyrDrwConnector(3));
         onQ->AppendElement(U(q.get()));
         auto atR = KyrAdopt(new KyrDrwConnector(3));
         // A connector feature finds its geometry through the element it points at, so r is
         // appended as pointed and not as an element.
         atR->SetConnectorFeature(true);
         atR->AppendPointed(U(r.get()));
         auto pq = Driving(2, 40.0, U(p.get()), static_cast<KyrIDrwConnector*>(onQ.get()));
         auto qr = Driving(2, 30.0, U(q.get()), static_cast<KyrIDrwConnector*>(atR.get()));
         ASSERT_TRUE(KyrSketchSolver::SolveChanged());
         EXPECT_NEAR(40.0, At(p.get()).DistanceTo(At(q.get())), 1e-9);
         EXPECT_NEAR(30.0, At(q.get()).DistanceTo(At(r.get())), 1e-9);
         EXPECT_EQ(KyrMathPoint2D(0, 50), At(r.get()));
         EXPECT_EQ(1, pq->GetDiagnosis());
         EXPECT_EQ(1, qr->GetDiagnosis());
         // A connector on nothing the solver knows is measured as nothing: its constraint does not converge.
         auto onNothing = KyrAdopt(new KyrDrwConnector(3));
         auto lost = Driving(2, 10.0, U(q.get()), static_cast<KyrIDrwConnector*>(onNothing.get()));
         EXPECT_EQ(E_FAIL, lost->UpdateDYSConstraint());
         EXPECT_EQ(0, lost->GetDiagnosis());
     }},
    {"AnInconsistentPairIsPutBackAndOthersAreUntouched",
     [] {
         Point p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
         Point r = KyrAdopt(new KyrDMPoint2D({100, 0})), s = KyrAdopt(new KyrDMPoint2D({110, 0}));
         auto other = Driving(2, 10.0, U(r.get()), U(s.get()));
         // Solves the separate pair first, so that it no longer counts as changed when the
         // inconsistent pair is solved.
         ASSERT_TRUE(KyrSketchSolver::SolveChanged());
         auto first = Driving(2, 40.0, U(p.get()), U(q.get()));
         // The same two points cannot be both 40 and 50 apart, so no solution exists for this
         // component.
         auto second = Driving(2, 50.0, U(p.get()), U(q.get()));
         // The solves in these cases leave 1 or 0, so a 3 still found afterwards shows that this
         // constraint was passed over. It has to be set after the first solve, which would
         // overwrite it.
         other->SetDiagnosis(3);
         EXPECT_EQ(E_FAIL, second->UpdateDYSConstraint());
         // The comparison is exact: a failed solve restores the starting coordinates themselves,
         // not the nearest attempt.
         EXPECT_EQ(KyrMathPoint2D(0, 0), At(p.get()));
         EXPECT_EQ(KyrMathPoint2D(30, 0), At(q.get()));
         // The update was asked of the second constraint, yet the first shares its component and
         // is marked as failed too.
         EXPECT_EQ(0, first->GetDiagnosis());
         EXPECT_EQ(0, second->GetDiagnosis());
         // The other component was not solved again: its set diagnosis stays.
         EXPECT_EQ(3, other->GetDiagnosis());
         EXPECT_EQ(KyrMathPoint2D(100, 0), At(r.get()));
     }},
    {"MeasuredConstraintsMeasureAndDoNotDrive",
     [] {
         Point p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 40}));
         // Made directly and not through Driving, so it never enters the constrained mode.
         auto c = KyrAdopt(new ConstraintDRW("Measured", 2));
         c->SetCstElement(1, U(p.get()));
         c->SetCstElement(2, U(q.get()));
         c->SetCstValue(1, 10.0);
         ASSERT_TRUE(KyrSketchSolver::SolveChanged());
         EXPECT_EQ(KyrMathPoint2D(30, 40), At(q.get()));
         // The written 10 has no effect; the value read is the distance between (0, 0) and (30,
         // 40).
         EXPECT_DOUBLE_EQ(50.0, c->GetCstValue(1));
         q->SetCoordinates({60, 80});
         // No solve lies between the move and this read, so the value is measured from the
         // geometry when asked for: 60 and 80 give 100.
         EXPECT_DOUBLE_EQ(100.0, c->GetCstValue(1));
     }},
    {"NonFiniteValuesAreRefused",
     [] {
         Point p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
         auto c = Driving(2, 30.0, U(p.get()), U(q.get()));
         // Neither write may replace the 30 set before. The points are already 30 apart, so the
         // solve below succeeds and leaves q exactly where it was.
         c->SetCstValue(1, std::nan(""));
         c->SetCstValue(1, INFINITY);
         c->SetCstRealAttribute(KyrUnicodeString(KyrCstAttr_Crv1Param), std::nan(""), 0);
         double parameter = 0.0;
         // The refused number must not leave an attribute behind either, so reading it back finds
         // none.
         EXPECT_FALSE(c->ReadRealAttribute(KyrUnicodeString(KyrCstAttr_Crv1Param), parameter));
         ASSERT_EQ(S_OK, c->UpdateDYSConstraint());
         EXPECT_EQ(KyrMathPoint2D(30, 0), At(q.get()));
     }},
};

// Each case runs as a test of its own under its name, so a failure points straight at the equation
// concerned.
INSTANTIATE_TEST_SUITE_P(Equations, SketchSolver, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// Stands outside the parameterised fixture because it opens and closes its sessions itself.
TEST(SketchSolverSessions, ASessionSolvesOnlyTheConstraintsChangedInIt) {
    KyrHostSession first;
    Point p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
    // The constraint is changed while the first session is in force, so it waits in that session's
    // list.
    auto c = Driving(2, 40.0, U(p.get()), U(q.get()));
    {
        KyrHostSession second;
        // With nothing changed in the inner session the solve has no work and still answers true,
        // and the points keep their exact places.
        ASSERT_TRUE(KyrSketchSolver::SolveChanged());
        EXPECT_EQ(KyrMathPoint2D(0, 0), At(p.get()));
        EXPECT_EQ(KyrMathPoint2D(30, 0), At(q.get()));
    }
    // The first session still has it to solve.
    ASSERT_TRUE(KyrSketchSolver::SolveChanged());
    EXPECT_NEAR(40.0, At(p.get()).DistanceTo(At(q.get())), 1e-9);
}
}  // namespace
