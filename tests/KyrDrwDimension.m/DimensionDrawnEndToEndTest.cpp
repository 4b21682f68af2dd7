// A built distance dimension drawn through its 2D visualisation: every primitive of its representation against
// the drawn legacy element it comes from, by the drawing rule of the stand-in (Host/README.md): the extension
// lines and the dimension line cut around the mask of the value, the blanking patch over the text block, the value
// text with its digits, the dimension line last. In the drawing's context each line takes its colour from its own graphic parameters (alpha
// made opaque); the blanking patch keeps the default colour of an attribute set.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DecodeAnndSelection.h"
#include "DistanceDimensionFixture.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrGraphicAttributeSet.h"
#include "KyrGraphicPrimitive.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrLgcDrawing.h"

namespace {
constexpr float kTolerance = 1.0e-4f;

// The points of a line or polygon primitive, as x, y pairs; a text's anchor.
std::vector<float> Points(KyrGraphicPrimitive* primitive) {
    if (auto* text = dynamic_cast<Kyr2DGeometricTextGP*>(primitive))
        return {text->GetAnchor().GetX(), text->GetAnchor().GetY()};
    if (auto* line = dynamic_cast<Kyr2DLineGP*>(primitive))
        return std::vector<float>(line->GetPoints(), line->GetPoints() + 2 * line->GetPointCount());
    if (auto* polygon = dynamic_cast<Kyr2DPolygonGP*>(primitive))
        return std::vector<float>(polygon->GetPoints(), polygon->GetPoints() + 2 * polygon->GetPointCount());
    return {};
}

// What one primitive must be: its class, the kind its identifier decodes to, its points and its colour; a text
// also its characters.
struct Expected {
    const char* kind;
    int selection;
    std::vector<float> points;
    uint32_t colour;
    const char* text = nullptr;
};

void ExpectPrimitives(Kyr2DAnnotationRep& drawn, const std::vector<Expected>& expected) {
    ASSERT_EQ(static_cast<int>(expected.size()), drawn.GetGPCount());
    for (int k = 1; k <= drawn.GetGPCount(); ++k) {
        const Expected& e = expected[static_cast<size_t>(k - 1)];
        KyrGraphicPrimitive* primitive = drawn.GetGP(k);
        EXPECT_STREQ(e.kind, primitive->IsA()) << k;
        EXPECT_EQ(e.selection, DecodeAnndSelection(drawn.GetIdentifiers()[k])) << k;
        const std::vector<float> points = Points(primitive);
        ASSERT_EQ(e.points.size(), points.size()) << k;
        for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(e.points[i], points[i], kTolerance) << k << " " << i;
        KyrGraphicAttributeSet set;
        drawn.GetAttribut(k, set);
        EXPECT_EQ(e.colour, set.GetColor()) << k;
        if (e.text) {
            auto* text = dynamic_cast<Kyr2DGeometricTextGP*>(primitive);
            ASSERT_NE(nullptr, text) << k;
            EXPECT_EQ(e.text, text->GetText().str()) << k;
        }
    }
}

float F(double v) {
    return static_cast<float>(v);
}

// The corners of a legacy box as x, y pairs.
std::vector<float> Corners(const KyrLgcPoint box[4]) {
    return {F(box[0][0]), F(box[0][1]), F(box[1][0]), F(box[1][1]),
            F(box[2][0]), F(box[2][1]), F(box[3][0]), F(box[3][1])};
}

// The anchor of the value text: the lower-left corner of its box (the legacy element places the text at the
// box's left-middle point, which the text is drawn from, half its height lower).
std::vector<float> Anchor(const KyrLgcPoint box[4]) {
    return {F(box[0][0]), F(box[0][1])};
}

// The mask of the value: its box grown by a quarter of its height on every side.
struct Mask {
    float left, right, bottom, top;
};
Mask MaskOf(const KyrLgcPoint box[4]) {
    const float grow = F(box[3][1] - box[0][1]) / 4;
    return {F(box[0][0]) - grow, F(box[1][0]) + grow, F(box[0][1]) - grow, F(box[3][1]) + grow};
}

// The line colours the dimension is given (alpha 0, which the drawing makes opaque).
constexpr int kDimensionLineColour = 0x1A2B3C00;
constexpr int kExtensionLineColour = 0x4D5E6F00;
constexpr uint32_t Opaque(int word) {
    return static_cast<uint32_t>(word) | 0xFFu;
}
}  // namespace

class DimensionDrawnEndToEnd : public DistanceDimensionFixture {
protected:
    // Gives the dimension line and the extension lines their own colours, their widths kept.
    void ColourLines() {
        int colour = 0;
        double width = 0.0;
        KyrIDrwDimDimensionLine_var line = object->GetDimensionLine();
        ASSERT_TRUE(line);
        line->GetGraphicParameters(colour, width);
        line->SetGraphicParameters(kDimensionLineColour, width);
        KyrIDrwDimExtensionLine_var extension = object->GetExtensionLine();
        ASSERT_TRUE(extension);
        extension->GetGraphicParameters(colour, width);
        extension->SetGraphicParameters(kExtensionLineColour, width);
    }
    // Builds the dimension in mode 10 and draws it through its 2D visualisation; null when either fails.
    Kyr2DAnnotationRep* BuildAndDraw(int& number) {
        ColourLines();
        number = BuildLegacyElement();
        if (number <= 0) return nullptr;
        KyrI2DGeoVisu_var visu(dimension.feature.get());
        return visu ? dynamic_cast<Kyr2DAnnotationRep*>(visu->BuildRep()) : nullptr;
    }
    // The colour of a blanking patch: it is added with a fresh attribute set, only its priority given.
    const uint32_t patchColour = KyrGraphicAttributeSet().GetColor();
    // The value's text colour: the dress-up's black, made opaque.
    const uint32_t textColour = 0x000000FFu;
};

TEST_F(DimensionDrawnEndToEnd, EveryPrimitiveFollowsItsLegacyElement) {
    int number = 0;
    Kyr2DAnnotationRep* drawn = BuildAndDraw(number);
    ASSERT_NE(nullptr, drawn);

    const KyrLgcElement& element = *drawing.LegacyModel()->GetElement(number);
    KyrLgcPoint box[4];
    KyrLgcElementBox(element, box);
    ASSERT_GT(box[3][1] - box[0][1], 0.0);
    const Mask mask = MaskOf(box);
    const KyrLgcSide& first = element.sides[0];
    const KyrLgcSide& second = element.sides[1];
    ASSERT_GT(first.end[0], mask.left);
    ASSERT_LT(first.end[0], mask.right);

    const std::vector<Expected> expected = {
        // The first extension line runs into the mask: it stops at its bottom.
        {"Kyr2DLineGP",
         31,
         {F(first.first[0]), F(first.first[1]), F(first.end[0]), mask.bottom},
         Opaque(kExtensionLineColour)},
        {"Kyr2DLineGP",
         32,
         {F(second.first[0]), F(second.first[1]), F(second.end[0]), F(second.end[1])},
         Opaque(kExtensionLineColour)},
        // The blanking patch over the text block, at the blanking type.
        {"Kyr2DPolygonGP", 1, Corners(box), patchColour},
        // The value text at its box, in the value's colour (black, opaque).
        {"Kyr2DGeometricTextGP", 1, Anchor(box), textColour, "50"},
        // The value sits on the dimension line: the line is cut at the mask.
        {"Kyr2DLineGP",
         2,
         {mask.right, F(element.lineA[1]), F(element.lineB[0]), F(element.lineB[1])},
         Opaque(kDimensionLineColour)},
    };
    ExpectPrimitives(*drawn, expected);
    KyrGraphicAttributeSet patch;
    drawn->GetAttribut(3, patch);
    EXPECT_EQ(27, patch.GetPriority());
    drawn->Destroy();
}

// A distance from (0, 0) to (100, 0): the dimension line lies on the measured points, so neither extension line
// has a length and neither is drawn; the value sits at the start of the line, which is cut at its mask.
TEST_F(DimensionDrawnEndToEnd, AHundredLongDistanceOnItsMeasuredPoints) {
    ASSERT_NO_FATAL_FAILURE(NewDimension());
    ASSERT_NO_FATAL_FAILURE(MakeDistance(DistanceLayout{KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(100.0, 0.0), 15.0}));
    int number = 0;
    Kyr2DAnnotationRep* drawn = BuildAndDraw(number);
    ASSERT_NE(nullptr, drawn);

    const KyrLgcElement& element = *drawing.LegacyModel()->GetElement(number);
    EXPECT_NEAR(100.0, element.lineB[0] - element.lineA[0], 1e-9);
    for (const KyrLgcSide& side : element.sides) {
        EXPECT_EQ(side.first[0], side.end[0]);
        EXPECT_EQ(side.first[1], side.end[1]);
    }
    KyrLgcPoint box[4];
    KyrLgcElementBox(element, box);
    ASSERT_GT(box[3][1] - box[0][1], 0.0);
    const Mask mask = MaskOf(box);
    ASSERT_GT(mask.right, F(element.lineA[0]));
    ASSERT_LT(mask.bottom, F(element.lineA[1]));

    const std::vector<Expected> expected = {
        {"Kyr2DPolygonGP", 1, Corners(box), patchColour},
        // The value text at its box, in the value's colour (black, opaque).
        {"Kyr2DGeometricTextGP", 1, Anchor(box), textColour, "100"},
        {"Kyr2DLineGP",
         2,
         {mask.right, F(element.lineA[1]), F(element.lineB[0]), F(element.lineB[1])},
         Opaque(kDimensionLineColour)},
    };
    ExpectPrimitives(*drawn, expected);
    drawn->Destroy();
}

// The same distance with its value placed at (50, 15): the dimension line moves up to it; the value's text box
// stands where the element's value record places the value (along 50 from its origin, on the measured points), so
// the line runs above its mask and the extension lines pass beside it: all are drawn whole.
TEST_F(DimensionDrawnEndToEnd, AHundredLongDistanceWithItsValuePlacedAboveIt) {
    ASSERT_NO_FATAL_FAILURE(NewDimension());
    ASSERT_NO_FATAL_FAILURE(MakeDistance(DistanceLayout{KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(100.0, 0.0), 15.0}));
    const KyrMathPoint2D place(50.0, 15.0);
    object->GetValue()->SetPosition(&place);
    int number = 0;
    Kyr2DAnnotationRep* drawn = BuildAndDraw(number);
    ASSERT_NE(nullptr, drawn);

    const KyrLgcElement& element = *drawing.LegacyModel()->GetElement(number);
    EXPECT_NEAR(100.0, element.lineB[0] - element.lineA[0], 1e-9);
    KyrLgcPoint box[4];
    KyrLgcElementBox(element, box);
    ASSERT_GT(box[3][1] - box[0][1], 0.0);
    const Mask mask = MaskOf(box);
    const KyrLgcSide& first = element.sides[0];
    const KyrLgcSide& second = element.sides[1];
    // The mask stands at the value record's place, below the dimension line and between the extension lines.
    const KyrLgcValueData& value = element.value;
    EXPECT_EQ(F(value.origin[0] + value.along * value.directions[0] + value.across * value.directions[2]),
              F(box[0][0]));
    ASSERT_LT(mask.top, F(element.lineA[1]));
    ASSERT_LT(F(first.end[0]), mask.left);
    ASSERT_GT(F(second.end[0]), mask.right);

    const std::vector<Expected> expected = {
        {"Kyr2DLineGP",
         31,
         {F(first.first[0]), F(first.first[1]), F(first.end[0]), F(first.end[1])},
         Opaque(kExtensionLineColour)},
        {"Kyr2DLineGP",
         32,
         {F(second.first[0]), F(second.first[1]), F(second.end[0]), F(second.end[1])},
         Opaque(kExtensionLineColour)},
        {"Kyr2DPolygonGP", 1, Corners(box), patchColour},
        // The value text at its box, in the value's colour (black, opaque).
        {"Kyr2DGeometricTextGP", 1, Anchor(box), textColour, "100"},
        {"Kyr2DLineGP",
         2,
         {F(element.lineA[0]), F(element.lineA[1]), F(element.lineB[0]), F(element.lineB[1])},
         Opaque(kDimensionLineColour)},
    };
    ExpectPrimitives(*drawn, expected);
    drawn->Destroy();
}
