// A driving drafting dimension is worth what the solver makes of it: measured at first, driven through the
// dimension, given a new value and solved, its geometry reaches the value and the geometry of no other constraint
// moves. Expected geometry is computed here from the figures made.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "DimConstraintFixture.h"
#include "KyrCstModes.h"
#include "KyrICst.h"
#include "KyrICstInternal.h"
#include "contracts/TestViewSketch.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

KyrBaseUnknown* U(KyrDMElement2D* element) {
    return static_cast<KyrI2DWFGeometry*>(element);
}

KyrMathVector2D Along(KyrDMLine2D* line) {
    KyrMathPoint2D a, b;
    line->GetEndPoints(a, b);
    return b - a;
}

class DrivingDimensionSolve : public DimConstraintFixture {
protected:
    KyrICst_var AsCst() { return KyrICst_var(dimension.feature.get()); }
    KyrICstInternal_var AsInternal() { return KyrICstInternal_var(dimension.feature.get()); }
};

TEST_F(DrivingDimensionSolve, TheDrivenValueMovesItsGeometryAndNothingElse) {
    TestViewSketch::Attach();
    TestViewSketch::Data().sketch = true;
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
    auto circle = KyrAdopt(new KyrDMCircle2D({5, 5}, 4, 0, 2 * kPi));
    auto h = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0})), v = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
    // Geometry of another, driving constraint that must stay where it is.
    auto r = KyrAdopt(new KyrDMPoint2D({100, 0})), s = KyrAdopt(new KyrDMPoint2D({107, 0}));
    auto still = Add(new ConstraintDRW("Distance.2", 2));
    still->SetCstElement(1, U(r.get()));
    still->SetCstElement(2, U(s.get()));
    still->SetCstMode(KyrCstVal_Mode_Constrained);

    const struct {
        const char* name;
        int type;
        KyrDMElement2D *e1, *e2;
        bool radius;
        double measured, driven;
        std::function<double()> reached;
    } cases[] = {
        {"points", 2, p.get(), q.get(), false, 30.0, 40.0,
         [&] {
             KyrMathPoint2D a, b;
             p->GetCoordinates(a);
             q->GetCoordinates(b);
             return a.DistanceTo(b);
         }},
        {"circle", 13, circle.get(), nullptr, true, 4.0, 12.5,
         [&] {
             double radius = 0.0;
             circle->GetRadius(radius);
             return radius;
         }},
        {"lines", 7, h.get(), v.get(), false, 90.0, 60.0,
         [&] {
             const KyrMathVector2D a = Along(h.get()), b = Along(v.get());
             return std::atan2(a.Cross(b), a.Dot(b)) * 180.0 / kPi;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto constraint = Add(new ConstraintDRW(c.name, c.type));
        constraint->SetCstElement(1, U(c.e1));
        if (c.e2) constraint->SetCstElement(2, U(c.e2));
        constraint->SetRadius(c.radius);
        Tie(constraint.get());
        EXPECT_NEAR(c.measured, AsCst()->GetCstValue(1), 1e-9);
        AsCst()->SetCstMode(KyrCstVal_Mode_Constrained);
        ASSERT_EQ(KyrCstVal_Mode_Constrained, constraint->GetCstMode());
        // Driving kept the measure: nothing moved.
        EXPECT_NEAR(c.measured, c.reached(), 1e-9);
        AsCst()->SetCstValue(1, c.driven);
        EXPECT_EQ(S_OK, AsInternal()->UpdateDYSConstraint());
        EXPECT_NEAR(c.driven, c.reached(), 1e-7);
        EXPECT_NEAR(c.driven, AsCst()->GetCstValue(1), 1e-9);
        KyrMathPoint2D a, b;
        r->GetCoordinates(a);
        s->GetCoordinates(b);
        EXPECT_EQ(KyrMathPoint2D(100, 0), a);
        EXPECT_EQ(KyrMathPoint2D(107, 0), b);
    }
}
}  // namespace
