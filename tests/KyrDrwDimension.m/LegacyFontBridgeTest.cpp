// The fonts of a dimension as its legacy element names them and as its value texts and the drafting standard
// name them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DistanceDimension.h"
#include "KyrDictionary.h"
#include "KyrDrwFontBridgeZeoLgc.h"
#include "KyrDrwStandardAnnData.h"
#include "KyrIDrwMappingTable.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrRegistration.h"
#include "LegacyBridgeFixture.h"
#include "TestStandard.h"

namespace {
// The font names of legacy font identifiers: "Font" and the number.
class NamingMappingTable : public KyrIDrwMappingTable {
public:
    // Apart from the name lookup by number, these overrides return fixed neutral answers (zero,
    // null, empty or E_NOTIMPL), so a "Font" name with a number in a result can only come from
    // GetDisplayFontName.
    int BuildFontIndexList(KyrListValKyrUnicodeString&, KyrUnicodeString&) override { return 0; }
    HRESULT AddMapping(KyrUnicodeString, KyrUnicodeString, int, int, bool, bool) override { return E_NOTIMPL; }
    int GetLgcDescriptionNumber(KyrUnicodeString&, int, int, double, double, bool) override { return 1; }
    HRESULT ClearDisplayFontName(KyrUnicodeString) override { return E_NOTIMPL; }
    KyrISpecAttribute* GetLgcFontNames() override { return nullptr; }
    HRESULT GetDisplayFontNames(KyrListValKyrUnicodeString&) override { return E_NOTIMPL; }
    // The number is kept in the name, so an expected list shows which identifier was looked up and
    // in which order: 7 gives "Font7".
    KyrUnicodeString GetDisplayFontName(int number) override { return "Font" + std::to_string(number); }
    KyrUnicodeString GetDisplayFontNameOfLgcFont(const char*) override { return ""; }
    int GetFontIndex(int) override { return 0; }
    int GetDescriptionNumberOfLgcFont(const char*) override { return 0; }
    HRESULT IsAvailable() override { return S_OK; }
    HRESULT Synchronize(bool) override { return S_OK; }
    bool IsLimitLifted() override { return false; }
    void LiftLimit() override {}
};

// Both directions are tested on one dimension: the fonts recorded in its legacy element and those
// its current value texts use. The replaced mapping table and the scripted standard make every
// expected name predictable.
class LegacyFontBridge : public LegacyBridgeFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LegacyBridgeFixture::SetUp());
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "LgcAnndCont", IID_KyrIDrwMappingTable,
                            [] { return static_cast<KyrBaseUnknown*>(new NamingMappingTable); },
                            &KyrCastTo<KyrIDrwMappingTable, NamingMappingTable>, true));
        // The standard's font data: "<THREADPREFIX>" and "<SYM>" map to the symbol font, "Known" to "Mapped".
        KyrDrwStandardAnnDataScript& script = KyrDrwStandardAnnData::Script("ISO");
        // "Unknown" is deliberately given no entry here, which is what makes its lookup fail in
        // the value text cases.
        script.fonts["<THREADPREFIX>"] = {"", "", 0x40201};
        script.fonts["<SYM>"] = {"", "", 0x40201};
        script.fonts["Known"] = {"Mapped", "", S_OK};
        // The standard is applied once its font entries are in the script.
        TestStandard("ISO").ApplyTo(drawing);
        feature = dimension.feature;
    }
    void TearDown() override {
        // The extra handle on the dimension is released before the base fixture takes down the
        // drawing.
        feature = nullptr;
        LegacyBridgeFixture::TearDown();
    }
    static std::vector<std::string> Names(const KyrListValKyrUnicodeString& fonts) {
        std::vector<std::string> names;
        // The list counts from 1, so the loop runs up to and including Size().
        for (int i = 1; i <= fonts.Size(); ++i) names.push_back(fonts[i].str());
        return names;
    }
    // A fatal assertion in a helper ends only the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void SetPrefix(const KyrIDrwDimValueComponent_var& component, const char* prefix, const char* font) const {
        ASSERT_EQ(S_OK, component->GetText()->SetPSText(prefix, 1));
        component->GetDressUp()->SetFontName(font);
    }

    KyrISpecObject_var feature;
    KyrListValKyrUnicodeString fonts_;
};

TEST_F(LegacyFontBridge, LegacyNamesComeInTheReverseOrderOfTheIdentifiers) {
    KyrISpecObject_var constraint = MakeDistanceDimension(drawing, dimension, model.get(), object.get());
    // The build creates the legacy element; Record() has nothing to return before it.
    ASSERT_EQ(0, model->Build(10));
    KyrLgcElement* record = Record();
    ASSERT_NE(nullptr, record);
    // One value with font 3 and one text with font 7 are written straight into the record. The
    // text's identifier is expected first, hence "Font7" before "Font3".
    record->ints["LNBVAL"] = {1};
    record->ints["LFOGRA"] = {3};
    record->ints["LNBTXT"] = {1};
    record->ints["LDSCAR"] = {7};
    KyrListValKyrUnicodeString fonts;
    // The leftover entry proves that the call empties the list it is given instead of appending to
    // it.
    fonts.Append("stale");
    EXPECT_EQ(S_OK, KyrDrwFontBridgeZeoLgc::GetLgcFontsFromDimension(feature, fonts));
    EXPECT_EQ((std::vector<std::string>{"Font7", "Font3"}), Names(fonts));
}

TEST_F(LegacyFontBridge, WithoutLegacyElementTheListIsEmptyAndTheAnswerUnexpected) {
    KyrListValKyrUnicodeString fonts;
    // No build has run here, so the dimension has no element. The list must still be emptied, and
    // the failure is also logged as a check.
    fonts.Append("stale");
    EXPECT_EQ(E_UNEXPECTED, KyrDrwFontBridgeZeoLgc::GetLgcFontsFromDimension(feature, fonts));
    EXPECT_EQ(0, fonts.Size());
    EXPECT_FALSE(Checks().empty());
    EXPECT_EQ(E_UNEXPECTED, KyrDrwFontBridgeZeoLgc::GetLgcFontsFromDimension(KyrISpecObject_var(), fonts));
}

TEST_F(LegacyFontBridge, CurrentFontsOfTheValueTextsEachOnce) {
    struct Case {
        const char* prefix;
        std::vector<std::string> fonts;
        HRESULT answer;
    };
    // Within a case the prefix's font precedes the component's own font. An empty prefix still
    // lists "Own.pfb", but the answer is S_FALSE instead of S_OK.
    const Case cases[] = {
        {"Known", {"Mapped", "Own.pfb"}, S_OK},      // a font the standard maps
        {"<SYM>", {"Font9", "Own.pfb"}, S_OK},       // the symbol font: the name of legacy font 9
        {"<THREADPREFIX>", {"Own.pfb"}, S_OK},       // never a legacy font
        {"Unknown", {"Own.pfb"}, S_OK},              // a failing lookup appends nothing
        {"", {"Own.pfb"}, S_FALSE},                  // no font name: only the font properties
    };
    KyrIDrwDimValueComponent_var main = object->GetValue()->GetMainComponent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        ASSERT_NO_FATAL_FAILURE(SetPrefix(main, c.prefix, "Own.pfb"));
        // A new list for each case keeps names found for one prefix out of the next comparison.
        KyrListValKyrUnicodeString fonts;
        EXPECT_EQ(c.answer, KyrDrwFontBridgeZeoLgc::GetZeoFontsFromDimension(feature, fonts));
        EXPECT_EQ(c.fonts, Names(fonts));
    }
    // A null dimension gives E_INVALIDARG here, whereas the legacy direction answers E_UNEXPECTED.
    EXPECT_EQ(E_INVALIDARG, KyrDrwFontBridgeZeoLgc::GetZeoFontsFromDimension(KyrISpecObject_var(), fonts_));
}

TEST_F(LegacyFontBridge, MainAndDualTextsOfOneFontListItOnce) {
    // The dual value has to be shown first, since the test needs both its component and a nonzero
    // display setting.
    object->ShowDualValue();
    KyrIDrwDimValueComponent_var main = object->GetValue()->GetMainComponent();
    KyrIDrwDimValueComponent_var dual = object->GetValue()->GetDualComponent();
    ASSERT_TRUE(dual);
    ASSERT_NE(0, object->GetValue()->GetDualValueDisplay());
    ASSERT_NO_FATAL_FAILURE(SetPrefix(main, "Known", "Own.pfb"));
    ASSERT_NO_FATAL_FAILURE(SetPrefix(dual, "Known", "Own.pfb"));
    KyrListValKyrUnicodeString fonts;
    EXPECT_EQ(S_OK, KyrDrwFontBridgeZeoLgc::GetZeoFontsFromDimension(feature, fonts));
    EXPECT_EQ((std::vector<std::string>{"Mapped", "Own.pfb"}), Names(fonts));
    // Only the dual text changes, so the main value's two names stay in front and the dual's
    // "Font9" and "Dual.pfb" follow. The list still holds the first call's names, yet each appears
    // once.
    ASSERT_NO_FATAL_FAILURE(SetPrefix(dual, "<SYM>", "Dual.pfb"));
    EXPECT_EQ(S_OK, KyrDrwFontBridgeZeoLgc::GetZeoFontsFromDimension(feature, fonts));
    EXPECT_EQ((std::vector<std::string>{"Mapped", "Own.pfb", "Font9", "Dual.pfb"}), Names(fonts));
}
}  // namespace
