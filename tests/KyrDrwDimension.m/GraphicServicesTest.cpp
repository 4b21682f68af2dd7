// Where a built distance dimension's parts are drawn, through the graphic services: the end of its line on the
// side of its value for text boxes along the line, the symmetric, radius and diameter rules, the secondary part
// and leader, the dimension-line kinds by type, and the middle of the drawn line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BuiltDistanceFixture.h"
#include "KyrDictionary.h"
#include "KyrRegistration.h"
#include "KyrDrwDimDimensionGraphicServices.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnPresentation.h"
#include "KyrIDft3DViewContext.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrLgcGraphicRoutines.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"

namespace {
constexpr double kTolerance = 1.0e-6;

class GraphicServicesTest : public BuiltDistanceFixture {
protected:
    void SetUp() override {
        // A fatal assertion in the base SetUp leaves only that function. The wrapper stops this
        // one too, before it uses an object that may not have been built.
        ASSERT_NO_FATAL_FAILURE(BuiltDistanceFixture::SetUp());
        // The built line runs from (0, 0) to (100, 0).
        double a[2], b[2];
        // The ends expected by the tests below, 0 and 100, rest on this line, so a different
        // fixture geometry stops them here instead of failing them one by one.
        object->GetDimensionLine()->GetPoints(a, b, nullptr);
        ASSERT_NEAR(0.0, a[0], 1e-6);
        ASSERT_NEAR(100.0, b[0], 1e-6);
        ASSERT_NEAR(0.0, a[1], 1e-6);
        ASSERT_NEAR(0.0, b[1], 1e-6);
    }
    // The value's text box from x0 to x1, 5 high about the line.
    void BoxAlong(double x0, double x1) {
        KyrLgcElement* element = Element();
        element->hasBox = true;
        element->box[0] = {x0, 1.0};
        element->box[1] = {x1, 1.0};
        element->box[2] = {x1, 6.0};
        element->box[3] = {x0, 6.0};
    }
};

// One text box and its expected answer. On E_FAIL, x is still compared, since the point is written
// in that case too.
struct BoxCase {
    double x0, x1;
    HRESULT status;
    double x;  // the end answered
};

class GraphicServicesValueEndTest : public GraphicServicesTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(GraphicServicesValueEndTest, TheEndOnTheSideOfTheTextBox) {
    const BoxCase& c = GetParam();
    BoxAlong(c.x0, c.x1);
    // The start value (7, 7) is on neither end, so a point left untouched fails in each case,
    // including the E_FAIL one, which expects (0, 0).
    KyrMathPoint2D point(7.0, 7.0);
    EXPECT_EQ(c.status, KyrDrwDimDimensionGraphicServices::GetEndPointOfValueComponent(object.get(), point));
    EXPECT_NEAR(c.x, point.GetX(), kTolerance);
    EXPECT_NEAR(0.0, point.GetY(), kTolerance);
}

// The line covers 0 to 100. A box from 110 to 130 lies past the second end and gives 100, one from
// -40 to -10 gives 0. A box across an end, 90 to 110 or -10 to 10, gives that end. Only the box
// from 40 to 60, wholly inside, has no side and fails.
INSTANTIATE_TEST_SUITE_P(Boxes, GraphicServicesValueEndTest,
                         ::testing::Values(BoxCase{110.0, 130.0, S_OK, 100.0}, BoxCase{-40.0, -10.0, S_OK, 0.0},
                                           BoxCase{40.0, 60.0, E_FAIL, 0.0}, BoxCase{90.0, 110.0, S_OK, 100.0},
                                           BoxCase{-10.0, 10.0, S_OK, 0.0}));

TEST_F(GraphicServicesTest, ASymmetricDimensionEndsOnItsSecondPointWhateverTheBox) {
    // By the box rule alone this box would give 0, so the 100 below comes from the symmetry mode.
    BoxAlong(-40.0, -10.0);
    object->SetSymmetryMode(1);
    KyrMathPoint2D point;
    EXPECT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::GetEndPointOfValueComponent(object.get(), point));
    EXPECT_NEAR(100.0, point.GetX(), kTolerance);
}

TEST_F(GraphicServicesTest, ARadiusEndsOnTheSecondPointOfItsDrawnLine) {
    BoxAlong(-40.0, -10.0);
    SetDimType(5);
    // The scripted piece ends on (30, 40), unlike the stored line, which ends on (100, 0), and
    // unlike the side of the box, at 0. The answer can therefore only come from the drawn
    // geometry.
    KyrLgcGraphicState::Get().Script(number).lines = {KyrLgcGraphicPiece::Segment(1, 1, 10.0, 10.0, 30.0, 40.0)};
    KyrMathPoint2D point;
    EXPECT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::GetEndPointOfValueComponent(object.get(), point));
    EXPECT_EQ(KyrMathPoint2D(30.0, 40.0), point);
}

TEST_F(GraphicServicesTest, ADiameterWithOneSymbolEndsOnItsSecondPointWithTwoFollowsTheBox) {
    BoxAlong(-40.0, -10.0);
    SetDimType(9);
    KyrIDrwDimDimensionLine_var line = object->GetDimensionLine();
    // The box stays on the side of 0 throughout. With one symbol it is ignored and the second
    // point, 100, is answered; with two symbols the box rule applies again and gives 0.
    ASSERT_EQ(S_OK, line->SetNumberOfSymbols(1));
    KyrMathPoint2D point;
    EXPECT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::GetEndPointOfValueComponent(object.get(), point));
    EXPECT_NEAR(100.0, point.GetX(), kTolerance);
    ASSERT_EQ(S_OK, line->SetNumberOfSymbols(2));
    EXPECT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::GetEndPointOfValueComponent(object.get(), point));
    EXPECT_NEAR(0.0, point.GetX(), kTolerance);
}

TEST_F(GraphicServicesTest, ASecondaryPartOfTheRepresentationGivesItsEndAndItsStart) {
    // The first number of a piece tells its part: 1 for the main line, 2 for the secondary part
    // and, in the next test, 3 for the leader. The secondary part here continues the main line
    // from 100 to 115.
    KyrLgcGraphicState::Get().Script(number).lines = {KyrLgcGraphicPiece::Segment(1, 1, 0.0, 0.0, 100.0, 0.0),
                                                      KyrLgcGraphicPiece::Segment(2, 1, 100.0, 0.0, 115.0, 0.0)};
    object->GetDimensionLine()->SetRepresentation(1);
    KyrMathPoint2D point;
    // The end for the value moves from 100 to the far end of the secondary part, 115, while the
    // start of that part is where it meets the main line, 100.
    EXPECT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::GetEndPointOfValueComponent(object.get(), point));
    EXPECT_EQ(KyrMathPoint2D(115.0, 0.0), point);
    EXPECT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::GetStartPointOfSecondaryPart(object.get(), point));
    EXPECT_EQ(KyrMathPoint2D(100.0, 0.0), point);
    // The dimension line's own interface gives the same start through a plain array of two
    // coordinates.
    double start[2] = {0, 0};
    EXPECT_EQ(S_OK, object->GetDimensionLine()->GetStartPointOfSecondaryPart(start));
    EXPECT_EQ(100.0, start[0]);
}

TEST_F(GraphicServicesTest, WithoutSecondaryPartOrLeaderTheirPointsFail) {
    // Both points start on (3, 3) so that the check after the failures can see that the first one
    // was not written.
    KyrMathPoint2D point(3.0, 3.0), other(3.0, 3.0);
    EXPECT_EQ(E_FAIL, KyrDrwDimDimensionGraphicServices::GetStartPointOfSecondaryPart(object.get(), point));
    EXPECT_EQ(E_FAIL, KyrDrwDimDimensionGraphicServices::GetMainLeaderPartExtremities(object.get(), point, other));
    EXPECT_EQ(KyrMathPoint2D(3.0, 3.0), point);
    // Scripting a leader piece alone is enough for the same call to succeed, with the ends in the
    // order of the piece.
    KyrLgcGraphicState::Get().Script(number).lines = {KyrLgcGraphicPiece::Segment(3, 1, 1.0, 2.0, 3.0, 4.0)};
    EXPECT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::GetMainLeaderPartExtremities(object.get(), point, other));
    EXPECT_EQ(KyrMathPoint2D(1.0, 2.0), point);
    EXPECT_EQ(KyrMathPoint2D(3.0, 4.0), other);
}

TEST_F(GraphicServicesTest, TheKindOfTheDimensionLineByType) {
    // Each pair is a dimension type and the kind expected for it. The call returns this kind and
    // not an HRESULT, so 0 for types 24 and 13 is an answer, and the second point is still filled
    // in with 100.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {4, 2}, {5, 1}, {9, 1}, {24, 0}, {13, 0}};
    for (const auto& [type, kind] : cases) {
        SetDimType(type);
        KyrMathPoint2D p1, p2, p3;
        EXPECT_EQ(kind, KyrDrwDimDimensionGraphicServices::GetDimLinePoints(object.get(), p1, p2, p3)) << type;
        EXPECT_NEAR(100.0, p2.GetX(), kTolerance);
    }
}

TEST_F(GraphicServicesTest, TheMiddleOfTheDrawnLineAndItsDirection) {
    KyrMathPoint2D middle;
    KyrMathVector2D direction;
    ASSERT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::GetDimLineMiddlePoint(object.get(), middle, direction));
    const KyrLgcElement* element = Element();
    EXPECT_NEAR(1.0, direction.GetX(), kTolerance);
    EXPECT_NEAR(0.0, direction.GetY(), kTolerance);
    EXPECT_NEAR(0.0, middle.GetY(), 1e-4);
    // The middle is not pinned to 50: it only has to lie between the ends of the line the element
    // holds.
    ASSERT_LE(element->lineA[0], middle.GetX());
    ASSERT_GE(element->lineB[0], middle.GetX());
    // The start value lies outside the line. The interface has to give exactly the x the service
    // gave, hence the comparison without tolerance.
    double point[2] = {-1.0, -1.0};
    EXPECT_EQ(S_OK, object->GetDimensionLine()->GetMiddlePoint(point));
    EXPECT_EQ(middle.GetX(), point[0]);
}

// A null dimension gives E_UNEXPECTED, which callers can tell from the E_FAIL of a dimension that
// has no such part or side. Getters and a setter are both covered.
TEST_F(GraphicServicesTest, ANullDimensionIsRefused) {
    KyrMathPoint2D point;
    double first = 0, second = 0;
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimDimensionGraphicServices::GetEndPointOfValueComponent(nullptr, point));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimDimensionGraphicServices::GetExtLineVisualBlankings(nullptr, first, second));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimDimensionGraphicServices::SetExtLineVisualOverruns(nullptr, 1.0, 1.0));
}
}  // namespace

namespace {
// The presentation of the session's dimensions: a view seen from its 3D source (context kind 3) at a scale a
// test sets.
struct ScaledContext : public KyrIAnn2DPresentationContext, public KyrIDft3DViewContext {
    // The result is an untyped pointer and the two bases lie at different addresses in the object,
    // so each interface needs the cast to its own base. Returning this directly would give a wrong
    // pointer for one of them.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        if (iid == IID_KyrIDft3DViewContext) return static_cast<KyrIDft3DViewContext*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetContextKind(int& kind) override {
        kind = 3;
        return S_OK;
    }
    // Only the first value follows the test; the second stays 1.
    HRESULT GetScale(double& value, double& second) override {
        value = scale;
        second = 1.0;
        return S_OK;
    }
    HRESULT Get3DContext(int& value) override {
        value = 1;
        return S_OK;
    }
    // It is static because a new context is made for each request, so a test has no instance on
    // which to set the scale. The value outlives the test and has to be put back in TearDown.
    static double scale;
};
double ScaledContext::scale = 1.0;

struct ScaledPresentation : public KyrIAnnPresentation {
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        context = KyrAdopt(static_cast<KyrIAnn2DPresentationContext*>(new ScaledContext));
        return S_OK;
    }
};

class GraphicServicesScaleTest : public GraphicServicesTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GraphicServicesTest::SetUp());
        // The fake presentation is attached once the base SetUp has built the dimension, so the
        // building itself does not see the scale.
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIAnnPresentation,
            [] { return static_cast<KyrBaseUnknown*>(new ScaledPresentation); },
            &KyrCastTo<KyrIAnnPresentation, ScaledPresentation>);
    }
    void TearDown() override {
        // Without this the last factor, possibly 0 or infinite, would reach the next test that
        // uses the context.
        ScaledContext::scale = 1.0;
        GraphicServicesTest::TearDown();
    }
};

TEST_F(GraphicServicesScaleTest, BlankingsAndOverrunsAsDrawnAtFactorTwo) {
    ScaledContext::scale = 2.0;
    // The visual lengths are those on the drawing and the stored ones are divided by the factor: 4
    // and 6 become 2 and 3. The getter multiplies them back.
    ASSERT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::SetExtLineVisualBlankings(object.get(), 4.0, 6.0));
    double left = 0.0, right = 0.0;
    object->GetExtensionLine()->GetSideGaps(left, right);
    EXPECT_EQ(2.0, left);
    EXPECT_EQ(3.0, right);
    double first = 0.0, second = 0.0;
    ASSERT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::GetExtLineVisualBlankings(object.get(), first, second));
    EXPECT_EQ(4.0, first);
    EXPECT_EQ(6.0, second);
    // Overruns follow the same division: 5 and 1 are stored as 2.5 and 0.5. Halves are exact in
    // binary, so plain equality holds.
    ASSERT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::SetExtLineVisualOverruns(object.get(), 5.0, 1.0));
    object->GetExtensionLine()->GetSideOverruns(left, right);
    EXPECT_EQ(2.5, left);
    EXPECT_EQ(0.5, right);
}

// A factor of 0 or one not finite would store infinities: the setters fail and write nothing.
TEST_F(GraphicServicesScaleTest, AFactorOfZeroOrNotFiniteWritesNothing) {
    // Written at factor 1, these are stored as they are and serve as the values that must survive
    // the refused calls.
    ASSERT_EQ(S_OK, KyrDrwDimDimensionGraphicServices::SetExtLineVisualBlankings(object.get(), 1.5, 2.5));
    for (double factor : {0.0, std::nan(""), HUGE_VAL}) {
        ScaledContext::scale = factor;
        // Cleared for each factor, so that the report read below comes from this pass and not from
        // an earlier one.
        ClearChecks();
        EXPECT_EQ(E_UNEXPECTED, KyrDrwDimDimensionGraphicServices::SetExtLineVisualBlankings(object.get(), 4.0, 6.0));
        EXPECT_EQ(E_UNEXPECTED, KyrDrwDimDimensionGraphicServices::SetExtLineVisualOverruns(object.get(), 4.0, 6.0));
        // This has to be fatal, since back() on an empty list is undefined.
        ASSERT_FALSE(Checks().empty());
        EXPECT_EQ("BOOL IS FALSE", Checks().back().kind);
        double left = 0.0, right = 0.0;
        object->GetExtensionLine()->GetSideGaps(left, right);
        EXPECT_EQ(1.5, left);
        EXPECT_EQ(2.5, right);
    }
}
}  // namespace
