// The sketcher's hybrid-constraint extension as an equation of the solver: once added, the first geometry of
// each hybrid list is driven to the value its constraint reads, by hybrid type (10 a length or a distance, 2 an
// angle, 4 a radius; 1 drives nothing); removed, it drives nothing. Expected figures are computed here.
#include <cmath>
#include <functional>
#include <vector>

#include "KyrDMGeometry2D.h"
#include "KyrICst.h"
#include "KyrSketchExtI2DHybConstraint.h"
#include "KyrSketchSolver.h"
#include "VelmoraTest.h"

namespace {
// The tests build plain 2D elements, hand them to a TestHybrid with a type and a value, and
// measure the elements themselves once the solver has run. One TestHybrid object plays both parts:
// the solver's side asks it for its type and geometry, and it answers for the constraint whose
// value is read. The order is add, update, measure, then remove, change the value, update and
// solve again, where the second round must leave the geometry as it was.
constexpr double kPi = 3.14159265358979323846;

// The cast names the KyrI2DWFGeometry side, and the return then converts from there to
// KyrBaseUnknown, so every element is handed over along the same path.
KyrBaseUnknown* U(KyrDMElement2D* element) {
    return static_cast<KyrI2DWFGeometry*>(element);
}

// A hybrid constraint that is its own constraint: the type and geometry given, its value read through KyrICst.
class TestHybrid : public KyrSketchExtI2DHybConstraint, public KyrICst {
public:
    // The geometry is kept as plain pointers with no reference taken, so the elements must outlive
    // the hybrid. The tests hold them in smart pointers declared before it.
    TestHybrid(int hybrid, std::vector<KyrBaseUnknown*> geometry, double value)
        : _hybrid(hybrid), _geometry(std::move(geometry)), _value(value) {}
    // The answer leaves as a void pointer, so each cast must name the interface asked for: with
    // several bases, the address of one side need not be that of another.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrICst) return static_cast<KyrICst*>(this);
        if (iid == IID_KyrI2DHybConstraint) return static_cast<KyrI2DHybConstraint*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetHybridType(int* type) override {
        *type = _hybrid;
        return S_OK;
    }
    HRESULT GetHybridGeometries(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second,
                                KyrListValKyrBaseUnknown_var& third) override {
        // Geometry i goes alone into list i. For the distance case p lands in the first list, q in
        // the second, and the third stays as it came. There is room for three geometries at most.
        KyrListValKyrBaseUnknown_var* lists[3] = {&first, &second, &third};
        for (size_t i = 0; i < _geometry.size(); ++i) lists[i]->Append(KyrBaseUnknown_var(_geometry[i]));
        return S_OK;
    }
    double GetCstValue(int) override { return _value; }
    int GetAngleSector() override { return 1; }
    // This only stores the number and tells no one, so the test calls UpdateDYSConstraint after
    // it.
    void Set(double value) { _value = value; }

private:
    int _hybrid;
    std::vector<KyrBaseUnknown*> _geometry;
    double _value;
};

using HybridConstraintSolve = VelmoraTest;

TEST_F(HybridConstraintSolve, EachHybridTypeDrivesItsGeometry) {
    // Every element starts away from its goal, so a match can only come from the solve: the
    // segment is 5 long and must reach 12, the points are 8 apart and must reach 5, the radius
    // goes from 2 to 7.5 and the angle from 90 degrees to 30.
    auto segment = KyrAdopt(new KyrDMLine2D({0, 0}, {3, 4}));
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({0, 8}));
    auto circle = KyrAdopt(new KyrDMCircle2D({0, 0}, 2, 0, 2 * kPi));
    auto fixed = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0})), turning = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
    // With the first edge held on the x axis, the other must do all the turning, and its own slope
    // is then the angle between the two.
    fixed->SetFixed(true);
    KyrMathPoint2D a, b;
    const struct {
        const char* name;
        int hybrid;
        std::vector<KyrBaseUnknown*> geometry;
        double value;
        std::function<double()> reached;
    } cases[] = {
        {"length",
         10,
         {U(segment.get())},
         12.0,
         [&] {
             segment->GetEndPoints(a, b);
             return a.DistanceTo(b);
         }},
        {"distance",
         10,
         {U(p.get()), U(q.get())},
         5.0,
         [&] {
             p->GetCoordinates(a);
             q->GetCoordinates(b);
             return a.DistanceTo(b);
         }},
        {"radius",
         4,
         {U(circle.get())},
         7.5,
         [&] {
             double radius = 0.0;
             circle->GetRadius(radius);
             return radius;
         }},
        {"angle",
         2,
         {U(fixed.get()), U(turning.get())},
         30.0,
         [&] {
             turning->GetEndPoints(a, b);
             // The slope is signed and taken from start to end, so an edge turned to -30 or 150
             // degrees would fail too.
             return std::atan2(b.GetY() - a.GetY(), b.GetX() - a.GetX()) * 180.0 / kPi;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hybrid = KyrAdopt(new TestHybrid(c.hybrid, c.geometry, c.value));
        KyrI2DHybConstraint* asHybrid = hybrid.get();
        ASSERT_EQ(S_OK, asHybrid->AddConstraint());
        EXPECT_EQ(S_OK, static_cast<KyrICstInternal*>(hybrid.get())->UpdateDYSConstraint());
        EXPECT_NEAR(c.value, c.reached(), 1e-6);
        KyrRawCollint diagnoses;
        asHybrid->Analyse(diagnoses);
        EXPECT_EQ(1, diagnoses[1]);
        // Taken back, a new value drives nothing.
        EXPECT_EQ(S_OK, hybrid->RemoveConstraint());
        // S_FALSE is also a success code, so the exact value is compared to tell a removal with
        // nothing left to remove from a real one.
        EXPECT_EQ(S_FALSE, hybrid->RemoveConstraint());
        // One unit is far beyond the 1e-6 tolerance: if the length constraint still acted, the
        // segment would go from 12 to 13 and show it.
        hybrid->Set(c.value + 1.0);
        EXPECT_EQ(S_OK, static_cast<KyrICstInternal*>(hybrid.get())->UpdateDYSConstraint());
        // The solve is asked for outright before measuring, so the unchanged figure is not just a
        // solve that had yet to run.
        EXPECT_TRUE(KyrSketchSolver::SolveChanged());
        EXPECT_NEAR(c.value, c.reached(), 1e-6);
    }
    // The fixed edge never moved.
    ASSERT_EQ(S_OK, fixed->GetEndPoints(a, b));
    // The comparison is exact, unlike the solved figures, so even a tiny drift of the held edge
    // would show.
    EXPECT_EQ(10.0, b.GetX());
    EXPECT_EQ(0.0, b.GetY());
}

TEST_F(HybridConstraintSolve, NothingIsAddedWithoutGeometryAndAGeneralTypeDrivesNothing) {
    auto none = KyrAdopt(new TestHybrid(10, {}, 5.0));
    EXPECT_EQ(E_FAIL, static_cast<KyrI2DHybConstraint*>(none.get())->AddConstraint());
    EXPECT_FALSE(none->IsAdded());
    auto line = KyrAdopt(new KyrDMLine2D({0, 0}, {3, 4}));
    auto general = KyrAdopt(new TestHybrid(1, {U(line.get())}, 50.0));
    EXPECT_EQ(S_OK, static_cast<KyrI2DHybConstraint*>(general.get())->AddConstraint());
    EXPECT_EQ(S_OK, static_cast<KyrICstInternal*>(general.get())->UpdateDYSConstraint());
    KyrMathPoint2D a, b;
    line->GetEndPoints(a, b);
    // The line from (0, 0) to (3, 4) is 5 long and stays so, although the constraint was added and
    // reads 50.
    EXPECT_DOUBLE_EQ(5.0, a.DistanceTo(b));
}
}  // namespace
