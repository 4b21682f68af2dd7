// The furtive geometry equivalent to a dimension, type by type, with its degenerate inputs, and the connectors that
// wrap it or a draw item's temporary geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "IDMCircle2D.h"
#include "IDMLine2D.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDftFurtiveCircle.h"
#include "KyrDftFurtiveGeomFromDim.h"
#include "KyrDftFurtiveLine.h"
#include "KyrDrwConnector.h"
#include "KyrIAnnPresentation.h"
#include "KyrInternalCheck.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "FurtiveTestItems.h"
#include "GeneratedViews.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDftFurtiveGeomFromDim";
constexpr double kPi = 3.14159265358979323846;
constexpr double kHuge = 1.0e6;  // tol0, the half-length of a stretched line

// One piece of geometry as a test expects it: a line from (x1, y1) to (x2, y2), or an arc of centre (x1, y1),
// radius r, from angle s to angle e (both 0: the whole circle).
struct Piece {
    bool line;
    double x1, y1, x2, y2, r, s, e;
};
Piece L(double x1, double y1, double x2, double y2) {
    return {true, x1, y1, x2, y2, 0, 0, 0};
}
Piece C(double cx, double cy, double r, double s = 0.0, double e = 0.0) {
    return {false, cx, cy, 0, 0, r, s, e};
}

// What a list element is, as a piece (a line or a circle of the host's furtive geometry).
bool Read(KyrBaseUnknown* element, Piece& piece) {
    auto* object = element ? element->GetImpl() : nullptr;
    if (auto* line = dynamic_cast<KyrDftFurtiveLine*>(object)) {
        piece = L(line->GetStart().GetX(), line->GetStart().GetY(), line->GetEnd().GetX(), line->GetEnd().GetY());
        return true;
    }
    if (auto* circle = dynamic_cast<KyrDftFurtiveCircleStandIn*>(object)) {
        KyrMathPoint2D centre;
        double r = 0, s = 0, e = 0;
        circle->GetCenter(centre);
        circle->GetRadius(r);
        circle->GetAngles(s, e);
        piece = C(centre.GetX(), centre.GetY(), r, s, e);
        return true;
    }
    return false;
}

void ExpectPieces(const std::vector<Piece>& expected, KyrIUnknownList* list) {
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(int(expected.size()), list->Count());
    for (int i = 0; i < list->Count(); ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        KyrBaseUnknown_var element;
        ASSERT_EQ(S_OK, list->GetElement(i, element));
        Piece got{};
        ASSERT_TRUE(Read(element.get(), got));
        const Piece& want = expected[size_t(i)];
        ASSERT_EQ(want.line, got.line);
        const double tolerance = 1e-9;
        EXPECT_NEAR(want.x1, got.x1, tolerance);
        EXPECT_NEAR(want.y1, got.y1, tolerance);
        EXPECT_NEAR(want.x2, got.x2, tolerance);
        EXPECT_NEAR(want.y2, got.y2, tolerance);
        EXPECT_NEAR(want.r, got.r, tolerance);
        EXPECT_NEAR(want.s, got.s, tolerance);
        EXPECT_NEAR(want.e, got.e, tolerance);
    }
}

struct Input {
    int type;
    double v, w;
    double p[5][2];
    int m1 = -1, m2 = -1;
    int half = 0, parents = 0, repType = 0, format = 0;
};

class FurtiveGeomFromDim : public VelmoraTest {
protected:
    // The geometry of the input, bare or (connectors set) wrapped; the list is kept in result.
    HRESULT Compute(Input& in, unsigned char connectors = 0, KyrBaseUnknown* view = nullptr) {
        KyrDimDefinition definition;
        definition.type = KyrDrwDimType(in.type);
        definition.halfDimMode = in.half;
        definition.nbParents = in.parents;
        definition.chamferRepType = in.repType;
        definition.chamferValFormat = in.format;
        // A result the computation must overwrite, whatever it answers.
        KyrIUnknownList* const untouched = reinterpret_cast<KyrIUnknownList*>(&definition);
        KyrIUnknownList* list = untouched;
        const HRESULT status = KyrDftFurtiveGeomFromDim::GetEquivalentGeometry(
            KyrDrwDimType(in.type), &definition, view, &in.v, &in.w, in.p[0], in.p[1], in.p[2], in.p[3], in.p[4],
            connectors, &list, in.m1, in.m2);
        EXPECT_NE(untouched, list);
        result = list == untouched ? nullptr : KyrAdopt(list);
        return status;
    }

    TestDrawing drawing;
    KyrIUnknownList_var result;
};

struct TypeCase {
    const char* what;
    Input in;
    std::vector<Piece> pieces;
};

// A distance of 10 between (0, 0) and (10, 0), its extension points 5 above them unless said otherwise.
Input Distance(double p4x, double p4y, double p5x, double p5y, int m1 = -1, int m2 = -1, int half = 0) {
    Input in{0, 10.0, 0.0, {{0, 0}, {10, 0}, {5, 8}, {p4x, p4y}, {p5x, p5y}}};
    in.m1 = m1;
    in.m2 = m2;
    in.half = half;
    return in;
}

Input Of(int type, double v, std::initializer_list<std::pair<double, double>> points, int m1 = -1, int m2 = -1) {
    Input in{type, v, 0.0, {}};
    int i = 0;
    for (const auto& [x, y] : points) {
        in.p[i][0] = x;
        in.p[i][1] = y;
        ++i;
    }
    in.m1 = m1;
    in.m2 = m2;
    return in;
}

Input Chamfer(int parents, int repType, int format, double v, double w,
              std::initializer_list<std::pair<double, double>> points) {
    Input in = Of(14, v, points);
    in.w = w;
    in.parents = parents;
    in.repType = repType;
    in.format = format;
    return in;
}

TEST_F(FurtiveGeomFromDim, EachTypeGivesTheGeometryThatStandsForWhatItMeasures) {
    const double a = std::atan2(8.0, 6.0);  // the direction of (6, 8)
    Input half = Of(12, 6, {{0, 0}, {10, 0}, {0, 0}, {0, 0}, {3, 4}});
    half.half = 1;
    Input halfAngle = Of(4, kPi / 2, {{10, 0}, {0, 10}, {0, 0}, {5, 0}, {3, 3}});
    halfAngle.half = 1;
    const TypeCase cases[] = {
        // Extension lines 100 tol1 long from P4 and from P5's foot, both away from the measured segment.
        {"distance", Distance(0, 5, 10, 5), {L(0, 5, 0, 5.1), L(10, 5, 10, 5.1)}},
        {"offset distance", [] { Input in = Distance(0, 5, 10, 5); in.type = 1; return in; }(),
         {L(0, 5, 0, 5.1), L(10, 5, 10, 5.1)}},
        {"min/max distance", [] { Input in = Distance(0, 5, 10, 5); in.type = 26; return in; }(),
         {L(0, 5, 0, 5.1), L(10, 5, 10, 5.1)}},
        // P4 nearer P2: measured from P2 back towards P1.
        {"distance from its far end", Distance(10, 5, 0, 5), {L(10, 5, 10, 5.1), L(0, 5, 0, 5.1)}},
        // Half-dimension: half the value from P1, the second line through P4's foot, the slots swapped.
        {"half distance", Distance(0, 5, 10, 5, -1, -1, 1), {L(5, 5, 5, 5.1), L(0, 5, 0, 5.1)}},
        {"distance P4 on P1", Distance(0, 0, 10, 3), {L(0, 0, 0, 0.1), L(10, 3, 10, 3.1)}},
        {"distance side 2 stretched", Distance(0, 5, 10, 5, 0, 2), {L(0, 5, 0, 5.1), L(10, 5 - kHuge, 10, 5 + kHuge)}},
        {"distance side 1 stretched", Distance(0, 5, 10, 5, 2, 0), {L(0, 5 - kHuge, 0, 5 + kHuge), L(10, 5, 10, 5.1)}},
        {"cylinder diameter ignores side modes", [] { Input in = Distance(0, 5, 10, 5, 2, 2); in.type = 11; return in; }(),
         {L(0, 5, 0, 5.1), L(10, 5, 10, 5.1)}},
        {"length", Of(2, 7, {{0, 0}, {0, 0}, {0, 0}, {1, 2}, {4, 6}}), {L(1, 2, 4, 6)}},
        // The first side along P4, the second along P2 (P5 lies off it); a right angle measured as such.
        {"angle", Of(4, kPi / 2, {{10, 0}, {0, 10}, {0, 0}, {5, 0}, {3, 3}}), {L(0, 0, 5, 0), L(0, 0, 0, 1)}},
        {"reflex angle swaps its sides", Of(4, 3 * kPi / 2, {{10, 0}, {0, 10}, {0, 0}, {5, 0}, {3, 3}}),
         {L(0, 0, 0, 1), L(0, 0, 5, 0)}},
        {"half angle swaps its sides", halfAngle, {L(0, 0, 0, 1), L(0, 0, 5, 0)}},
        {"angle side 1 stretched", Of(4, kPi / 2, {{10, 0}, {0, 10}, {0, 0}, {5, 0}, {3, 3}}, 2, 0),
         {L(-kHuge, 0, kHuge, 0), L(0, 0, 0, 1)}},
        // A short arc of half-width tol1 / r round the direction of P5.
        {"radius", Of(5, 10, {{0, 0}, {10, 0}, {0, 0}, {6, 8}, {6, 8}}), {C(0, 0, 10, a - 1e-4, a + 1e-4)}},
        {"radius at P2 is the whole circle", Of(5, 10, {{0, 0}, {6, 8}, {0, 0}, {8, 6}, {6, 8}}), {C(0, 0, 10)}},
        {"radius behind its centre is the whole circle", Of(5, 10, {{0, 0}, {10, 0}, {0, 0}, {6, 8}, {-6, 8}}),
         {C(0, 0, 10)}},
        {"radius along a direction", Of(6, 4, {{0, 0}, {0, 0}, {0, 0}, {2, 3}, {0, 0}}), {C(2, 3, 4)}},
        // Two lines from P4, the radius apart across the axis P1P2, along P4 - P1.
        {"cylinder radius", Of(7, 2, {{0, 0}, {0, 10}, {0, 0}, {3, 0}, {0, 0}}), {L(3, -2, 4, -2), L(3, 2, 4, 2)}},
        {"edge-on radius", Of(8, 3, {{0, 0}, {10, 0}, {0, 0}, {0, 0}, {2, 5}}), {L(2, 5, 8, 5)}},
        {"edge-on radius near P2", Of(8, 3, {{0, 0}, {10, 0}, {0, 0}, {0, 0}, {8, 5}}), {L(8, 5, 2, 5)}},
        {"diameter without side modes", Of(9, 10, {{-5, 0}, {5, 0}, {0, 0}, {0, 5}, {5, 0}}, -1, 1), {C(0, 0, 5)}},
        {"diameter both sides stretched", Of(9, 10, {{-5, 0}, {5, 0}, {0, 0}, {0, 5}, {5, 0}}, 2, 2), {C(0, 0, 5)}},
        // Both sides shown: the shorter arc from P5 to P4, whichever way round.
        {"diameter both sides", Of(9, 10, {{-5, 0}, {5, 0}, {0, 0}, {0, 5}, {5, 0}}, 1, 1), {C(0, 0, 5, 0, kPi / 2)}},
        {"diameter both sides the other way", Of(9, 10, {{-5, 0}, {5, 0}, {0, 0}, {5, 0}, {0, 5}}, 1, 1),
         {C(0, 0, 5, 0, kPi / 2)}},
        {"diameter first side", Of(9, 10, {{-5, 0}, {5, 0}, {0, 0}, {0, 5}, {5, 0}}, 1, 0),
         {C(0, 0, 5, kPi / 2 - 2e-4, kPi / 2 + 2e-4)}},
        {"diameter second side", Of(9, 10, {{-5, 0}, {5, 0}, {0, 0}, {0, 5}, {5, 0}}, 0, 1), {C(0, 0, 5, -2e-4, 2e-4)}},
        {"diameter shows nothing", Of(9, 10, {{-5, 0}, {5, 0}, {0, 0}, {0, 5}, {5, 0}}, 2, 0), {}},
        {"tangent diameter", Of(10, 4, {{0, 0}, {10, 0}, {0, 0}, {2, 3}, {0, 0}}), {C(7, 3, 2)}},
        {"edge-on diameter", Of(12, 6, {{0, 0}, {10, 0}, {0, 0}, {0, 0}, {3, 4}}), {L(3, 4, -3, 4)}},
        {"edge-on half diameter", half, {L(3, 4, 0, 4)}},
        {"fillet radius", Of(23, 5, {{0, 0}, {0, 5}}), {C(0, 0, 5, kPi / 2 - 2e-4, kPi / 2 + 2e-4)}},
        // Two parents, a distance 3 and an angle of 45 degrees: the face from P4 to the corner nearer P5.
        {"chamfer distance and angle", Chamfer(2, 3, 3, 3, kPi / 4, {{10, 0}, {0, 0}, {0, 0}, {10, 0}, {7, 3}}),
         {L(10, 0, 7, 3), L(10, 0, 11, 0)}},
        {"chamfer angle and distance", Chamfer(2, 3, 4, kPi / 4, 3, {{10, 0}, {0, 0}, {0, 0}, {10, 0}, {7, 3}}),
         {L(10, 0, 7, 3), L(10, 0, 11, 0)}},
        // Two lengths 3 and 4: the angle atan2(3, 4) with the distance 3, the corner at 3 tan = 2.25 across.
        {"chamfer two lengths", Chamfer(2, 3, 2, 3, 4, {{10, 0}, {0, 0}, {0, 0}, {10, 0}, {7, 3}}),
         {L(10, 0, 7, 2.25), L(10, 0, 11, 0)}},
        // Three parents: the corner 2 along L0 (up the line from P2 through Q = (0, 4)), nearer P5.
        {"chamfer three parents two distances", Chamfer(3, 3, 2, 3, 2, {{10, 0}, {0, 0}, {0, 0}, {3, 4}, {0, 1}}),
         {L(3, 4, 0, 2), L(3, 4, 4, 4), L(0, 2, 0, 3)}},
        // With a distance 3 and 45 degrees the corner is where the side through P4 at +45 degrees meets L0,
        // (0, 1); the third face leaves it along u turned by -45 degrees.
        {"chamfer three parents distance and angle",
         Chamfer(3, 3, 3, 3, kPi / 4, {{10, 0}, {0, 0}, {0, 0}, {3, 4}, {0, 1}}),
         {L(3, 4, 0, 1), L(3, 4, 4, 4), L(0, 1, std::sqrt(0.5), 1 - std::sqrt(0.5))}},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = c.in;
        ASSERT_EQ(S_OK, Compute(in));
        ExpectPieces(c.pieces, result.get());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(FurtiveGeomFromDim, TypesWithoutEquivalentAndRefusedInputsAnswerFailureWithoutList) {
    const TypeCase cases[] = {
        {"curvilinear length", Of(3, 7, {{0, 0}, {10, 0}, {0, 0}, {1, 2}, {4, 6}}), {}},
        {"no type", Of(20, 7, {{0, 0}, {10, 0}, {0, 0}, {1, 2}, {4, 6}}), {}},
        {"torus radius", Of(24, 7, {{0, 0}, {10, 0}, {0, 0}, {1, 2}, {4, 6}}), {}},
        {"distance of coincident ends", [] { Input in = Distance(0, 5, 10, 5); in.p[1][0] = 0.0005; return in; }(), {}},
        {"radius without size", Of(5, 1e-7, {{0, 0}, {10, 0}, {0, 0}, {6, 8}, {6, 8}}), {}},
        {"fillet without size", Of(23, 0, {{0, 0}, {0, 5}}), {}},
        {"tangent diameter of coincident ends", Of(10, 4, {{1, 1}, {1, 1}, {0, 0}, {2, 3}, {0, 0}}), {}},
        {"edge-on radius of coincident ends", Of(8, 3, {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {2, 5}}), {}},
        {"chamfer one extension line", Chamfer(2, 2, 3, 3, kPi / 4, {{10, 0}, {0, 0}, {0, 0}, {10, 0}, {7, 3}}), {}},
        {"chamfer of one length", Chamfer(2, 3, 1, 3, 4, {{10, 0}, {0, 0}, {0, 0}, {10, 0}, {7, 3}}), {}},
        {"chamfer of four parents", Chamfer(4, 3, 3, 3, kPi / 4, {{10, 0}, {0, 0}, {0, 0}, {10, 0}, {7, 3}}), {}},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = c.in;
        EXPECT_EQ(E_FAIL, Compute(in));
        EXPECT_FALSE(result);
    }
}

TEST_F(FurtiveGeomFromDim, AMissingInputAnswersFailureWithANullResult) {
    KyrDimDefinition definition;
    definition.type = KyrDrwDimType(2);
    double v = 7, p[5][2] = {{0, 0}, {10, 0}, {0, 0}, {1, 2}, {4, 6}};
    KyrIUnknownList* list = nullptr;
    auto run = [&](const KyrDimDefinition* d, KyrBaseUnknown* view, const double* value, const double* second,
                   int missingPoint, unsigned char connectors, int type = 2) {
        double* points[5] = {p[0], p[1], p[2], p[3], p[4]};
        if (missingPoint >= 0) points[missingPoint] = nullptr;
        list = reinterpret_cast<KyrIUnknownList*>(&definition);
        const HRESULT status = KyrDftFurtiveGeomFromDim::GetEquivalentGeometry(
            KyrDrwDimType(type), d, view, value, second, points[0], points[1], points[2], points[3], points[4],
            connectors, &list);
        KyrIUnknownList_var made = status == S_OK ? KyrAdopt(list) : nullptr;
        if (status != S_OK) {
            EXPECT_EQ(nullptr, list);
        }
        return status;
    };
    EXPECT_EQ(E_FAIL, run(nullptr, nullptr, &v, nullptr, -1, 0));
    EXPECT_EQ(E_FAIL, run(&definition, nullptr, &v, nullptr, -1, 1));
    EXPECT_EQ(E_FAIL, run(&definition, nullptr, nullptr, nullptr, -1, 0));
    EXPECT_EQ(E_FAIL, run(&definition, nullptr, &v, nullptr, -1, 0, 14));
    for (int missing = 0; missing < 5; ++missing) EXPECT_EQ(E_FAIL, run(&definition, nullptr, &v, nullptr, missing, 0));
    EXPECT_EQ(E_FAIL, KyrDftFurtiveGeomFromDim::GetEquivalentGeometry(KyrDrwDimType(2), &definition, nullptr, &v,
                                                                      nullptr, p[0], p[1], p[2], p[3], p[4], 0,
                                                                      nullptr));
    // The same inputs complete make the length; a chamfer's second value is needed by chamfers only.
    EXPECT_EQ(S_OK, run(&definition, nullptr, &v, nullptr, -1, 0));
}

TEST_F(FurtiveGeomFromDim, ARadiusWithoutXAtP5TakesP4AndLeavesItInTheCallersP5) {
    Input in = Of(5, 10, {{0, 0}, {10, 0}, {0, 0}, {6, 8}, {0, 3}});
    const double a = std::atan2(8.0, 6.0);
    ASSERT_EQ(S_OK, Compute(in));
    ExpectPieces({C(0, 0, 10, a - 1e-4, a + 1e-4)}, result.get());
    EXPECT_EQ(6.0, in.p[4][0]);
    EXPECT_EQ(8.0, in.p[4][1]);
}

// Degenerate inputs: every zero direction and zero size is refused, or (P4 on an end of a distance) replaced by
// the perpendicular of the measured segment; no NaN or infinity reaches a curve.
TEST_F(FurtiveGeomFromDim, DegenerateInputsGiveNoNaNAndNoNullDirection) {
    // P4 on P2: the extension direction is the perpendicular of P1P2, as for P4 on P1.
    Input onP2 = Distance(10, 0, 0, 3);
    ASSERT_EQ(S_OK, Compute(onP2));
    ExpectPieces({L(10, 0, 10, 0.1), L(0, 3, 0, 3.1)}, result.get());

    const TypeCase refused[] = {
        // A diameter of size zero would divide the arc's half-width by r = 0.
        {"zero diameter, first side", Of(9, 0, {{-5, 0}, {5, 0}, {0, 0}, {0, 5}, {5, 0}}, 1, 0), {}},
        {"zero diameter, whole circle", Of(9, 0, {{-5, 0}, {5, 0}, {0, 0}, {0, 5}, {5, 0}}, -1, -1), {}},
        {"diameter side at its centre", Of(9, 10, {{-5, 0}, {5, 0}, {0, 0}, {0, 0}, {5, 0}}, 1, 0), {}},
        {"cylinder radius with P4 on its near end", Of(7, 2, {{0, 0}, {0, 10}, {0, 0}, {0, 0}, {0, 0}}), {}},
        {"angle side at its vertex", Of(4, kPi / 2, {{0, 0}, {0, 10}, {0, 0}, {5, 0}, {3, 3}}), {}},
        {"radius towards its centre", Of(5, 10, {{0, 0}, {10, 0}, {0, 0}, {1, 1}, {1e-4, 1e-4}}), {}},
        {"fillet towards its centre", Of(23, 5, {{2, 2}, {2, 2}}), {}},
        {"edge-on diameter of coincident ends", Of(12, 6, {{1, 0}, {1, 0}, {0, 0}, {0, 0}, {3, 4}}), {}},
        {"chamfer of coincident parents", Chamfer(2, 3, 3, 3, kPi / 4, {{0, 0}, {0, 0}, {0, 0}, {10, 0}, {7, 3}}), {}},
        // At a right angle both sides run along L0: there is no corner.
        {"chamfer at a right angle", Chamfer(2, 3, 3, 3, kPi / 2, {{10, 0}, {0, 0}, {0, 0}, {10, 0}, {7, 3}}), {}},
        {"chamfer whose Q lies on P2", Chamfer(3, 3, 2, 3, 2, {{10, 0}, {0, 0}, {0, 0}, {3, 0}, {0, 1}}), {}},
        {"not a number", Of(2, 7, {{0, 0}, {0, 0}, {0, 0}, {std::nan(""), 2}, {4, 6}}), {}},
        {"infinite value", Of(6, HUGE_VAL, {{0, 0}, {0, 0}, {0, 0}, {2, 3}, {0, 0}}), {}},
    };
    for (const TypeCase& c : refused) {
        SCOPED_TRACE(c.what);
        Input in = c.in;
        EXPECT_EQ(E_FAIL, Compute(in));
        EXPECT_FALSE(result);
    }
}

TEST_F(FurtiveGeomFromDim, ConnectorsWrapEachPieceInTheView) {
    Input in = Distance(0, 5, 10, 5);
    ASSERT_EQ(S_OK, Compute(in, 1, drawing.view.get()));
    ASSERT_EQ(2, result->Count());
    const std::vector<KyrIDrwConnector_var> inView = KyrDbiDrwConnectorFact::InView(drawing.view.get());
    ASSERT_EQ(2u, inView.size());
    const double xs[2] = {0.0, 10.0};
    for (int i = 0; i < 2; ++i) {
        KyrBaseUnknown_var element;
        ASSERT_EQ(S_OK, result->GetElement(i, element));
        KyrIDrwConnector_var connector(element.get());
        ASSERT_TRUE(connector);
        EXPECT_EQ(inView[size_t(i)].get(), connector.get());
        EXPECT_TRUE(static_cast<KyrDrwConnector*>(connector.get())->IsOnFurtiveGeom());
        KyrOmxBaseVector elements;
        connector->GetElements(elements);
        ASSERT_EQ(1, elements.Size());
        Piece piece{};
        ASSERT_TRUE(Read(elements[0], piece));
        EXPECT_EQ(xs[i], piece.x1);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(FurtiveGeomFromDim, AViewThatIsNoFeatureMakesTheConnectorsFail) {
    KyrBaseUnknown_var notAFeature = KyrAdopt(new KyrBaseUnknown);
    Input in = Distance(0, 5, 10, 5);
    EXPECT_EQ(E_FAIL, Compute(in, 1, notAFeature.get()));
    EXPECT_FALSE(result);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, "Failed to create connector on furtive geometry !", kSource}),
              Checks()[0]);
}

TEST_F(FurtiveGeomFromDim, AFailedConnectorTakesTheOnesMadeBeforeItOutOfTheView) {
    // The first of the two extension lines gets its connector, the second does not.
    KyrDbiDrwConnectorFact::RefuseAfter(1);
    Input in = Distance(0, 5, 10, 5);
    EXPECT_EQ(E_FAIL, Compute(in, 1, drawing.view.get()));
    EXPECT_FALSE(result);
    ASSERT_EQ(1u, KyrDbiDrwConnectorFact::Created().size());
    EXPECT_TRUE(KyrDbiDrwConnectorFact::InView(drawing.view.get()).empty());
    auto* first = static_cast<KyrDrwConnector*>(KyrDbiDrwConnectorFact::Created()[0].connector.get());
    EXPECT_TRUE(first->IsRemoved());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("Failed to create connector on furtive geometry !", Checks()[0].detail);
}

class ConnectorOnFurtiveGeom : public FurtiveGeomFromDim {
protected:
    void SetUp() override {}
    KyrIDrawItem_var Item(bool presented = true, bool curve = true, bool inContext = true) {
        KyrIAnn2DPresentationContext_var context(drawing.view.get());
        return KyrAdopt(static_cast<KyrIDrawItem*>(new CurveItem(inContext ? context.get() : nullptr,
                                                                 KyrMathPoint2D(-5, 1), KyrMathPoint2D(20, 1),
                                                                 presented, curve)));
    }
    // The curve the connector stands on.
    static KyrBaseUnknown* CurveOf(const KyrIDrwConnector_var& connector) {
        KyrOmxBaseVector elements;
        connector->GetElements(elements);
        return elements.Size() == 1 ? elements[0]->GetImpl() : nullptr;
    }
};

TEST_F(ConnectorOnFurtiveGeom, InAPlainViewTheConnectorStandsOnTheItemsOwnCurve) {
    KyrIDrawItem_var item = Item();
    KyrIDrwConnector_var connector = KyrDftFurtiveGeomFromDim::CreateConnectorOnFurtiveGeom(item);
    ASSERT_TRUE(connector);
    EXPECT_EQ(item->GetImpl(), CurveOf(connector));
    EXPECT_EQ(1u, KyrDbiDrwConnectorFact::InView(drawing.view.get()).size());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ConnectorOnFurtiveGeom, AcrossTheBreaksALineIsReplacedByAFurtiveLineBetweenItsConvertedEnds) {
    for (int kind : {5, 20, 21}) {
        SCOPED_TRACE(kind);
        // A band from 0 to 10 whose far side is drawn 8 back: (-5, 1) stays, (20, 1) is shown at (12, 1).
        GeneratedViews::BreakOfKind(drawing.view.get(), kind).AddBand(0.0, 10.0, 8.0);
        KyrIDrwConnector_var connector = KyrDftFurtiveGeomFromDim::CreateConnectorOnFurtiveGeom(Item());
        ASSERT_TRUE(connector);
        auto* line = dynamic_cast<KyrDftFurtiveLine*>(CurveOf(connector));
        ASSERT_NE(nullptr, line);
        EXPECT_EQ(KyrMathPoint2D(-5, 1), line->GetStart());
        EXPECT_EQ(KyrMathPoint2D(12, 1), line->GetEnd());
    }
    // A section view (kind 7) is not broken: the item's own curve.
    GeneratedViews::BreakOfKind(drawing.view.get(), 7).AddBand(0.0, 10.0, 8.0);
    KyrIDrawItem_var item = Item();
    KyrIDrwConnector_var connector = KyrDftFurtiveGeomFromDim::CreateConnectorOnFurtiveGeom(item);
    ASSERT_TRUE(connector);
    EXPECT_EQ(item->GetImpl(), CurveOf(connector));
}

TEST_F(ConnectorOnFurtiveGeom, EachMissingObjectIsAFailedCheckAndNoConnector) {
    struct Case {
        const char* what;
        KyrIDrawItem_var item;
    };
    const Case cases[] = {
        {"no draw item", nullptr},
        {"no presentation", Item(false)},
        {"no context", Item(true, true, false)},
        {"no curve", Item(true, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        EXPECT_FALSE(KyrDftFurtiveGeomFromDim::CreateConnectorOnFurtiveGeom(c.item));
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ(KYR_CHECK_ON_POINTER, Checks()[0].kind);
        EXPECT_EQ(kSource, Checks()[0].source);
    }
    EXPECT_TRUE(KyrDbiDrwConnectorFact::Created().empty());
}
}  // namespace
