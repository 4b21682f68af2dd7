// The text-primitive pass on a datum target drawn with a diameter: the standard's diameter sign replaces the
// legacy one when the standard's annotation data answers S_OK or S_FALSE; the legacy-element context keeps it.
#include <gtest/gtest.h>

#include <vector>

#include "Kyr2DAnnotationGPBuilderAdapteur.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrDictionary.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrGraphicPrimitive.h"
#include "KyrDrwStandardAnnData.h"
#include "KyrLgcDrawing.h"
#include "TestAnnotations.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

namespace {
// Both fonts are passed as eight characters padded with blanks, so a font name given here keeps
// its trailing spaces.
KyrLgcDrawnText Text(const char* bytes, float x, float y, const char* font = "SSS1    ") {
    KyrLgcDrawnText text;
    text.bytes = bytes;
    text.font = font;
    text.position[0] = x;
    text.position[1] = y;
    text.height = 1.0f;
    return text;
}
}  // namespace

class BuilderDatumTargetTest : public VelmoraTest {
protected:
    // The datum target gets its diameter and the three texts are drawn before a builder exists,
    // because the builder made later reads both. The middle text, in a font of its own, is the one
    // the tests expect to be replaced.
    void SetUp() override {
        VelmoraTest::SetUp();
        target = annotations.Make("DftDatumTarget", TestAnnotations::kAnnotation | KyrStandInDatumTarget);
        ASSERT_NE(nullptr, target.get());
        TestAnnotations::Of(target.get()).diameter = 1;
        KyrLgcDrawing drawing;
        drawing.texts = {Text("A", 0, 0.5f), Text("\xF5", 10, 0.5f, "QMFT    "), Text("B", 0, -4.5f)};
        KyrLgcDrawState::Get().Draw(drawing);
    }
    void TearDown() override {
        // The builder goes before the rep it was built on. A test that released both itself has
        // set them to null, so nothing is freed twice here.
        delete builder;
        if (rep) rep->Destroy();
        VelmoraTest::TearDown();
    }
    // The texts of the primitives the text passes draw, with a standard and in that context.
    std::vector<KyrUnicodeString> Drawn(bool withData, Kyr2DAnnotationRep::VisuContext context) {
        standard.ApplyTo(drawing);
        // Without annotation data the drawing's standard does not answer them at all.
        if (!withData) KyrDrwStandardAnnData::SetAnswered(KyrAdopt(drawing.drawing->GetStandard()).get(), false);
        // The rep and the builder are kept in the fixture and overwritten here, so a test calling
        // this twice must release the first pair in between.
        rep = new Kyr2DAnnotationRep(KyrModelIdentificator(), 0, context);
        KyrBaseUnknown* annotation = target.get();
        builder = new Kyr2DAnnotationGPBuilderAdapteur(annotation, rep, 1.0f);
        // The text builder is made first, then the primitives are created from it.
        builder->_CreateTextBuilder();
        builder->_CreateTextGPs();
        std::vector<KyrUnicodeString> texts;
        // Primitives are numbered from 1 up to the count included. Those that are not geometric
        // text are skipped.
        for (int k = 1; k <= rep->GetGPCount(); ++k)
            if (auto* text = dynamic_cast<Kyr2DGeometricTextGP*>(rep->GetGP(k))) texts.push_back(text->GetText());
        return texts;
    }

    // The standard's annotation data and its diameter sign: a font and the sign's text.
    static KyrDrwStandardAnnDataScript& Script() { return KyrDrwStandardAnnData::Script("ISO"); }
    // This is a reference into the script, so assigning to it changes what the next Drawn call is
    // answered.
    static KyrDrwStandardDatum& Sign() { return Script().data[DiameterSymbolStruct]; }

    TestDrawing drawing;
    TestAnnotations annotations{drawing};
    TestStandard standard{"ISO"};
    KyrISpecObject_var target;
    Kyr2DAnnotationRep* rep = nullptr;
    Kyr2DAnnotationGPBuilderAdapteur* builder = nullptr;
};

TEST_F(BuilderDatumTargetTest, TheStandardsSignReplacesTheLegacyOneForBothSuccesses) {
    for (HRESULT status : {S_OK, S_FALSE}) {
        Sign() = {"SSS2.font", "DIA", status};
        // Emptied in each pass, so that the single question expected below belongs to this status
        // alone.
        Script().asked.clear();
        EXPECT_EQ((std::vector<KyrUnicodeString>{"A", "DIA", "B"}), Drawn(true, Kyr2DAnnotationRep::Drawing));
        EXPECT_EQ(std::vector<int>{DiameterSymbolStruct}, Script().asked);
        delete builder;
        builder = nullptr;
        rep->Destroy();
        rep = nullptr;
    }
}

TEST_F(BuilderDatumTargetTest, AFailingAnswerOrTheLegacyContextKeepsTheLegacySign) {
    KyrUnicodeString legacySign;
    // One UTF-16 unit without a terminator, hence the explicit length of 1 in the call below.
    const char16_t sign[] = {0x2300};
    legacySign.BuildFromUCS2(sign, 1);
    // The entry still carries a usable text, so only the failing status can make the builder keep
    // the legacy sign.
    Sign() = {"SSS2.font", "DIA", E_FAIL};
    EXPECT_EQ((std::vector<KyrUnicodeString>{"A", legacySign, "B"}), Drawn(true, Kyr2DAnnotationRep::Drawing));
    delete builder;
    builder = nullptr;
    rep->Destroy();
    rep = nullptr;
    // The answer is a success again, which leaves the context as the only reason for not using it.
    Sign() = {"SSS2.font", "DIA", S_OK};
    Script().asked.clear();
    std::vector<KyrUnicodeString> drawn = Drawn(true, Kyr2DAnnotationRep::LegacyElement);
    ASSERT_EQ(3u, drawn.size());
    EXPECT_NE(KyrUnicodeString("DIA"), drawn[1]);
    // In this context the data is not even asked, rather than asked and ignored.
    EXPECT_TRUE(Script().asked.empty());
}

TEST_F(BuilderDatumTargetTest, WithoutAnnotationDataNoTextIsDrawn) {
    // The plain texts A and B disappear as well, not just the sign.
    EXPECT_TRUE(Drawn(false, Kyr2DAnnotationRep::Drawing).empty());
}
