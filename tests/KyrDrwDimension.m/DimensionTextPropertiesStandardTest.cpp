// The text properties of a dimension that ask its drafting standard (frame names, symbols) and the font list
// (font name, italic).
#include <map>
#include <string>

#include "KyrAnnModelToolbox.h"
#include "KyrDictionary.h"
#include "KyrDrwFontList.h"
#include "KyrDrwStandardAnnData.h"
#include "KyrIDrwStandard.h"
#include "KyrIDftAnnDataFromStd.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimFrame.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwTextProperties.h"
#include "DimensionTextPropertiesFixture.h"

namespace {
constexpr HRESULT kMixed = 0x00040202;
constexpr HRESULT kListed = 0x00040201;

// The dimension answers the standard of its drawing.
class TestDimensionWithStandard : public KyrIDftElementWithStandard {
public:
    HRESULT GetStandard(KyrIDftStandard** standard) override {
        if (!standard) return E_INVALIDARG;
        KyrBaseUnknown_var feature = KyrAnnModelToolbox::GetStandard(GetImpl());
        KyrIDftStandard_var typed(feature.get());
        *standard = typed.Detach();
        return S_OK;
    }
};
}  // namespace

class DimensionTextPropertiesStandard : public DimensionTextProperties {
protected:
    KyrBaseUnknown_var Standard() const { return KyrAnnModelToolbox::GetStandard(dimension.feature.get()); }
    // The standard's annotation data names three frame types and three symbols; the dimension answers its
    // drawing's standard.
    void GiveStandardData() const {
        KyrIDrwStandard_var standard(Standard().get());
        ASSERT_TRUE(standard);
        KyrUnicodeString name;
        standard->GetName(name);
        KyrDrwStandardAnnDataScript& script = KyrDrwStandardAnnData::Script(name.ConvertToChar());
        script.frames = {{"Fixed_Hexagon", 56}, {"Fixed_Circle", 54}, {"Box", 3}};
        script.symbols = {"Diameter", "Square", "Depth"};
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "DrwDimension", IID_KyrIDftElementWithStandard,
                            [] { return static_cast<KyrBaseUnknown*>(new TestDimensionWithStandard); },
                            &KyrCastTo<KyrIDftElementWithStandard, TestDimensionWithStandard>));
    }
};

TEST_F(DimensionTextPropertiesStandard, FrameNamesComeFromTheStandard) {
    KyrListValKyrUnicodeString names;
    names.Append("stale");
    // A standard that gives no annotation data: a failed check, nothing listed.
    KyrDrwStandardAnnData::SetAnswered(Standard().get(), false);
    EXPECT_EQ(E_UNEXPECTED, properties->GetOrderedSupportedFrameNames(names));
    EXPECT_EQ(0, names.Size());
    EXPECT_EQ(1u, Checks().size());
    KyrDrwStandardAnnData::SetAnswered(Standard().get(), true);

    ASSERT_NO_FATAL_FAILURE(GiveStandardData());
    EXPECT_EQ(kListed, properties->GetOrderedSupportedFrameNames(names));
    // The five variable frames, then 52, 56, 54, 55 when the standard names them.
    const char* expected[] = {"NoFrame",         "Variable_Rectangle", "Variable_Circle", "Variable_RightFlag",
                              "Variable_Oblong", "Fixed_Hexagon",      "Fixed_Circle"};
    ASSERT_EQ(7, names.Size());
    for (int i = 0; i < 7; ++i) EXPECT_EQ(KyrUnicodeString(expected[i]), names[i + 1]);

    KyrIDrwDimFrame_var frame = main->GetFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(S_OK, properties->SetFrameName("Fixed_Circle"));
    EXPECT_EQ(2, frame->GetFrameDescription1());
    KyrUnicodeString name;
    EXPECT_EQ(S_OK, properties->GetFrameName(name));
    EXPECT_EQ(KyrUnicodeString("Fixed_Circle"), name);
    // A name the standard maps to 255: refused, the frame stays.
    EXPECT_EQ(E_INVALIDARG, properties->SetFrameName("Cloud"));
    EXPECT_EQ(2, frame->GetFrameDescription1());
}

TEST_F(DimensionTextPropertiesStandard, SymbolsAreTheMainValuesFirstTextWhenTheStandardKnowsThem) {
    KyrListValKyrUnicodeString symbols;
    EXPECT_EQ(E_UNEXPECTED, properties->GetSupportedSymbols(symbols));
    ASSERT_NO_FATAL_FAILURE(GiveStandardData());
    EXPECT_EQ(kListed, properties->GetSupportedSymbols(symbols));
    EXPECT_EQ(3, symbols.Size());

    KyrUnicodeString symbol;
    EXPECT_EQ(S_OK, properties->GetSymbol(symbol));
    EXPECT_EQ(KyrUnicodeString("NoSymbol"), symbol);
    EXPECT_EQ(E_FAIL, properties->SetSymbol("Triangle"));
    EXPECT_EQ(S_OK, properties->SetSymbol("Square"));
    KyrUnicodeString stored;
    texts->GetPSText(stored, 1);
    EXPECT_EQ(KyrUnicodeString("Square"), stored);
    EXPECT_EQ(S_OK, properties->GetSymbol(symbol));
    EXPECT_EQ(KyrUnicodeString("Square"), symbol);
    EXPECT_EQ(S_OK, properties->SetSymbol("NoSymbol"));
    texts->GetPSText(stored, 1);
    EXPECT_EQ(KyrUnicodeString(), stored);

    // An unsupported text at position 1 reads as no symbol and "NoSymbol" leaves it alone.
    texts->SetPSText("free text", 1);
    EXPECT_EQ(S_OK, properties->GetSymbol(symbol));
    EXPECT_EQ(KyrUnicodeString("NoSymbol"), symbol);
    EXPECT_EQ(S_OK, properties->SetSymbol("NoSymbol"));
    texts->GetPSText(stored, 1);
    EXPECT_EQ(KyrUnicodeString("free text"), stored);
}

TEST_F(DimensionTextPropertiesStandard, FontNamesAreComparedByTheirShortName) {
    ASSERT_NO_FATAL_FAILURE(AddDualValue());
    // A font of no family is answered as it stands and differs from a dual font of another name.
    main->SetFontName("Unknown Sans");
    dual->SetFontName("Serina");
    KyrUnicodeString name;
    EXPECT_EQ(kMixed, properties->GetFontName(name));
    EXPECT_EQ(KyrUnicodeString("Unknown Sans"), name);
    // Two fonts of one family are not mixed.
    EXPECT_EQ(S_OK, properties->SetFontName("Helio Bold Italic"));
    EXPECT_EQ(S_OK, properties->GetFontName(name));
    EXPECT_EQ(KyrUnicodeString("Helio"), name);
    KyrBoolean italic = 0;
    EXPECT_EQ(S_OK, properties->GetItalic(italic));
    EXPECT_EQ(1, italic);
    // Without the font list neither is answered.
    KyrDrwFontList::SetAvailable(false);
    EXPECT_EQ(E_FAIL, properties->GetFontName(name));
    EXPECT_EQ(E_FAIL, properties->GetItalic(italic));
}
