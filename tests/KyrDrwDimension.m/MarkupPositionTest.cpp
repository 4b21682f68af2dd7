// The positions markups attached to a dimension keep, mode by mode: each local point computed from a view point
// gives that view point back; the edge chosen by the extension lines, the ends of the dimension line, a
// direction's line, and the hooks of the host base.
#include <gtest/gtest.h>

#include <cmath>

#include "BuiltDistanceFixture.h"
#include "DimensionObjectFixture.h"
#include "KyrDrwDimDimensionForMarkupable.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrDictionary.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnPresentation.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFunnel.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrILgcDimension.h"
#include "KyrLgcElement.h"
#include "KyrIDrwMarkupable.h"
#include "KyrRegistration.h"

namespace {
class MarkupPositionTest : public DimensionObjectFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        markupable = KyrIDrwMarkupable_var(dimension.feature.get());
        ASSERT_TRUE(markupable);
        // A distance: anchors (0, 0) and (100, 0), its line from (0, 20) to (100, 20).
        SetGeometry({0, 0}, {100, 0}, {50, 0}, {0, 20}, {100, 20}, {50, 20});
        SetDimType(0);
    }
    void TearDown() override {
        markupable = nullptr;
        DimensionObjectFixture::TearDown();
    }
    void SetGeometry(KyrMathPoint2D e1, KyrMathPoint2D e2, KyrMathPoint2D ec, KyrMathPoint2D d1, KyrMathPoint2D d2,
                     KyrMathPoint2D d3) {
        double a[2] = {e1.GetX(), e1.GetY()}, b[2] = {e2.GetX(), e2.GetY()}, c[2] = {ec.GetX(), ec.GetY()};
        object->GetExtensionLine()->SetPoints(a, b, c);
        double p[2] = {d1.GetX(), d1.GetY()}, q[2] = {d2.GetX(), d2.GetY()}, r[2] = {d3.GetX(), d3.GetY()};
        object->GetDimensionLine()->SetPoints(p, q, r);
    }
    HRESULT Local(const KyrMathPoint2D& view, int mode, KyrMathPoint2D& local, double& delta) {
        const unsigned char flag = 0;
        const int version = 1;
        return markupable->ComputeLocalPoint(local, delta, view, KyrAssPositioningFollow,
                                             static_cast<KyrAssProjectingMode>(mode), flag, version);
    }
    HRESULT View(const KyrMathPoint2D& local, double delta, int mode, KyrMathPoint2D& view) {
        const int version = 1;
        return markupable->ComputeViewPoint(view, local, delta, KyrAssPositioningFollow,
                                            static_cast<KyrAssProjectingMode>(mode), version);
    }
    KyrIDrwMarkupable_var markupable;
};

TEST_F(MarkupPositionTest, EachModeRoundTrips) {
    struct Case {
        int type, mode;
        KyrMathPoint2D view;
    };
    const Case cases[] = {
        {0, 3, {12, 7}},  {0, 0, {90, 5}},   {0, 1, {40, -3}}, {0, 4, {130, 20}}, {0, 6, {33, 25}},
        {0, 7, {61, 18}}, {0, 11, {61, 18}}, {5, 3, {3, 4}},   {4, 6, {3, 4}},    {4, 7, {3, 4}},
    };
    for (const Case& c : cases) {
        SetDimType(c.type);
        if (c.type == 5)
            SetGeometry({10, 0}, {0, 10}, {0, 0}, {10, 0}, {7, 7}, {0, 0});
        else if (c.type == 4)
            SetGeometry({10, 0}, {0, 10}, {0, 0}, {10, 0}, {0, 10}, {0, 0});
        else
            SetGeometry({0, 0}, {100, 0}, {50, 0}, {0, 20}, {100, 20}, {50, 20});
        KyrMathPoint2D local(-9, -9), view;
        double delta = -9.0;
        ASSERT_EQ(S_OK, Local(c.view, c.mode, local, delta)) << c.type << " " << c.mode;
        ASSERT_EQ(S_OK, View(local, delta, c.mode, view)) << c.type << " " << c.mode;
        if (c.mode == 4) {
            // Mode 4 keeps the distance along the line from the chosen end: the projection comes back.
            EXPECT_NEAR(130.0, view.GetX(), 1e-9);
            EXPECT_NEAR(20.0, view.GetY(), 1e-9);
        } else {
            EXPECT_NEAR(c.view.GetX(), view.GetX(), 1e-9) << c.type << " " << c.mode;
            EXPECT_NEAR(c.view.GetY(), view.GetY(), 1e-9) << c.type << " " << c.mode;
        }
    }
}

TEST_F(MarkupPositionTest, TheEdgeIsTheNearerExtensionLineTheFirstOnATie) {
    struct Case {
        KyrMathPoint2D view;
        double code;
    };
    for (const Case& c : {Case{{12, 7}, 1.0}, Case{{88, 7}, 2.0}, Case{{50, 7}, 1.0}}) {
        KyrMathPoint2D local;
        double delta = 0.0;
        ASSERT_EQ(S_OK, Local(c.view, 3, local, delta));
        EXPECT_EQ(c.code, local.GetY()) << c.view.GetX();
    }
    // Both extension lines of no length: the edge joining the anchors, or none at all.
    SetGeometry({0, 0}, {100, 0}, {50, 0}, {0, 0}, {100, 0}, {50, 0});
    KyrMathPoint2D local;
    double delta = 0.0;
    ASSERT_EQ(S_OK, Local(KyrMathPoint2D(30, 4), 3, local, delta));
    EXPECT_EQ(5.0, local.GetY());
    EXPECT_DOUBLE_EQ(0.3, local.GetX());
    SetGeometry({0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    ASSERT_EQ(S_OK, Local(KyrMathPoint2D(30, 4), 3, local, delta));
    EXPECT_EQ(0.0, local.GetX());
    EXPECT_EQ(5.0, local.GetY());
}

TEST_F(MarkupPositionTest, TheEndsOfTheLine) {
    KyrMathPoint2D local;
    double delta = -1.0;
    // Equally far from both ends: the first.
    ASSERT_EQ(S_OK, Local(KyrMathPoint2D(50, 30), 4, local, delta));
    EXPECT_EQ(1.0, local.GetX());
    ASSERT_EQ(S_OK, Local(KyrMathPoint2D(130, 20), 4, local, delta));
    EXPECT_EQ(2.0, local.GetX());
    EXPECT_DOUBLE_EQ(30.0, delta);
    // A first coordinate that is neither 1 nor 2: the first end for a distance.
    KyrMathPoint2D view;
    ASSERT_EQ(S_OK, View(KyrMathPoint2D(7.0, 0.0), 0.0, 4, view));
    EXPECT_EQ(KyrMathPoint2D(0, 20), view);
}

TEST_F(MarkupPositionTest, ADirectionsLineRoundTripsOrSplitsTheNearerDistance) {
    KyrMathPoint2D reference(0.0, 1.0);
    double first = -1.0, second = -1.0;
    const unsigned char flag = 0;
    const int version = 1;
    const KyrMathPoint2D view(30.0, 35.0);
    ASSERT_EQ(S_OK, markupable->ComputeReferenceData(reference, first, second, view, KyrAssPositioningFollow,
                                                     KyrAssProjectingDirection, flag, version));
    KyrMathPoint2D back;
    ASSERT_EQ(S_OK, markupable->ComputeViewPointFromReferenceData(
                        back, reference, first, second, KyrAssPositioningFollow, KyrAssProjectingDirection, version));
    EXPECT_NEAR(30.0, back.GetX(), 1e-9);
    EXPECT_NEAR(35.0, back.GetY(), 1e-9);
    // Along the line: half the distance to the nearer end.
    reference.SetCoord(1.0, 0.0);
    ASSERT_EQ(S_OK,
              markupable->ComputeReferenceData(reference, first, second, KyrMathPoint2D(-6, 28),
                                               KyrAssPositioningFollow, KyrAssProjectingDirection, flag, version));
    EXPECT_DOUBLE_EQ(5.0, first);
    EXPECT_DOUBLE_EQ(5.0, second);
}

TEST_F(MarkupPositionTest, ModesWithoutAPositionAndTheSecondValue) {
    for (int mode : {8, 9, 10, 12}) {
        KyrMathPoint2D local(7, 7);
        double delta = 7.0;
        EXPECT_EQ(E_FAIL, Local(KyrMathPoint2D(1, 1), mode, local, delta)) << mode;
        EXPECT_EQ(KyrMathPoint2D(7, 7), local) << mode;
        EXPECT_EQ(7.0, delta) << mode;
    }
    KyrMathPoint2D reference;
    double first = 0.0, second = 42.0;
    const unsigned char flag = 0;
    const int version = 1;
    markupable->ComputeReferenceData(reference, first, second, KyrMathPoint2D(12, 7), KyrAssPositioningFollow,
                                     static_cast<KyrAssProjectingMode>(3), flag, version);
    EXPECT_EQ(42.0, second);
}

// A dimension gives no characteristic points: nothing is appended to what the caller holds.
TEST_F(MarkupPositionTest, NoCharacteristicPoints) {
    KyrListValKyrMathPoint2D points;
    points.Append(KyrMathPoint2D(7, 7));
    EXPECT_EQ(E_FAIL, markupable->GetCharacteristicPoints(0, points));
    ASSERT_EQ(1, points.Size());
    EXPECT_EQ(KyrMathPoint2D(7, 7), points[1]);
}

TEST_F(MarkupPositionTest, TheHooksFilterTheCodes) {
    auto* self = dynamic_cast<KyrDrwDimDimensionForMarkupable*>(markupable.get());
    ASSERT_NE(nullptr, self);
    struct Case {
        int code, second;
        unsigned char expected;
    };
    for (const Case& c : {Case{5, 0, 0}, Case{6, 0, 1}, Case{8, 0, 0}, Case{8, 1, 1}, Case{12, 0, 0}, Case{13, 1, 0}}) {
        unsigned char result = 9;
        EXPECT_EQ(S_OK, self->FilterCode(c.code, c.second, &result));
        EXPECT_EQ(c.expected, result) << c.code << " " << c.second;
    }
    double tolerance = -1.0;
    self->GetCodeTolerance(4, &tolerance);
    EXPECT_EQ(0.0, tolerance);
    self->GetCodeTolerance(5, &tolerance);
    EXPECT_GT(tolerance, 0.0);
    EXPECT_FALSE(self->IsSpecificCode(5));
    EXPECT_TRUE(self->IsSpecificCode(6));
}
}  // namespace

namespace {
// The dimension's presentation in a context of the scales a test sets.
double gScales[2] = {1.0, 1.0};
class ScaledContext : public KyrIAnn2DPresentationContext {
public:
    HRESULT GetContextKind(int& kind) override {
        kind = 1;
        return S_OK;
    }
    HRESULT GetScale(double& scale, double& second) override {
        scale = gScales[0];
        second = gScales[1];
        return S_OK;
    }
};
class ScaledPresentation : public KyrIAnnPresentation {
public:
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        context = KyrIAnn2DPresentationContext_var(
            KyrAdopt(static_cast<KyrIAnn2DPresentationContext*>(new ScaledContext)).get());
        return S_OK;
    }
};

// Makes the session's dimensions presented in a context of the scales gScales.
void AttachScaledPresentation() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIAnnPresentation, [] { return static_cast<KyrBaseUnknown*>(new ScaledPresentation); },
        &KyrCastTo<KyrIAnnPresentation, ScaledPresentation>);
}

class FunnelMarkupTest : public MarkupPositionTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MarkupPositionTest::SetUp());
        gScales[0] = gScales[1] = 1.0;
        // Height 10, width 5, on side 2 (the width outwards), at both extension lines.
        linear = KyrIDrwDimExtensionLineLinear_var(object->GetExtensionLine().get());
        ASSERT_TRUE(linear);
        linear->SetFunnel(1);
        KyrIDrwDimFunnel_var funnel = linear->GetFunnel();
        ASSERT_TRUE(funnel);
        funnel->SetMode(2);
    }
    void Present() { AttachScaledPresentation(); }
    void TearDown() override {
        linear = nullptr;
        MarkupPositionTest::TearDown();
    }
    KyrIDrwDimExtensionLineLinear_var linear;
};

// The second funnel edge runs from (105, 20) down to (105, 10).
TEST_F(FunnelMarkupTest, BesideAFunnelEdgeWithinItsLengthElseTheExtensionLine) {
    Present();
    struct Case {
        KyrMathPoint2D view;
        double code;
    };
    for (const Case& c : {Case{{107, 15}, 4.0}, Case{{107, 5}, 2.0}, Case{{-7, 15}, 3.0}}) {
        KyrMathPoint2D local, back;
        double delta = 0.0;
        ASSERT_EQ(S_OK, Local(c.view, 3, local, delta)) << c.view.GetX();
        EXPECT_EQ(c.code, local.GetY()) << c.view.GetX() << " " << c.view.GetY();
        ASSERT_EQ(S_OK, View(local, delta, 3, back));
        EXPECT_NEAR(c.view.GetX(), back.GetX(), 1e-9);
        EXPECT_NEAR(c.view.GetY(), back.GetY(), 1e-9);
    }
}

TEST_F(FunnelMarkupTest, TheFunnelNeedsAPresentationOfEqualScales) {
    KyrMathPoint2D local(7, 7);
    double delta = 0.0;
    EXPECT_EQ(E_UNEXPECTED, Local(KyrMathPoint2D(107, 15), 3, local, delta));
    EXPECT_FALSE(Checks().empty());
    Present();
    gScales[1] = 2.0;
    EXPECT_EQ(E_FAIL, Local(KyrMathPoint2D(107, 15), 3, local, delta));
    // A funnel of mode 0 stands on side 1 only.
    gScales[1] = 1.0;
    linear->GetFunnel()->SetMode(0);
    ASSERT_EQ(S_OK, Local(KyrMathPoint2D(107, 15), 3, local, delta));
    EXPECT_EQ(2.0, local.GetY());
}

// A built distance whose legacy element gives its extension lines in an order: the funnel of one side stands on
// the other side's edge when that order is (2, 1), as it does for any order but those of a first line 1 or a
// second line 2. The line runs from (0, 0) to (100, 0), the anchors 20 below; a funnel of height 10 and width 5
// on side 1 only (mode 0), so that the edge beside the second extension line runs from (105, 0) down to
// (105, -10).
class FunnelOrderMarkupTest : public BuiltDistanceFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuiltDistanceFixture::SetUp());
        markupable = KyrIDrwMarkupable_var(dimension.feature.get());
        ASSERT_TRUE(markupable);
        KyrIDrwDimExtensionLineLinear_var linear(object->GetExtensionLine().get());
        ASSERT_TRUE(linear);
        linear->SetFunnel(1);
        KyrIDrwDimFunnel_var funnel = linear->GetFunnel();
        ASSERT_TRUE(funnel);
        funnel->SetMode(0);
        funnel->SetHeight(10.0);
        funnel->SetWidth(5.0);
        funnel->SetSide(2);
        // Presented at scale 1.
        gScales[0] = gScales[1] = 1.0;
        AttachScaledPresentation();
    }
    void TearDown() override {
        markupable = nullptr;
        BuiltDistanceFixture::TearDown();
    }
    // The extension lines the legacy element lists (numbers and selections), two of them.
    void Order(int number1, int number2, int selected1, int selected2) {
        KyrLgcElement* element = Element();
        ASSERT_NE(nullptr, element);
        element->ints.Assign("LNBLAT", {2});
        element->ints.Assign("LDRNUM", {number1, number2});
        element->ints.Assign("LDRSEL", {selected1, selected2});
    }
    KyrIDrwMarkupable_var markupable;
};

TEST_F(FunnelOrderMarkupTest, TheLeaderOrderDecidesWhichSideTheFunnelStandsOn) {
    struct Case {
        int number1, number2, selected1, selected2;
        int first, second;  // the order the element gives
        double code;        // of the point (107, -5), beside the second extension line
    };
    const Case cases[] = {{1, 2, 1, 2, 1, 2, 2.0},
                          {1, 2, 2, 1, 2, 1, 4.0},
                          {2, 1, 1, 2, 2, 1, 4.0},
                          {1, 1, 1, 1, 1, 1, 2.0},
                          {2, 2, 1, 1, 2, 2, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number1 << c.number2 << " " << c.selected1 << c.selected2);
        ASSERT_NO_FATAL_FAILURE(Order(c.number1, c.number2, c.selected1, c.selected2));
        KyrILgcDimension_var legacy;
        KyrIDrwDrwDimMdl_var(dimension.feature.get())->GetLgcDimension(legacy);
        ASSERT_TRUE(legacy);
        int first = 0, second = 0;
        legacy->GetExtensionLineNumbers(first, second);
        ASSERT_EQ(std::make_pair(c.first, c.second), std::make_pair(first, second));

        const KyrMathPoint2D view(107, -5);
        KyrMathPoint2D local, back;
        double delta = 0.0;
        ASSERT_EQ(S_OK, markupable->ComputeLocalPoint(local, delta, view, KyrAssPositioningFollow,
                                                      static_cast<KyrAssProjectingMode>(3), 0, 1));
        EXPECT_EQ(c.code, local.GetY());
        ASSERT_EQ(S_OK, markupable->ComputeViewPoint(back, local, delta, KyrAssPositioningFollow,
                                                     static_cast<KyrAssProjectingMode>(3), 1));
        EXPECT_NEAR(view.GetX(), back.GetX(), 1e-9);
        EXPECT_NEAR(view.GetY(), back.GetY(), 1e-9);
    }
}
}  // namespace
