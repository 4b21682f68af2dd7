// The legacy dimension element's secondary part (the overrun tcgmvc writes), read back as geometry and drawn,
// its leader reference and the abscissa of a projection on its line.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrILgcDimension.h"
#include "KyrLgcDrawing.h"
#include "LgcTest.h"

namespace {
void ExpectPoint(double x, double y, const KyrMathPoint2D& p) {
    EXPECT_NEAR(x, p.GetX(), 1e-9);
    EXPECT_NEAR(y, p.GetY(), 1e-9);
}
}  // namespace

class LgcSecondaryPartTest : public LgcTest {
protected:
    void SetUp() override {
        LgcTest::SetUp();
        component = MakeDimension();
        dimension = KyrILgcDimension_var(component.get());
        ASSERT_TRUE(dimension != nullptr);
    }
    void TearDown() override {
        dimension = nullptr;
        component = nullptr;
        LgcTest::TearDown();
    }
    KyrBaseUnknown_var component;
    KyrILgcDimension_var dimension;
};

// The line runs from (0, 10) to (50, 10); the first extension line from (0, 0) to (0, 10).
TEST_F(LgcSecondaryPartTest, TheOverrunIsReadBackAtTheEndOfItsSide) {
    struct Case {
        double length;
        int side;
        double x;
    };
    for (const Case& c : {Case{12.0, 2, 62.0}, Case{5.0, 1, -5.0}, Case{0.0, 2, 50.0}}) {
        dimension->ModifyVc(c.length, 1, c.side);
        KyrMathPoint2D e1, e2, e3;
        bool flag = true;
        int side = 0;
        ASSERT_TRUE(dimension->GetClPoints(e1, e2, e3, nullptr, flag, &side));
        ExpectPoint(c.x, 10, e1);
        ExpectPoint(0, 0, e2);
        ExpectPoint(0, 10, e3);
        EXPECT_EQ(c.side, side);
    }
}

TEST_F(LgcSecondaryPartTest, TheDrawnLineIsProlongedByTheOverrun) {
    dimension->ModifyVc(12.0, 1, 2);
    KyrLgcElement* element = ElementOf(component.get());
    ASSERT_NE(nullptr, element);
    KyrLgcDrawing drawing = KyrLgcDrawing::OfDimension(*element);
    const KyrLgcDrawnSub* line = drawing.Sub(2, 1);
    ASSERT_NE(nullptr, line);
    ASSERT_EQ(1u, line->components.size());
    EXPECT_EQ((std::vector<double>{0, 10, 62, 10}), line->components[0].values);
    dimension->ModifyVc(4.0, 1, 1);
    drawing = KyrLgcDrawing::OfDimension(*element);
    EXPECT_EQ((std::vector<double>{-4, 10, 50, 10}), drawing.Sub(2, 1)->components[0].values);
}

// Without an overrun written, the line reaches its value where the value stands beyond the end of the header's
// side (the second unless the header says 1); a value between the ends, or beyond the other end, leaves it.
TEST_F(LgcSecondaryPartTest, WithoutAnOverrunTheDrawnLineReachesAValueBeyondTheEndOfItsSide) {
    KyrLgcElement* element = ElementOf(component.get());
    ASSERT_NE(nullptr, element);
    element->hasBlocks = true;
    struct Case {
        int headerSide;
        double valueX;  // the value stands at (valueX, 11), the line running from (0, 10) to (50, 10)
        std::vector<double> drawn;
    };
    const Case cases[] = {{0, 20, {0, 10, 50, 10}},  {2, 70, {0, 10, 70, 10}}, {0, 73.5, {0, 10, 73.5, 10}},
                          {1, -8, {-8, 10, 50, 10}}, {2, -8, {0, 10, 50, 10}}, {1, 70, {0, 10, 50, 10}},
                          {2, 50, {0, 10, 50, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.headerSide << " " << c.valueX);
        KyrLgcWord(element->blocks.head.words, KyrLgcHeadSide) = c.headerSide;
        // The value frame: the along direction is the line's, the origin the value's own point.
        element->value.origin = {c.valueX, 11};
        element->value.along = element->value.across = 0;
        const KyrLgcDrawing drawing = KyrLgcDrawing::OfDimension(*element);
        ASSERT_NE(nullptr, drawing.Sub(2, 1));
        EXPECT_EQ(c.drawn, drawing.Sub(2, 1)->components[0].values);
    }
    // A value frame never written (no along direction) prolongs nothing.
    element->value.directions[0] = element->value.directions[1] = 0;
    element->value.origin = {90, 10};
    KyrLgcWord(element->blocks.head.words, KyrLgcHeadSide) = 2;
    EXPECT_EQ((std::vector<double>{0, 10, 50, 10}),
              KyrLgcDrawing::OfDimension(*element).Sub(2, 1)->components[0].values);
}

TEST_F(LgcSecondaryPartTest, TheLeaderReferenceIsTheValueFrame) {
    double point[2] = {-1, -1}, direction[2] = {-1, -1};
    EXPECT_EQ(S_OK, dimension->GetVr2(point, direction));
    // The value stands at (20, 11), along the line.
    EXPECT_DOUBLE_EQ(20.0, point[0]);
    EXPECT_DOUBLE_EQ(11.0, point[1]);
    EXPECT_DOUBLE_EQ(1.0, direction[0]);
    EXPECT_DOUBLE_EQ(0.0, direction[1]);
}

TEST_F(LgcSecondaryPartTest, AProjectionGivesItsAbscissaFromTheFirstEnd) {
    double abscissa = -1.0;
    KyrMathVector2D tangent;
    EXPECT_EQ(S_OK, dimension->ProjectPoint(KyrMathPoint2D(30, 40), &abscissa, nullptr, &tangent));
    EXPECT_DOUBLE_EQ(30.0, abscissa);

    // On an arc about (0, 0) from (10, 0): a quarter turn is a quarter of the circumference.
    KyrLgcElement* element = ElementOf(component.get());
    element->lineKind = 2;
    element->lineA = {10, 0};
    element->lineB = {0, 10};
    element->lineC = {0, 0};
    EXPECT_EQ(S_OK, dimension->ProjectPoint(KyrMathPoint2D(0, 3), &abscissa, nullptr, &tangent));
    EXPECT_NEAR(10.0 * std::acos(-1.0) / 2.0, abscissa, 1e-9);
}
