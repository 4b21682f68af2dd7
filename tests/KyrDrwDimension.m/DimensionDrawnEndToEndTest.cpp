// A built distance dimension drawn through its 2D visualisation: every primitive of its representation against
// the drawn legacy element it comes from, by the drawing rule of the stand-in (Host/README.md): the extension
// lines and the dimension line cut around the mask of the value, the blanking patch over the text block, the
// dimension line last.
#include <gtest/gtest.h>

#include <vector>

#include "DecodeAnndSelection.h"
#include "DistanceDimensionFixture.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrGraphicPrimitive.h"
#include "KyrI2DGeoVisu.h"
#include "KyrLgcDrawing.h"

namespace {
constexpr float kTolerance = 1.0e-4f;

// The points of a line or polygon primitive, as x, y pairs.
std::vector<float> Points(KyrGraphicPrimitive* primitive) {
    if (auto* line = dynamic_cast<Kyr2DLineGP*>(primitive))
        return std::vector<float>(line->GetPoints(), line->GetPoints() + 2 * line->GetPointCount());
    if (auto* polygon = dynamic_cast<Kyr2DPolygonGP*>(primitive))
        return std::vector<float>(polygon->GetPoints(), polygon->GetPoints() + 2 * polygon->GetPointCount());
    return {};
}
}  // namespace

class DimensionDrawnEndToEnd : public DistanceDimensionFixture {};

TEST_F(DimensionDrawnEndToEnd, EveryPrimitiveFollowsItsLegacyElement) {
    const int number = BuildLegacyElement();
    ASSERT_GT(number, 0);
    KyrI2DGeoVisu_var visu(dimension.feature.get());
    ASSERT_TRUE(visu);
    KyrRep* rep = visu->BuildRep();
    auto* drawn = dynamic_cast<Kyr2DAnnotationRep*>(rep);
    ASSERT_NE(nullptr, drawn);

    const KyrLgcElement& element = *drawing.LegacyModel()->GetElement(number);
    KyrLgcPoint box[4];
    KyrLgcElementBox(element, box);
    const float height = static_cast<float>(box[3][1] - box[0][1]);
    ASSERT_GT(height, 0.0f);
    // The mask of the value: its box grown by a quarter of its height on every side.
    const float grow = height / 4, maskLeft = static_cast<float>(box[0][0]) - grow,
                maskRight = static_cast<float>(box[1][0]) + grow, maskBottom = static_cast<float>(box[0][1]) - grow;
    const KyrLgcSide& first = element.sides[0];
    const KyrLgcSide& second = element.sides[1];
    ASSERT_GT(first.end[0], maskLeft);
    ASSERT_LT(first.end[0], maskRight);

    struct Expected {
        const char* kind;
        int selection;
        std::vector<float> points;
    };
    const auto f = [](double v) { return static_cast<float>(v); };
    const std::vector<Expected> expected = {
        // The first extension line runs into the mask: it stops at its bottom.
        {"Kyr2DLineGP", 31, {f(first.first[0]), f(first.first[1]), f(first.end[0]), maskBottom}},
        {"Kyr2DLineGP", 32, {f(second.first[0]), f(second.first[1]), f(second.end[0]), f(second.end[1])}},
        // The blanking patch over the text block, at the blanking type.
        {"Kyr2DPolygonGP",
         1,
         {f(box[0][0]), f(box[0][1]), f(box[1][0]), f(box[1][1]), f(box[2][0]), f(box[2][1]), f(box[3][0]),
          f(box[3][1])}},
        // The value sits on the dimension line: the line is cut at the mask.
        {"Kyr2DLineGP", 2, {maskRight, f(element.lineA[1]), f(element.lineB[0]), f(element.lineB[1])}},
    };
    ASSERT_EQ(static_cast<int>(expected.size()), drawn->GetGPCount());
    for (int k = 1; k <= drawn->GetGPCount(); ++k) {
        const Expected& e = expected[k - 1];
        KyrGraphicPrimitive* primitive = drawn->GetGP(k);
        EXPECT_STREQ(e.kind, primitive->IsA()) << k;
        EXPECT_EQ(e.selection, DecodeAnndSelection(drawn->GetIdentifiers()[k])) << k;
        const std::vector<float> points = Points(primitive);
        ASSERT_EQ(e.points.size(), points.size()) << k;
        for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(e.points[i], points[i], kTolerance) << k << " " << i;
    }
    KyrGraphicAttributeSet patch;
    drawn->GetAttribut(3, patch);
    EXPECT_EQ(27, patch.GetPriority());
    rep->Destroy();
}
