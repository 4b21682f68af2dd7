// The graphic attributes of a legacy sub-element in a 2D annotation representation: packing of what the legacy
// drawing gives, an annotation that is not a feature, and the colours and widths a dimension gives each kind of
// sub-element, by its style version, with the visual priority of its visual-object type.
#include <gtest/gtest.h>

#include <vector>

#include "Kyr2DAnnotationRep.h"
#include "KyrAnnVersionServices.h"
#include "KyrDictionary.h"
#include "KyrDrwAnnotation.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwLineThicknessTable.h"
#include "KyrExtIVisProperties.h"
#include "KyrGetMMThickness.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwTextProperties.h"
#include "KyrLgcDrawing.h"
#include "contracts/TestDimensionFixture.h"

namespace {
// Draws one curve (type 2, index 1) with these attributes.
void DrawCurve(float width, int lineType, int flag1 = 0, int flag2 = 0, int colour = 1) {
    KyrLgcDrawing drawing;
    KyrLgcDrawnSub& curve = drawing.Add(2);
    curve.width = width;
    curve.lineType = lineType;
    curve.flag1 = flag1;
    curve.flag2 = flag2;
    curve.colour = colour;
    KyrLgcDrawState::Get().Draw(drawing);
}
}  // namespace

class AnnotationRepAttributesTest : public TestDimensionFixture {
  protected:
    void SetUp() override {
        TestDimensionFixture::SetUp();
        KyrDrwGetLineThicknessTable().Reset(nullptr, nullptr);
    }
};

TEST_F(AnnotationRepAttributesTest, WithoutAFeatureTheLegacyAttributesArePackedAndTheColourModeIsF5) {
    struct Row {
        float width;
        int lineType, flag1, flag2;
        unsigned thickness, packedLineType;
        bool firstMark, doNotDraw;
    };
    const Row rows[] = {
        {KyrGetMMThickness(5, 1), 2, 0, 0, 5, 2, false, false},
        {KyrGetMMThickness(55, 1), 63, 1, 0, 55, 63, true, false},
        // Beyond 55 and 63 the numbers are stored as 1.
        {KyrGetMMThickness(56, 1), 64, 0, 1, 1, 1, false, true},
        {KyrGetMMThickness(63, 1), 200, 1, 1, 1, 1, true, true},
    };
    Kyr2DAnnotationRep rep;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        DrawCurve(row.width, row.lineType, row.flag1, row.flag2, 5);
        KyrGraphicAttributeSet set = rep.GetGraphicAttributes(2, 1, 2);
        EXPECT_EQ(row.thickness, set.GetThickness());
        EXPECT_EQ(row.packedLineType, set.GetLineType());
        EXPECT_EQ(row.firstMark, set.GetFirstMark());
        EXPECT_EQ(row.doNotDraw, set.IsDoNotDraw());
        EXPECT_EQ(0xF5u, set.GetColorMode());
        EXPECT_EQ(0x000000FFu, set.GetColor());
        EXPECT_EQ(0u, set.GetFlags() & 1u);
        EXPECT_EQ(0, set.GetPriority());
    }
}

TEST_F(AnnotationRepAttributesTest, ADimensionGivesEachKindItsPartsColourAndWidth) {
    KyrIDrwDimDimensionLine_var line = asDimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extension = asDimension->GetExtensionLine();
    ASSERT_TRUE(line && extension);
    line->SetGraphicParameters(0x11223300, KyrGetMMThickness(5, 1));
    extension->SetGraphicParameters(0x44556600, KyrGetMMThickness(6, 1));
    line->SetSymbolsGraphicParameters(0x77000000, KyrGetMMThickness(7, 1), 0, KyrGetMMThickness(8, 1));
    KyrIDrwDimDressUp_var dressUp = asDimension->GetValue()->GetMainComponent()->GetText()->GetDressUp();
    ASSERT_TRUE(dressUp);
    dressUp->SetTextColor(0x00AA0000);
    KyrIDrwTextProperties_var textProperties(dimension.feature.get());
    ASSERT_TRUE(textProperties);

    Kyr2DAnnotationRep rep(KyrModelIdentificator(dimension.feature.get()), 1, Kyr2DAnnotationRep::Drawing);
    ASSERT_EQ(1, rep.GetFeatureFlag());
    struct Row {
        int kind, style;
        bool bold;
        uint32_t color;
        unsigned thickness;
        int visualType;
    };
    const unsigned drawn = 9;  // the legacy width below is entry 9
    const Row rows[] = {
        {2, 51402, false, 0x112233FFu, 5, 9},
        {202, 51402, false, 0x112233FFu, 5, 9},
        {31, 51402, false, 0x445566FFu, 6, 7},
        {3, 51402, false, 0x445566FFu, 6, 7},
        {41, 51402, false, 0x770000FFu, 7, 9},
        // A colour word of 0 is opaque black.
        {42, 51402, false, 0x000000FFu, 8, 9},
        {1, 51402, false, 0x00AA00FFu, 1, 8},
        {1, 51402, true, 0x00AA00FFu, 3, 8},
        // Bold below style 51400: a width of 0.7 mm, the table's entry 6.
        {1, 51300, true, 0x00AA00FFu, 6, 8},
        {1, 51300, false, 0x00AA00FFu, 1, 8},
        // Any other kind takes the value's colour from style 51800 on.
        {5, 51402, false, 0x000000FFu, drawn, 0},
        {5, 51800, false, 0x00AA00FFu, drawn, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.kind << " " << row.style << " " << row.bold);
        Dimension("DimStyle")->SetInt(row.style, DimensionStyleBlock.Version().SlotIndex);
        ASSERT_EQ(S_OK, textProperties->SetBold(row.bold));
        DrawCurve(KyrGetMMThickness(9, 1), 1);
        KyrGraphicAttributeSet set = rep.GetGraphicAttributes(2, 1, row.kind);
        EXPECT_EQ(row.color, set.GetColor());
        EXPECT_EQ(0xFFu, set.GetColorMode());
        EXPECT_EQ(row.thickness, set.GetThickness());
        EXPECT_EQ(row.visualType, set.GetPriority());
    }
}

namespace {
// The annotation-component behaviour of a drafting annotation that is not a dimension.
class TestAnnotationComponent : public KyrDrwAnnotation {};
void* CastToComponent(KyrBaseUnknown* object) {
    auto* typed = dynamic_cast<TestAnnotationComponent*>(object);
    return typed ? static_cast<KyrIDrwAnnotationComponent*>(typed) : nullptr;
}
void* CastToVisProperties(KyrBaseUnknown* object) {
    auto* typed = dynamic_cast<KyrExtIVisProperties*>(object);
    return typed ? static_cast<KyrIVisProperties*>(typed) : nullptr;
}
// Makes a late type an annotation component, with graphic properties when asked.
HRESULT AttachComponent(const char* lateType, bool properties) {
    HRESULT hr = KyrDictionary::AttachFake(
        lateType, KyrIDrwAnnotationComponent::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new TestAnnotationComponent); }, &CastToComponent);
    if (SUCCEEDED(hr) && properties)
        hr = KyrDictionary::AttachFake(
            lateType, KyrIVisProperties::ClassId(),
            [] { return static_cast<KyrBaseUnknown*>(new KyrExtIVisProperties); }, &CastToVisProperties);
    return hr;
}
}  // namespace

TEST_F(AnnotationRepAttributesTest, AnAnnotationComponentGivesItsBoldTextAndItsGraphicProperties) {
    ASSERT_EQ(S_OK, AttachComponent("DfDrwText", true));
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DfDrwText", KyrStandInTextProperties));
    KyrISpecObject_var text = drawing.MakeFeature("DfDrwText");
    ASSERT_TRUE(text);
    KyrIVisProperties_var properties(text.get());
    ASSERT_TRUE(properties);
    KyrVisPropertiesPrivateValues width, type;
    width.SetWidth(12, 0);
    type.SetLineType(4, 0);
    ASSERT_EQ(S_OK, properties->SetPropertiesAtt(width, 4, 0, 0, 0));
    ASSERT_EQ(S_OK, properties->SetPropertiesAtt(type, 3, 0, 0, 0));

    Kyr2DAnnotationRep rep(KyrModelIdentificator(text.get()), 1, Kyr2DAnnotationRep::Drawing);
    ASSERT_EQ(1, rep.GetFeatureFlag());
    struct Row {
        int version, elementType, kind;
        bool bold;
        unsigned thickness, lineType;
        int visualType;
    };
    const unsigned drawn = 9;  // the legacy width below is entry 9, its line type 2
    const Row rows[] = {
        // From 51304 on a value text is thickness 3 when bold, else 1; its line type stays the legacy one.
        {51304, 1, 1, true, 3, 2, 0},
        {51304, 1, 1, false, 1, 2, 0},
        // Below 51304 a bold text is 0.7 mm wide (entry 6); from 51300 on the graphic properties give the rest.
        {51300, 1, 1, true, 12, 4, 0},
        {51200, 1, 1, true, 6, 2, 0},
        {51200, 1, 1, false, drawn, 2, 0},
        // Extension lines are of visual type 7.
        {51402, 2, 31, false, 12, 4, 7},
        {51200, 2, 3, false, drawn, 2, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.version << " " << row.kind << " " << row.bold);
        ASSERT_EQ(S_OK, KyrDrwAnnotVersioningToolbox::SetVersionNumber(text.get(), row.version));
        ASSERT_EQ(S_OK, KyrIDrwTextProperties_var(text.get())->SetBold(row.bold));
        KyrLgcDrawing drawing;
        if (row.elementType == 1) {
            drawing.texts.push_back({});
            drawing.texts[0].width = KyrGetMMThickness(9, 1);
            drawing.texts[0].lineType = 2;
        } else {
            KyrLgcDrawnSub& curve = drawing.Add(row.elementType);
            curve.width = KyrGetMMThickness(9, 1);
            curve.lineType = 2;
        }
        KyrLgcDrawState::Get().Draw(drawing);
        KyrGraphicAttributeSet set = rep.GetGraphicAttributes(row.elementType, 1, row.kind);
        EXPECT_EQ(row.thickness, set.GetThickness());
        EXPECT_EQ(row.lineType, set.GetLineType());
        EXPECT_EQ(row.visualType, set.GetPriority());
    }
}

// An annotation component's colour is that of its graphic properties, with alpha 255 and colour mode 0xFF, for
// every kind of sub-element and at every version; without properties, or when they hold no colour, the set keeps
// the host default colour and mode.
TEST_F(AnnotationRepAttributesTest, AnAnnotationComponentGivesTheColourOfItsGraphicProperties) {
    ASSERT_EQ(S_OK, AttachComponent("DfDrwText", true));
    ASSERT_EQ(S_OK, AttachComponent("DfDrwBare", true));
    // A component without the interface answers nothing.
    ASSERT_EQ(S_OK, AttachComponent("DfDrwNone", false));
    KyrISpecObject_var coloured = drawing.MakeFeature("DfDrwText");
    KyrISpecObject_var bare = drawing.MakeFeature("DfDrwBare");
    KyrISpecObject_var none = drawing.MakeFeature("DfDrwNone");
    ASSERT_TRUE(coloured && bare && none);
    KyrIVisProperties_var properties(coloured.get());
    ASSERT_TRUE(properties);
    KyrVisPropertiesValues color;
    // The alpha given is not the one drawn.
    color.SetColor(0x12, 0x34, 0x56, 0x07);
    ASSERT_EQ(S_OK, properties->SetPropertiesAtt(color, 0, 0, 0, 0));

    const KyrGraphicAttributeSet untouched;
    struct Row {
        KyrBaseUnknown* annotation;
        int version, elementType, kind;
        uint32_t color;
        unsigned mode;
    };
    const Row rows[] = {
        {coloured.get(), 51200, 1, 1, 0x123456FFu, 0xFFu},
        {coloured.get(), 51200, 2, 2, 0x123456FFu, 0xFFu},
        {coloured.get(), 51300, 2, 31, 0x123456FFu, 0xFFu},
        {coloured.get(), 51402, 3, 4, 0x123456FFu, 0xFFu},
        {coloured.get(), 51402, 1, 1, 0x123456FFu, 0xFFu},
        // Properties without a colour, and no properties at all: the set's own colour and mode stay.
        {bare.get(), 51402, 2, 2, untouched.GetColor(), untouched.GetColorMode()},
        {none.get(), 51402, 2, 2, untouched.GetColor(), untouched.GetColorMode()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.version << " " << row.elementType << " " << row.kind);
        ASSERT_EQ(S_OK, KyrDrwAnnotVersioningToolbox::SetVersionNumber(row.annotation, row.version));
        Kyr2DAnnotationRep rep(KyrModelIdentificator(row.annotation), 1, Kyr2DAnnotationRep::Drawing);
        ASSERT_EQ(1, rep.GetFeatureFlag());
        KyrLgcDrawing legacy;
        if (row.elementType == 1) {
            legacy.texts.push_back({});
            legacy.texts[0].colour = 5;
        } else {
            legacy.Add(row.elementType).colour = 5;
        }
        KyrLgcDrawState::Get().Draw(legacy);
        KyrGraphicAttributeSet set = rep.GetGraphicAttributes(row.elementType, 1, row.kind);
        EXPECT_EQ(row.color, set.GetColor());
        EXPECT_EQ(row.mode, set.GetColorMode());
    }
}
