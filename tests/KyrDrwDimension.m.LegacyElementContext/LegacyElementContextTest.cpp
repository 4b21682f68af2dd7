// The 2D annotation representation in the legacy-element context, in a program of its own: its thin-line
// threshold is computed once per process, and only while a legacy model is current; the legacy colour numbers.
#include <gtest/gtest.h>

#include <vector>

#include "Kyr2DAnnotationRep.h"
#include "KyrDrwColorTableStandIn.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcDrawing.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationRep";

// Draws one sub-element of a type with this width, colour and display code.
void Draw(int type, float width, int colour, int codeVisu, int element) {
    KyrLgcDrawing drawing;
    if (type == 1) {
        drawing.texts.push_back({});
        drawing.texts[0].width = width;
        drawing.texts[0].colour = colour;
    } else {
        KyrLgcDrawnSub& sub = drawing.Add(type);
        sub.width = width;
        sub.colour = colour;
    }
    drawing.codeVisu = codeVisu;
    KyrLgcDrawState::Get().Draw(drawing, element);
}

uint32_t Palette(int number) {
    int red = -1, green = -1, blue = -1;
    ColorLgcToRGB(&number, &red, &green, &blue);
    return (static_cast<uint32_t>(red) << 24) | (static_cast<uint32_t>(green) << 16) |
           (static_cast<uint32_t>(blue) << 8) | 0xFFu;
}
}  // namespace

class LegacyElementContextTest : public VelmoraTest {
  protected:
    void TearDown() override { KyrvaModel::SetCurrent(nullptr); }
    Kyr2DAnnotationRep rep{KyrModelIdentificator(), 7, Kyr2DAnnotationRep::LegacyElement};
};

// One test: the threshold is a process-wide value, so its whole life is seen in order.
TEST_F(LegacyElementContextTest, TheThinLineThresholdIsComputedOnceWhileAModelIsCurrent) {
    // No current model: reported, and nothing is thin however narrow.
    Draw(2, 0.0f, 1, 4, 7);
    KyrLgcDrawState::Get().hiddenCodes.insert(4);
    KyrGraphicAttributeSet set = rep.GetGraphicAttributes(2, 1, 2);
    EXPECT_FALSE(set.IsThin());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "current legacy model", kSource}}), Checks());
    ClearChecks();

    // A current model whose second thickness is 0.3: below it a hidden display code makes a line thin.
    KyrvaModel* model = KyrvaModel::Create("Drawing");
    KyrvaModel::SetCurrent(model);
    KyrLgcDrawState::Get().thicknesses[model->GetMnum()] = {0.05, 0.3, 0.5, 0.7, 0.9, 1.1};
    struct Row {
        int type;
        float width;
        int codeVisu;
        bool thin;
    };
    const Row rows[] = {
        {2, 0.29f, 4, true},
        {4, 0.29f, 4, true},
        {2, 0.29f, 5, false},
        {2, 0.30f, 4, false},
        // A text is never thin.
        {1, 0.1f, 4, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.type << " " << row.width << " " << row.codeVisu);
        Draw(row.type, row.width, 1, row.codeVisu, 7);
        EXPECT_EQ(row.thin, rep.GetGraphicAttributes(row.type, 1, 2).IsThin());
    }
    // A code-visu value of the representation is looked up in place of the element's.
    Kyr2DAnnotationRep member(KyrModelIdentificator(), 7, Kyr2DAnnotationRep::LegacyElement);
    member.SetCodeVisuValue(4);
    Draw(2, 0.29f, 5, 5, 7);
    EXPECT_TRUE(member.GetGraphicAttributes(2, 1, 2).IsThin());

    // Later changes of the model's thicknesses, or no model at all, leave the threshold as computed.
    KyrLgcDrawState::Get().thicknesses[model->GetMnum()] = {0.05, 0.6, 0.7, 0.8, 0.9, 1.0};
    Draw(2, 0.4f, 1, 4, 7);
    EXPECT_FALSE(rep.GetGraphicAttributes(2, 1, 2).IsThin());
    KyrvaModel::SetCurrent(nullptr);
    Draw(2, 0.29f, 1, 4, 7);
    EXPECT_TRUE(rep.GetGraphicAttributes(2, 1, 2).IsThin());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LegacyElementContextTest, LegacyColourNumbersGiveTheirColourWithoutColourTable) {
    struct Row {
        int number;
        uint32_t color;
    };
    const Row rows[] = {
        {0, 0x000000FFu},
        {-1, 0xFFFFFFFFu},
        {1, Palette(256)},
        {5, Palette(5)},
        {200, Palette(200)},
        // A number the palette does not know: 255, 250, 255.
        {300, 0xFFFAFFFFu},
        {-7, 0xFFFAFFFFu},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        Draw(2, 1.0f, row.number, 1, 7);
        KyrGraphicAttributeSet set = rep.GetGraphicAttributes(2, 1, 2);
        EXPECT_EQ(row.color, set.GetColor());
        EXPECT_EQ(0xFFu, set.GetColorMode());
    }
}

// With a colour table, numbers 2 to 127 take the table's colour and every other number, 1 among them, is black;
// a number the table holds no colour for is black too. The same numbers without a table keep the palette rule.
TEST_F(LegacyElementContextTest, LegacyColourNumbersWithAndWithoutColourTable) {
    TestDrawing drawing;
    // A current model, so that the thin-line threshold is there and nothing but the colours can report.
    KyrvaModel::SetCurrent(drawing.LegacyModel());
    ASSERT_EQ(S_OK, KyrDrwColorTableStandIn::Attach());
    KyrISpecObject_var table = drawing.MakeFeature("DrwColorTable", nullptr, false);
    ASSERT_TRUE(table);
    KyrDrwColorTableContents& colors = KyrDrwColorTableStandIn::Of(table.get());
    colors.colors[2] = {10, 20, 30};
    colors.colors[64] = {200, 100, 50};
    colors.colors[127] = {1, 2, 254};
    // Numbers outside 2..127 the table would answer if asked: none of them may show.
    colors.colors[1] = {9, 9, 9};
    colors.colors[128] = {9, 9, 9};
    const int refused = 90;

    Kyr2DAnnotationRep tabled(KyrModelIdentificator(), 7, Kyr2DAnnotationRep::LegacyElement);
    tabled.SetColorTable(table.get());
    const uint32_t black = 0x000000FFu;
    struct Row {
        int number;
        uint32_t withTable;
        uint32_t withoutTable;
    };
    const Row rows[] = {
        {-1, black, 0xFFFFFFFFu},
        {0, black, black},
        {1, black, Palette(256)},
        {2, 0x0A141EFFu, Palette(2)},
        {64, 0xC86432FFu, Palette(64)},
        {127, 0x0102FEFFu, Palette(127)},
        {128, black, Palette(128)},
        {256, black, Palette(256)},
        {refused, black, Palette(refused)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        Draw(2, 1.0f, row.number, 1, 7);
        KyrGraphicAttributeSet withTable = tabled.GetGraphicAttributes(2, 1, 2);
        EXPECT_EQ(row.withTable, withTable.GetColor());
        EXPECT_EQ(0xFFu, withTable.GetColorMode());
        KyrGraphicAttributeSet withoutTable = rep.GetGraphicAttributes(2, 1, 2);
        EXPECT_EQ(row.withoutTable, withoutTable.GetColor());
        EXPECT_EQ(0xFFu, withoutTable.GetColorMode());
    }
    EXPECT_TRUE(Checks().empty());
}
