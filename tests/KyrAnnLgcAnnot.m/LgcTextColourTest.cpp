// The colour of legacy texts, frames and text breaks drawn in a drawing: every primitive of their representation
// carries the colour of their graphic properties, opaque, whatever their version.
#include <gtest/gtest.h>

#include "Kyr2DAnnotationRep.h"
#include "KyrAnnVersionServices.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIVisProperties.h"
#include "KyrLgcDrawing.h"
#include "DrawnLgcTextFixture.h"
#include "LgcAnnotationBuilder.h"

class LgcTextColour : public DrawnLgcTextFixture {};

TEST_F(LgcTextColour, EveryPrimitiveCarriesTheColourOfTheGraphicProperties) {
    struct Row {
        const char* lateType;
        int version;
    };
    const Row rows[] = {{"DrwSimpleText", 51200}, {"DrwSimpleText", 51300}, {"DrwGDT", 51200},
                        {"DrwGDT", 51402},        {"DrwTextBroken", 51200}, {"DrwTextBroken", 51300}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.lateType << " " << row.version);
        LgcAnnotationBuilder annotation(drawing, row.lateType, "Annotation");
        KyrLgcElement& element = annotation.LinkLegacyText();
        // The legacy text draws a frame line and its text, in legacy colour 5.
        KyrLgcDrawing& script = KyrLgcDrawState::Get().Script(element.number);
        KyrLgcDrawnSub& frame = script.Add(2);
        frame.components.push_back({1, {0, 0, 10, 0}});
        frame.colour = 5;
        script.texts.push_back({});
        script.texts[0].bytes = "AB";
        script.texts[0].colour = 5;
        ASSERT_EQ(S_OK, KyrDrwAnnotVersioningToolbox::SetVersionNumber(annotation.feature.get(), row.version));
        KyrIVisProperties_var properties(annotation.feature.get());
        ASSERT_TRUE(properties);
        KyrVisPropertiesValues color;
        color.SetColor(0x20, 0x80, 0xC0, 0x10);
        ASSERT_EQ(S_OK, properties->SetPropertiesAtt(color, 0, 3, 0, 0));

        KyrI2DGeoVisu_var visu(annotation.feature.get());
        ASSERT_TRUE(visu);
        KyrRep* rep = visu->BuildRep();
        ASSERT_NE(nullptr, rep);
        ASSERT_TRUE(rep->IsAKindOf("Kyr2DAnnotationRep"));
        auto* drawn = static_cast<Kyr2DAnnotationRep*>(rep);
        ASSERT_GT(drawn->GetGPCount(), 0);
        int coloured = 0;
        for (int position = 1; position <= drawn->GetGPCount(); ++position) {
            // The blanking patch behind the text keeps the background's colour.
            if (drawn->GetGP(position)->IsAKindOf("Kyr2DPolygonGP")) continue;
            ++coloured;
            KyrGraphicAttributeSet set;
            drawn->GetAttribut(position, set);
            EXPECT_EQ(0x2080C0FFu, set.GetColor()) << position;
            EXPECT_EQ(0xFFu, set.GetColorMode()) << position;
        }
        // The frame line and the text.
        EXPECT_EQ(2, coloured);
        rep->Destroy();
    }
}
