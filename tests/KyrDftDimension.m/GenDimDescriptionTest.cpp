// The description of a generated dimension in a view: mode, points and value from the dimension math of a 3D
// constraint, and the status telling whether the view shows it truly. Every scene is laid out in the view's own
// coordinates and lifted into 3D through the view's plane (points off the plane by a depth along its normal),
// once for a view on z = 0 and once for a tilted one; the expected 2D points are the scene's own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "KyrCircle.h"
#include "KyrCstAttributes.h"
#include "KyrDimMathDftDim.h"
#include "KyrDimRepresentationStandIn.h"
#include "KyrDrwGenerationDataStandIn.h"
#include "KyrDrwView.h"
#include "KyrFGetType.h"
#include "KyrGenDimDescription.h"
#include "KyrIAnnViewSpec.h"
#include "KyrMathConstants.h"
#include "KyrMfCst.h"
#include "KyrPnxParm.h"
#include "TestDrawing.h"
#include "contracts/TestViewSpec.h"
#include "VelmoraTest.h"

namespace {
constexpr double kTol = 1.0e-9;

// A geometric element of a given host type number.
class TypedElement : public KyrSpecObject, public KyrIFeatureType {
public:
    explicit TypedElement(int type) : KyrSpecObject("Geometry", "Element"), type(type) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIFeatureType) return static_cast<KyrIFeatureType*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    int GetFeatureType() override { return type; }
    int type;
};

struct P2 {
    double x, y;
};

// A scene in view coordinates: M1 to M5 (each with a depth along the view normal), N in view axes (a, b along
// the plane's directions, c along its normal).
struct Scene {
    const char* name;
    int code;
    bool radius;
    int count;
    int elementType;  // 0: no element
    const char* featureType;
    P2 m[5];
    double depth[5];
    double normal[3];
    double stored;
    // Expected.
    int mode;
    P2 p[7];
    double value;
    int status;
};

const double r2 = std::sqrt(2.0) / 2.0;

// P1 to P7 as the rows of the description give them.
const Scene kScenes[] = {
    // Distance, the measured pair M4 M5 long enough: drawn from it, anchored on M1 M2.
    {"distance, long second pair",
     2,
     true,
     1,
     0,
     "",
     {{0, 0}, {10, 0}, {0, 0}, {0, 5}, {10, 5}},
     {0, 3, 0, 0, 0},
     {0, 0, 1},
     10,
     0,
     {{0, 5}, {10, 5}, {0, 0}, {0, 0}, {10, 0}, {0, 0}, {0, 0}},
     10,
     2},
    // Distance whose second pair is shorter than the tolerance: drawn from M1 M2.
    {"distance, short second pair",
     2,
     true,
     1,
     0,
     "",
     {{0, 0}, {10, 0}, {0, 0}, {3, 3}, {3, 3}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     10,
     0,
     {{0, 0}, {10, 0}, {0, 0}, {0, 0}, {10, 0}, {0, 0}, {0, 0}},
     10,
     2},
    // A length whose projection is shorter than its value: status 1.
    {"length, foreshortened",
     6,
     true,
     1,
     0,
     "",
     {{0, 0}, {8, 0}, {0, 0}, {0, 0}, {8, 0}},
     {0, 0, 0, 0, 6},
     {0, 0, 1},
     10,
     2,
     {{0, 0}, {8, 0}, {0, 0}, {0, 0}, {8, 0}, {0, 0}, {0, 0}},
     10,
     1},
    // A distance on a cylinder-radius constraint, a diameter: mode 11, value doubled.
    {"cylinder diameter by distance",
     2,
     false,
     1,
     0,
     KyrCstVal_Type_CylinderRadius,
     {{0, 0}, {6, 0}, {0, 0}, {0, 0}, {6, 0}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     3,
     11,
     {{0, 0}, {6, 0}, {0, 0}, {0, 0}, {6, 0}, {0, 0}, {0, 0}},
     6,
     2},
    {"cylinder radius by length",
     6,
     true,
     1,
     0,
     KyrCstVal_Type_CylinderRadius,
     {{0, 0}, {3, 0}, {0, 0}, {0, 0}, {3, 0}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     3,
     7,
     {{0, 0}, {3, 0}, {0, 0}, {0, 0}, {3, 0}, {0, 0}, {0, 0}},
     3,
     2},
    // An angle of 90 degrees at (1, 1): sides along x and y.
    {"angle",
     7,
     true,
     1,
     0,
     "",
     {{5, 1}, {1, 5}, {1, 1}, {5, 1}, {1, 5}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     90,
     4,
     {{5, 1}, {1, 5}, {1, 1}, {5, 1}, {1, 5}, {0, 0}, {0, 0}},
     90 * KyrDegreeToRadian,
     2},
    // The projection measures 360 - 270: the sides are swapped.
    {"angle, swapped",
     7,
     true,
     1,
     0,
     "",
     {{5, 1}, {1, 5}, {1, 1}, {5, 1}, {1, 5}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     270,
     4,
     {{1, 5}, {5, 1}, {1, 1}, {1, 5}, {5, 1}, {0, 0}, {0, 0}},
     270 * KyrDegreeToRadian,
     2},
    // Neither 45 nor 315: inconsistent, status 1.
    {"angle, inconsistent",
     7,
     true,
     1,
     0,
     "",
     {{5, 1}, {1, 5}, {1, 1}, {5, 1}, {1, 5}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     45,
     4,
     {{5, 1}, {1, 5}, {1, 1}, {5, 1}, {1, 5}, {0, 0}, {0, 0}},
     45 * KyrDegreeToRadian,
     1},
    // An angle whose plane is across the view: status 0.
    {"angle, plane across the view",
     7,
     true,
     1,
     0,
     "",
     {{5, 1}, {1, 5}, {1, 1}, {5, 1}, {1, 5}},
     {0, 0, 0, 0, 0},
     {1, 0, 0},
     90,
     4,
     {{5, 1}, {1, 5}, {1, 1}, {5, 1}, {1, 5}, {0, 0}, {0, 0}},
     90 * KyrDegreeToRadian,
     0},
    // A radius 2 about (1, 1): M1 at angle 0, M2 at 90 degrees; the point of the radius halfway between.
    {"radius",
     13,
     true,
     1,
     0,
     "",
     {{3, 1}, {1, 3}, {1, 1}, {0, 0}, {0, 0}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     2,
     5,
     {{1, 1}, {1 + 2 * r2, 1 + 2 * r2}, {0, 0}, {0, 0}, {1, 3}, {1, 1}, {1, 1}},
     2,
     2},
    // The same circle as a diameter of count 1: the value doubled, half the projected diameter compared.
    {"diameter",
     13,
     false,
     1,
     0,
     "",
     {{3, 1}, {1, 3}, {1, 1}, {0, 0}, {0, 0}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     2,
     9,
     {{1 + 2 * r2, 1 + 2 * r2},
      {1 - 2 * r2, 1 - 2 * r2},
      {0, 0},
      {1 + 2 * r2, 1 + 2 * r2},
      {1 - 2 * r2, 1 - 2 * r2},
      {1, 1},
      {1, 1}},
     4,
     2},
    // A diameter of count 2 keeps its value.
    {"diameter, count 2",
     13,
     false,
     2,
     0,
     "",
     {{3, 1}, {1, 3}, {1, 1}, {0, 0}, {0, 0}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     4,
     9,
     {{1 + 2 * r2, 1 + 2 * r2},
      {1 - 2 * r2, 1 - 2 * r2},
      {0, 0},
      {1 + 2 * r2, 1 + 2 * r2},
      {1 - 2 * r2, 1 - 2 * r2},
      {1, 1},
      {1, 1}},
     4,
     2},
    // A circle of radius 2 about (1, 1) seen edge-on (axis along the view's x): its points one radius either
    // side of the centre across the projected axis, a cylinder radius.
    {"radius, edge-on",
     13,
     true,
     1,
     0,
     "",
     {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0}},
     {2, -2, 0, 0, 0},
     {1, 0, 0},
     2,
     7,
     {{1, 3}, {1, -1}, {0, 0}, {1, 3}, {1, -1}, {0, 0}, {0, 0}},
     2,
     1},
    {"diameter, edge-on",
     13,
     false,
     1,
     0,
     "",
     {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0}},
     {2, -2, 0, 0, 0},
     {1, 0, 0},
     2,
     11,
     {{1, 3}, {1, -1}, {0, 0}, {1, 3}, {1, -1}, {0, 0}, {0, 0}},
     4,
     2},
    // A circle (type 32) tilted to the view: drawn one radius right of the centre; its plane is not the view's.
    {"radius of a tilted circle",
     13,
     true,
     1,
     32,
     "",
     {{3, 1}, {1, 2}, {1, 1}, {0, 0}, {0, 0}},
     {0, 1, 0, 0, 0},
     {0, 1, 1},
     2,
     5,
     {{1, 1}, {3, 1}, {0, 0}, {0, 0}, {3, 1}, {1, 1}, {1, 1}},
     2,
     0},
    // A circular edge (type 232) whose axis faces the view: no direction across it, the points stay.
    {"radius of an edge facing the view",
     13,
     true,
     1,
     232,
     "",
     {{3, 1}, {1, 3}, {1, 1}, {0, 0}, {0, 0}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     2,
     7,
     {{3, 1}, {1, 3}, {0, 0}, {3, 1}, {1, 3}, {0, 0}, {0, 0}},
     2,
     1},
    // A chamfer: no row, zeros and mode 20.
    {"chamfer",
     16,
     true,
     1,
     0,
     "",
     {{3, 1}, {1, 3}, {1, 1}, {2, 2}, {4, 4}},
     {0, 0, 0, 0, 0},
     {0, 0, 1},
     2,
     20,
     {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
     2,
     0},
};

struct ViewCase {
    const char* name;
    KyrMathPlane plane;
};

const ViewCase kViews[] = {
    {"view on z = 0", KyrMathPlane()},
    {"tilted view",
     KyrMathPlane(KyrMathPoint(5, -2, 7), KyrMathVector(1, 0, 0), KyrMathVector(0, std::cos(0.5), std::sin(0.5)))},
};

class GenDimDescription : public VelmoraTest {
protected:
    // The views answer the double's view spec unless a test asks for the library's own.
    explicit GenDimDescription(bool viewSpecDouble = true) {
        if (viewSpecDouble) TestViewSpec::Attach();
        view = drawing.view.get();
    }
    void UsePlane(const KyrMathPlane& plane) {
        dynamic_cast<KyrDrwView*>(drawing.view->GetImpl())->SetViewPlane(plane);
        this->plane = plane;
    }
    KyrMathPoint Lift(const P2& p, double depth) const {
        return plane.To3D(KyrMathPoint2D(p.x, p.y)) + KyrMathVector(plane.GetNormal()) * depth;
    }
    KyrSmartPtr<KyrMfCst> Constraint(const Scene& s) {
        auto constraint = KyrAdopt(new KyrMfCst("DimCst3D", "Constraint", s.code, 1.0));
        constraint->SetRadius(s.radius);
        constraint->SetCount(s.count);
        constraint->SetInternalFeatureType(s.featureType);
        constraint->SetCstValueParameter(
            1, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("RealParameter", "Value", s.stored)).get()));
        if (s.elementType)
            constraint->SetCstElement(1, static_cast<KyrSpecObject*>(KyrAdopt(new TypedElement(s.elementType)).get()));
        return constraint;
    }
    KyrDimMath Math(const Scene& s, KyrBaseUnknown* constraint) const {
        KyrDimMath math;
        for (int k = 0; k < 5; ++k) math.SetPoint(k + 1, Lift(s.m[k], s.depth[k]));
        math.SetNormal(KyrMathVector(plane.GetFirstDirection()) * s.normal[0] +
                       KyrMathVector(plane.GetSecondDirection()) * s.normal[1] +
                       KyrMathVector(plane.GetNormal()) * s.normal[2]);
        math.SetElements(constraint, nullptr, nullptr, nullptr);
        return math;
    }
    // A description made from a representation holding the scene's math.
    KyrGenDimDescription Describe(const Scene& s) {
        auto constraint = Constraint(s);
        auto representation = KyrAdopt(new KyrDimRepresentationStandIn);
        representation->maths.push_back(Math(s, static_cast<KyrSpecObject*>(constraint.get())));
        return KyrGenDimDescription(KyrIDimRepresentation_var(representation.get()), 0, KyrDrwDimType(0), view, nullptr,
                                    nullptr);
    }

    TestDrawing drawing;
    KyrBaseUnknown_var view;
    KyrMathPlane plane;
};

void ExpectPoints(const KyrGenDimDescription& description, const P2 (&expected)[7], const std::string& where) {
    for (int k = 1; k <= 7; ++k) {
        EXPECT_NEAR(expected[k - 1].x, description.GetPoint(k).GetX(), kTol) << where << " P" << k;
        EXPECT_NEAR(expected[k - 1].y, description.GetPoint(k).GetY(), kTol) << where << " P" << k;
    }
}

TEST_F(GenDimDescription, EachSceneGivesItsModePointsValueAndStatusInBothViews) {
    for (const ViewCase& v : kViews) {
        UsePlane(v.plane);
        for (const Scene& s : kScenes) {
            const std::string where = std::string(v.name) + ", " + s.name;
            KyrGenDimDescription description = Describe(s);
            EXPECT_EQ(s.mode, description.GetMode()) << where;
            ExpectPoints(description, s.p, where);
            EXPECT_NEAR(s.value, description.GetValue(), kTol) << where;
            EXPECT_EQ(s.status, static_cast<int>(description.GetStatus())) << where;
        }
    }
}

TEST_F(GenDimDescription, TheBoxOfAGeneratedViewDecidesFirst) {
    const Scene& distance = kScenes[0];  // P4 (0, 0), P5 (10, 0)
    TestViewSpecData& data = TestViewSpec::Of(view.get());
    data.generationSource = KyrISpecObject_var(KyrAdopt(new KyrSpecObject("Part", "Part1")).get());
    struct Case {
        const char* name;
        KyrMathPoint2D low, high;
        int status;
    };
    // The box (20, 20)-(60, 50) has a diagonal of 50: inflated by 1.25 its low corner is (18.75, 18.75). The
    // box (10.5, -1)-(40, 1) grows by 0.025 * sqrt(29.5^2 + 2^2) = 0.739 to the left, past P5 (10, 0); the box
    // (10.8, -1)-(40, 1) by 0.732, short of it.
    const Case cases[] = {
        {"both outside the inflated box", {20, 20}, {60, 50}, 1},
        {"P5 within the inflation", {10.5, -1}, {40, 1}, 2},
        {"P5 just beyond the inflation", {10.8, -1}, {40, 1}, 1},
        {"both inside", {-1, -1}, {11, 1}, 2},
    };
    for (const Case& c : cases) {
        data.generatedBox = KyrMathBox2D(c.low, c.high);
        const int before = data.generatedBoxes;
        KyrGenDimDescription description = Describe(distance);
        EXPECT_EQ(c.status, static_cast<int>(description.GetStatus())) << c.name;
        EXPECT_EQ(before + 1, data.generatedBoxes) << c.name;
    }
    // Without a generation source, the box is not asked.
    data.generationSource = nullptr;
    data.generatedBox = KyrMathBox2D(KyrMathPoint2D(20, 20), KyrMathPoint2D(60, 50));
    EXPECT_EQ(2, static_cast<int>(Describe(distance).GetStatus()));
}

TEST_F(GenDimDescription, InABrokenViewTheExtensionAnchorsMustBeClearOfTheBreaks) {
    const Scene& distance = kScenes[0];  // P4 (0, 0), P5 (10, 0)
    TestViewSpecData& data = TestViewSpec::Of(view.get());
    data.generationSource = KyrISpecObject_var(KyrAdopt(new KyrSpecObject("Part", "Part1")).get());
    data.generatedBox = KyrMathBox2D(KyrMathPoint2D(100, 100), KyrMathPoint2D(200, 200));
    struct Case {
        const char* name;
        double from, to;
        int status;
    };
    const Case cases[] = {{"a break between the anchors", 4, 6, 1}, {"a break beyond them", 20, 25, 2}};
    for (const Case& c : cases) {
        TestViewSpec::Break(view.get(), 5).AddBand(c.from, c.to, 2.0);
        EXPECT_EQ(c.status, static_cast<int>(Describe(distance).GetStatus())) << c.name;
    }
}

TEST_F(GenDimDescription, ASecondComputationGivesTheSamePoints) {
    UsePlane(kViews[1].plane);
    const Scene& distance = kScenes[0];
    auto constraint = Constraint(distance);
    KyrDimMath math = Math(distance, static_cast<KyrSpecObject*>(constraint.get()));
    auto product = KyrAdopt(new KyrSpecObject("Product", "Product1"));
    TestViewSpec::Of(view.get())
        .placements.push_back({product.get(), KyrMathTransformation::Translation(KyrMathVector(1, 2, 0))});
    KyrMathTransformation stored = KyrMathTransformation::Translation(KyrMathVector(0, 0, 4));
    auto representation = KyrAdopt(new KyrDimRepresentationStandIn);
    representation->maths.push_back(math);
    KyrGenDimDescription description(KyrIDimRepresentation_var(representation.get()), 0, KyrDrwDimType(0), view,
                                     &stored, nullptr);
    const KyrISpecObject_var spec(static_cast<KyrISpecObject*>(product.get()));
    description.ComputePoints(&math, KyrBaseUnknown_var(static_cast<KyrSpecObject*>(constraint.get())), view, spec);
    KyrMathPoint2D first[7];
    description.GetPoints(first);
    description.ComputePoints(&math, KyrBaseUnknown_var(static_cast<KyrSpecObject*>(constraint.get())), view, spec);
    // The stored transformation and the placement move the points once each: (0, 0, 4) + (1, 2, 0) seen in the
    // view.
    const KyrMathVector2D shift = plane.To2D(KyrMathVector(1, 2, 4));
    for (int k : {1, 2, 4, 5}) {
        const P2& p = distance.p[k - 1];
        EXPECT_NEAR(p.x + shift.GetX(), first[k - 1].GetX(), kTol) << k;
        EXPECT_NEAR(p.y + shift.GetY(), first[k - 1].GetY(), kTol) << k;
        EXPECT_NEAR(first[k - 1].GetX(), description.GetPoint(k).GetX(), kTol) << k;
        EXPECT_NEAR(first[k - 1].GetY(), description.GetPoint(k).GetY(), kTol) << k;
    }
}

TEST_F(GenDimDescription, AnApplicationDimensionFixesTheModeAndStandsByItsTypeCode) {
    auto parameter = KyrAdopt(new KyrPnxParm("LengthParameter", "Radius", 2.0));
    struct Case {
        int type;
        int mode;
        double value;
    };
    // Type 5 is code 13 without a constraint: the radius row from M1; type 14 is code 16, which has no row.
    const Case cases[] = {{5, 5, 2.0}, {14, 14, 2.0}};
    for (const Case& c : cases) {
        KyrDimMath math;
        math.SetPoint(1, KyrMathPoint(3, 1, 0));
        math.SetPoint(2, KyrMathPoint(1, 3, 0));
        math.SetPoint(3, KyrMathPoint(1, 1, 0));
        math.SetNormal(KyrMathVector(0, 0, 1));
        KyrDimMathDftDim extension(static_cast<KyrSpecObject*>(parameter.get()), "Radius");
        math.SetMathExtension(&extension);
        auto representation = KyrAdopt(new KyrDimRepresentationStandIn);
        representation->maths.push_back(math);
        KyrGenDimDescription description(KyrIDimRepresentation_var(representation.get()), 0, KyrDrwDimType(c.type),
                                         view, nullptr, nullptr);
        EXPECT_EQ(c.mode, description.GetMode()) << c.type;
        EXPECT_NEAR(c.value, description.GetValue(), kTol) << c.type;
        if (c.type == 5) {
            EXPECT_NEAR(1.0, description.GetPoint(1).GetX(), kTol);
            EXPECT_NEAR(3.0, description.GetPoint(2).GetX(), kTol);
            EXPECT_EQ(2, static_cast<int>(description.GetStatus()));
        } else {
            for (int k = 1; k <= 7; ++k) EXPECT_EQ(KyrMathPoint2D(0, 0), description.GetPoint(k)) << k;
        }
    }
}

TEST_F(GenDimDescription, BadInputKeepsTheStartValues) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case {
        const char* name;
        KyrMathPoint m1;
        KyrMathVector normal;
    };
    const Case cases[] = {
        {"a point not a number", KyrMathPoint(nan, 0, 0), KyrMathVector(0, 0, 1)},
        {"an infinite point", KyrMathPoint(0, inf, 0), KyrMathVector(0, 0, 1)},
        {"an infinite normal", KyrMathPoint(0, 0, 0), KyrMathVector(0, 0, -inf)},
    };
    for (const Case& c : cases) {
        Scene s = kScenes[0];
        auto constraint = Constraint(s);
        KyrDimMath math = Math(s, static_cast<KyrSpecObject*>(constraint.get()));
        math.SetPoint(1, c.m1);
        math.SetNormal(c.normal);
        auto representation = KyrAdopt(new KyrDimRepresentationStandIn);
        representation->maths.push_back(math);
        KyrGenDimDescription description(KyrIDimRepresentation_var(representation.get()), 0, KyrDrwDimType(20), view,
                                         nullptr, nullptr);
        EXPECT_EQ(20, description.GetMode()) << c.name;
        EXPECT_EQ(0, static_cast<int>(description.GetStatus())) << c.name;
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(KyrMathPoint2D(0, 0), description.GetPoint(k)) << c.name;
    }
    // A null representation, a null view, a missing index.
    auto representation = KyrAdopt(new KyrDimRepresentationStandIn);
    EXPECT_EQ(
        0, static_cast<int>(KyrGenDimDescription(nullptr, 0, KyrDrwDimType(20), view, nullptr, nullptr).GetStatus()));
    KyrGenDimDescription missing(KyrIDimRepresentation_var(representation.get()), 3, KyrDrwDimType(20), view, nullptr,
                                 nullptr);
    EXPECT_EQ(20, missing.GetMode());
    EXPECT_EQ(0, static_cast<int>(KyrGenDimDescription().GetStatus()));
}

TEST_F(GenDimDescription, ACopyKeepsTheStatusButNotTheTransformationOrTypeCode) {
    UsePlane(kViews[0].plane);
    KyrGenDimDescription original = Describe(kScenes[0]);
    ASSERT_EQ(2, static_cast<int>(original.GetStatus()));
    KyrGenDimDescription copy(original);
    EXPECT_EQ(2, static_cast<int>(copy.GetStatus()));
    EXPECT_EQ(original.GetMode(), copy.GetMode());
    EXPECT_EQ(original.GetPoint(1), copy.GetPoint(1));
    KyrGenDimDescription assigned;
    assigned = original;
    EXPECT_EQ(2, static_cast<int>(assigned.GetStatus()));

    // Described with a transformation and a type code: the assigned description computes again as the original,
    // the copy as one made without them.
    const Scene& s = kScenes[0];
    auto constraint = Constraint(s);
    KyrDimMath math = Math(s, static_cast<KyrSpecObject*>(constraint.get()));
    auto representation = KyrAdopt(new KyrDimRepresentationStandIn);
    representation->maths.push_back(math);
    KyrMathTransformation shift = KyrMathTransformation::Translation(KyrMathVector(3, 4, 0));
    int typeCode = 2;
    KyrGenDimDescription shifted(KyrIDimRepresentation_var(representation.get()), 0, KyrDrwDimType(0), view, &shift,
                                 &typeCode);
    KyrGenDimDescription shiftedCopy(shifted);
    KyrGenDimDescription shiftedAssigned;
    shiftedAssigned = shifted;
    KyrGenDimDescription plain = Describe(s);
    KyrBaseUnknown_var source(static_cast<KyrSpecObject*>(constraint.get()));
    for (KyrGenDimDescription* d : {&shifted, &shiftedCopy, &shiftedAssigned})
        d->ComputePoints(&math, source, view, nullptr);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(shifted.GetPoint(k), shiftedAssigned.GetPoint(k)) << "P" << k;
        EXPECT_EQ(plain.GetPoint(k), shiftedCopy.GetPoint(k)) << "P" << k;
    }
    EXPECT_NEAR(5.0, shifted.GetPoint(1).DistanceTo(shiftedCopy.GetPoint(1)), kTol);
    // Without a constraint the type code tells the measure: a distance for the original and the assigned one,
    // nothing for the copy.
    KyrBaseUnknown_var parameter(
        static_cast<KyrIPnxParm*>(KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 10.0)).get()));
    for (KyrGenDimDescription* d : {&shifted, &shiftedCopy, &shiftedAssigned})
        d->ComputePoints(&math, parameter, view, nullptr);
    EXPECT_EQ(0, shifted.GetMode());
    EXPECT_EQ(0, shiftedAssigned.GetMode());
    EXPECT_EQ(20, shiftedCopy.GetMode());
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(KyrMathPoint2D(0, 0), shiftedCopy.GetPoint(k)) << "P" << k;
}

// A generated view on the library's own view spec: its projection plane is the plane of its generation data.
class GenDimDescriptionInAGeneratedView : public GenDimDescription {
protected:
    GenDimDescriptionInAGeneratedView() : GenDimDescription(false) {}
};

TEST_F(GenDimDescriptionInAGeneratedView, TheDescriptionProjectsOntoThePlaneTheViewAnswers) {
    auto generation = KyrAdopt(new KyrDrwGenerationDataStandIn);
    generation->SetPlane(kViews[1].plane);
    dynamic_cast<KyrDrwView*>(drawing.view->GetImpl())->SetGenerationData(generation.get());
    plane = kViews[1].plane;
    KyrIAnnViewSpec_var viewSpec(drawing.view.get());
    ASSERT_TRUE(viewSpec);
    const KyrMathPlane answered = viewSpec->GetProjectionPlane();
    EXPECT_NEAR(0.0, (KyrMathVector(answered.GetNormal()) - KyrMathVector(plane.GetNormal())).Norm(), kTol);
    for (const Scene& s : kScenes) {
        if (std::string(s.name) != "distance, long second pair") continue;
        KyrGenDimDescription description = Describe(s);
        EXPECT_EQ(s.mode, description.GetMode());
        ExpectPoints(description, s.p, s.name);
        EXPECT_NEAR(s.value, description.GetValue(), kTol);
    }
}
}  // namespace
