// The drawn legacy element of a built distance dimension: what the legacy drawing routines read from the element
// the build links, sub-element by sub-element, with the identifiers a pick decodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DecodeAnndSelection.h"
#include "DistanceDimensionFixture.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcRoutines.h"
#include "KyrvaModel.h"

namespace {
constexpr double kTolerance = 1.0e-4;

struct Drawn {
    int id = 0;
    int curveFlag = -1;
    std::vector<std::vector<double>> components;  // the values of each component
    std::vector<int> kinds;
};

class DrawnElementTest : public DistanceDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DistanceDimensionFixture::SetUp());
        ASSERT_EQ(0, model->Build(10));
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
        KyrILgcDimension_var element(linked.get());
        ASSERT_TRUE(element);
        number = element->GetJele();
    }
    void TearDown() override {
        v2sco4();
        DistanceDimensionFixture::TearDown();
    }
    void Open() {
        int word = 0, code = 0, one = 1, count = 0;
        v2sco1(&number, &word, &code, &one, &count, &one);
    }
    static std::vector<Drawn> Read(int type) {
        std::vector<Drawn> all;
        int count = 0;
        tcvcod(&type, &count);
        for (int index = 1; index <= count; ++index) {
            Drawn drawn;
            tcvcoj(&type, &index, &drawn.id);
            tcvcoe(&type, &index, &drawn.curveFlag);
            int components = 0;
            tcvcoh(&type, &index, &components);
            for (int j = 1; j <= components; ++j) {
                int kind = 0, values = 0;
                tcvcog(&type, &index, &j, &kind, &values);
                std::vector<double> data(static_cast<size_t>(std::max(values, 0)));
                tcvcoi(&type, &index, &j, data.data(), &values);
                drawn.kinds.push_back(kind);
                drawn.components.push_back(data);
            }
            all.push_back(drawn);
        }
        return all;
    }
    KyrLgcElement* Element() const { return drawing.LegacyModel()->GetElement(number); }
    KyrLgcElement* Text() const { return drawing.LegacyModel()->GetElement(Element()->textElement); }
    static void ExpectSegment(const Drawn& drawn, double x1, double y1, double x2, double y2) {
        ASSERT_EQ(1u, drawn.components.size());
        EXPECT_EQ(1, drawn.kinds[0]);
        ASSERT_EQ(4u, drawn.components[0].size());
        const std::vector<double>& v = drawn.components[0];
        EXPECT_NEAR(x1, v[0], kTolerance);
        EXPECT_NEAR(y1, v[1], kTolerance);
        EXPECT_NEAR(x2, v[2], kTolerance);
        EXPECT_NEAR(y2, v[3], kTolerance);
    }

    int number = 0;
};

TEST_F(DrawnElementTest, ItsCurvesAreTheDimensionLineTheExtensionLinesAndAnArrowPerSymbol) {
    KyrLgcElement* element = Element();
    ASSERT_NE(nullptr, element);
    // Each end shows a symbol, the second one as tcgmss last wrote it for its extension line.
    // The bridge has written the built dimension's symbols to both lines: the first line's is taken back so
    // that its end falls back on the creation's symbol.
    element->symbols[0] = 1;
    element->symbols[1] = 0;
    element->lineValue.erase(element->sides[0].line);
    element->lineValue[element->sides[1].line] = 3;
    // The first extension line starts 1 from its point and runs 2 beyond the dimension line, as tcgmgv writes
    // them; the second has neither written.
    const int firstLine = element->gaps.k[0] == element->sides[0].line ? 0 : 1;
    element->gaps.y[firstLine] = element->gaps.z[firstLine] = 1;
    element->gaps.d[firstLine] = 1.0;
    element->gaps.d2[firstLine] = 2.0;
    element->gaps.y[1 - firstLine] = element->gaps.z[1 - firstLine] = 0;
    element->blanking[0].clear();
    element->blanking[1].clear();
    Open();

    std::vector<Drawn> curves = Read(2);
    ASSERT_EQ(5u, curves.size());
    std::vector<int> decoded;
    for (const Drawn& drawn : curves) decoded.push_back(DecodeAnndSelection(drawn.id));
    EXPECT_EQ((std::vector<int>{2, 31, 32, 41, 42}), decoded);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0, 0}),
              (std::vector<int>{curves[0].curveFlag, curves[1].curveFlag, curves[2].curveFlag, curves[3].curveFlag,
                                curves[4].curveFlag}));
    // The built element's dimension line is 50 long and horizontal, its extension lines vertical.
    const KyrLgcPoint a = element->lineA, b = element->lineB;
    ASSERT_NEAR(50.0, b[0] - a[0], kTolerance);
    ASSERT_NEAR(a[1], b[1], kTolerance);
    const KyrLgcSide& first = element->sides[0];
    const KyrLgcSide& second = element->sides[1];
    ASSERT_NEAR(first.first[0], first.end[0], kTolerance);
    ASSERT_LT(first.first[1], first.end[1]);
    ExpectSegment(curves[0], a[0], a[1], b[0], b[1]);
    ExpectSegment(curves[1], first.first[0], first.first[1] + 1.0, first.end[0], first.end[1] + 2.0);
    ExpectSegment(curves[2], second.first[0], second.first[1], second.end[0], second.end[1]);
    // The arrows open into the line from its two ends: three points, the tip in the middle, the strokes 3 long
    // on either side of the line.
    for (int k = 0; k < 2; ++k) {
        const Drawn& arrow = curves[3 + k];
        ASSERT_EQ(1u, arrow.components.size());
        const std::vector<double>& v = arrow.components[0];
        ASSERT_EQ(6u, v.size());
        const KyrLgcPoint& tip = k == 0 ? a : b;
        EXPECT_NEAR(tip[0], v[2], kTolerance);
        EXPECT_NEAR(tip[1], v[3], kTolerance);
        double inward = k == 0 ? 1.0 : -1.0;
        double c = std::cos(15.0 * 3.14159265358979323846 / 180.0), s = std::sin(15.0 * 3.14159265358979323846 / 180.0);
        EXPECT_NEAR(3.0 * c, inward * (v[0] - tip[0]), kTolerance);
        EXPECT_NEAR(3.0 * c, inward * (v[4] - tip[0]), kTolerance);
        EXPECT_NEAR(3.0 * s, std::abs(v[1] - tip[1]), kTolerance);
        EXPECT_NEAR(-(v[1] - tip[1]), v[5] - tip[1], kTolerance);
    }
}

TEST_F(DrawnElementTest, ASymbolOfZeroDrawsNoArrowAndAHiddenSideNoExtensionLine) {
    KyrLgcElement* element = Element();
    element->symbols[0] = element->symbols[1] = 0;
    element->lineValue.clear();
    KyrLgcWord(element->blocks.sel.words, KyrLgcSelRightVisu) = 2;
    Open();
    std::vector<Drawn> curves = Read(2);
    ASSERT_EQ(2u, curves.size());
    EXPECT_EQ(2, DecodeAnndSelection(curves[0].id));
    EXPECT_EQ(31, DecodeAnndSelection(curves[1].id));
}

TEST_F(DrawnElementTest, TheValueTextAndItsMaskAroundTheTextBox) {
    Open();
    KyrLgcPoint box[4];
    KyrLgcElementBox(*Element(), box);
    double height = std::hypot(box[3][0] - box[0][0], box[3][1] - box[0][1]);
    ASSERT_GT(height, 0.0);

    int type = 1, count = 0, text = 1, id = 0;
    tcvcod(&type, &count);
    ASSERT_EQ(1, count);
    tcvcoj(&type, &text, &id);
    EXPECT_EQ(1, DecodeAnndSelection(id));
    float position[2] = {}, h = 0, angle = 99;
    tcvcoz(&text, position, &h, nullptr, nullptr, nullptr, nullptr, &angle, nullptr, nullptr, nullptr);
    EXPECT_NEAR((box[0][0] + box[3][0]) / 2, position[0], kTolerance);
    EXPECT_NEAR((box[0][1] + box[3][1]) / 2, position[1], kTolerance);
    EXPECT_NEAR(height, h, kTolerance);
    EXPECT_NEAR(0.0, angle, kTolerance);

    // One filled area, neither filled nor outlined: the box grown by a quarter of its height, closed.
    std::vector<Drawn> masks = Read(4);
    ASSERT_EQ(1u, masks.size());
    int filled = 7, contour = 7, index = 1;
    type = 4;
    tcvcov(&type, &index, &filled, &contour);
    EXPECT_EQ(0, filled);
    EXPECT_EQ(0, contour);
    EXPECT_EQ(0, masks[0].curveFlag);
    ASSERT_EQ(1u, masks[0].components.size());
    const std::vector<double>& v = masks[0].components[0];
    ASSERT_EQ(10u, v.size());
    double g = height / 4;
    double expected[5][2] = {{box[0][0] - g, box[0][1] - g},
                             {box[1][0] + g, box[1][1] - g},
                             {box[2][0] + g, box[2][1] + g},
                             {box[3][0] - g, box[3][1] + g},
                             {box[0][0] - g, box[0][1] - g}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(expected[i][0], v[2 * i], kTolerance) << i;
        EXPECT_NEAR(expected[i][1], v[2 * i + 1], kTolerance) << i;
    }
    // The value's anchor on the dimension line is the box centre projected onto it.
    double anchor[2] = {};
    tcvacc(anchor);
    EXPECT_NEAR((box[0][0] + box[2][0]) / 2, anchor[0], kTolerance);
    EXPECT_NEAR(Element()->lineA[1], anchor[1], kTolerance);
}

TEST_F(DrawnElementTest, AScriptReplacesTheDerivedDrawingAndAnElementThatIsNoDimensionDrawsNothing) {
    KyrLgcDrawing& script = KyrLgcDrawState::Get().Script(number);
    script.Add(5).components.push_back({2, {0, 0, 1, 0, 3.0}});
    Open();
    EXPECT_TRUE(Read(2).empty());
    EXPECT_EQ(1u, Read(5).size());
    v2sco4();
    KyrLgcDrawState::Get().scripted.clear();
    int text = Element()->textElement;
    int word = 0, code = 0, one = 1, n = 0;
    v2sco1(&text, &word, &code, &one, &n, &one);
    EXPECT_TRUE(Read(2).empty());
    EXPECT_TRUE(Read(4).empty());
}
}  // namespace
