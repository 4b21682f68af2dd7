// Legacy text styles: font names through the drafting font list, stored or derived bold and italic flags, the
// packed colour read unsigned, the character parameters, the refusals; and a sub-text's style with its fallback.
#include <functional>

#include "KyrDrwFontList.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwSubText.h"
#include "KyrIDrwTextStyle.h"
#include "KyrKeySetDraftCatalog.h"
#include "LgcTextFixture.h"

namespace {
// Checks KyrIDrwTextStyle against the attributes stored on a style feature. Getters may derive
// their answer from the drafting font list, so the tests also read the raw name and flags through
// a second interface on the same feature. The list can split a full font name into a short name
// and bold and italic flags, and join them again. Where several styles are needed, a test makes
// further features, so that flags left by one case do not reach the next.
const char* const kSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwTextStyle";
}

// The three members are views of one feature: feature takes the attributes a test sets, style is
// the interface under test, and access reads what is really stored.
class LgcTextStyle : public LgcTextFixture {
protected:
    void SetUp() override {
        feature = Feature("DrwTextStyle", "Style");
        // A style of the catalogue has its font name, valued or not.
        Defined(feature, "DrwTextStylePoliceName", KyrSpecKindString);
        access = feature.get();
        style = feature.get();
        ASSERT_TRUE(style);
    }
    // Reads the attribute itself. GetFontName may answer differently: with "Helio" stored and the
    // bold flag set it gives "Helio Bold".
    KyrUnicodeString StoredName() {
        return access->GetString(KyrKeySetDraftCatalog::GetKeyDrwTextStylePoliceName());
    }
    // The stored flag: -1 when the style has none.
    int StoredFlag(const char* name) {
        // GetAttrKey hands over its key, so it is adopted here to be released. A null key means
        // the attribute does not exist, which -1 keeps apart from a stored 0.
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
        return key ? access->GetOctet(key) : -1;
    }
    KyrISpecObject_var feature;
    KyrISpecAttrAccess_var access;
    KyrIDrwTextStyle_var style;
};

TEST_F(LgcTextStyle, TheColourIsReadUnsignedFromTheThreeHighBytes) {
    struct Case {
        unsigned packed;
        int red, green, blue;
    };
    // 0x11223344 gives 0x11, 0x22 and 0x33, that is 17, 34 and 51, and the low byte 0x44 is in
    // none of them. The values from 0xFF000000 up are negative as int, so a signed shift without a
    // mask would give red as -1 instead of 255.
    const Case cases[] = {
        {0x11223344u, 17, 34, 51}, {0xFF000000u, 255, 0, 0}, {0x00FF00FFu, 0, 255, 0},
        {0x0000FF00u, 0, 0, 255},  {0xFFFFFFFFu, 255, 255, 255}, {0u, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed);
        SetInteger(feature, "DrwTextStyleColor", static_cast<int>(c.packed));
        // No component can be -1, so an output left unset fails the comparison.
        int red = -1, green = -1, blue = -1;
        style->GetColor(red, green, blue);
        EXPECT_EQ(c.red, red);
        EXPECT_EQ(c.green, green);
        EXPECT_EQ(c.blue, blue);
        // The overload without arguments returns the packed value whole, low byte included.
        EXPECT_EQ(static_cast<int>(c.packed), style->GetColor());
    }
}

TEST_F(LgcTextStyle, TheCharacterParametersAreTheStoredOnes) {
    SetDouble(feature, "DrwTextStyleCharHeight", 3.5);
    SetDouble(feature, "DrwTextStyleCharWidth", 2.5);
    SetInteger(feature, "DrwTextStyleCharFixedRatioMode", 1);
    SetDouble(feature, "DrwTextStyleCharSlant", 15.0);
    SetDouble(feature, "DrwTextStyleCharSpacing", 0.5);
    double height = 0, width = 0, slant = 0, spacing = 0;
    int ratio = 0;
    style->GetCharacterParameters(height, width, ratio, slant, spacing);
    EXPECT_EQ(3.5, height);
    EXPECT_EQ(2.5, width);
    EXPECT_EQ(1, ratio);
    EXPECT_EQ(15.0, slant);
    EXPECT_EQ(0.5, spacing);
    // GetPoliceParameters leaves both arguments as they were. The values set beforehand show that
    // neither is overwritten, not even with an empty name or a zero size.
    KyrUnicodeString name("kept");
    double size = 7.0;
    style->GetPoliceParameters(name, size);
    EXPECT_EQ("kept", name.str());
    EXPECT_EQ(7.0, size);
}

TEST_F(LgcTextStyle, TheFontNameIsTheFullNameOfTheStoredFontInTheStyleOfTheFlags) {
    // The first three fields are what gets stored, the last three what the style must answer. Name
    // and flags can disagree: Serina with the italic flag keeps its plain name, as its family has
    // no such font, yet IsItalic is true. Mystery is likewise bold by its flag while its name
    // stays unchanged.
    struct Case {
        const char* stored;
        int bold, italic;  // -1: no stored flag
        const char* name;
        bool isBold, isItalic;
    };
    const Case cases[] = {
        {"Helio", 1, 0, "Helio Bold", true, false},
        {"Helio", 1, 1, "Helio Bold Italic", true, true},
        {"Helio", -1, -1, "Helio", false, false},
        // Without flags the font's own style decides.
        {"Helio Bold Italic", -1, -1, "Helio Bold Italic", true, true},
        {"Serina", 0, 1, "Serina", false, true},  // the family has no italic
        {"Mystery", 1, -1, "Mystery", true, false},
        {"SSS1.font", -1, -1, "SSS1.font", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new style for each row, since a flag stored for one row would otherwise still be there
        // for a row that needs it absent.
        KyrISpecObject_var other = Feature("DrwTextStyle", "Style");
        SetString(other, "DrwTextStylePoliceName", c.stored);
        // At -1 the attribute is not created at all, which differs from storing false: an absent
        // flag lets the font's own style decide, a stored 0 does not.
        if (c.bold >= 0) SetBoolean(other, "Bold", c.bold == 1);
        if (c.italic >= 0) SetBoolean(other, "Italic", c.italic == 1);
        KyrIDrwTextStyle_var s(other.get());
        EXPECT_EQ(c.name, s->GetFontName().str());
        EXPECT_EQ(c.isBold, s->IsBold());
        EXPECT_EQ(c.isItalic, s->IsItalic());
    }
}

TEST_F(LgcTextStyle, WithoutFontListTheStoredNameAndFlagsOnly) {
    SetString(feature, "DrwTextStylePoliceName", "Helio Bold");
    KyrDrwFontList::SetAvailable(false);
    EXPECT_EQ("Helio Bold", style->GetFontName().str());
    // The name ends in Bold, but without the list nothing derives a flag from it, and none is
    // stored. The stored italic flag set next is still honoured.
    EXPECT_FALSE(style->IsBold());
    SetBoolean(feature, "Italic", true);
    EXPECT_TRUE(style->IsItalic());
    style->SetFontName("Serina Bold");
    // Without the list SetFontName changes nothing: the old name stays, no flag is made and
    // nothing is reported.
    EXPECT_EQ("Helio Bold", StoredName().str());
    EXPECT_EQ(-1, StoredFlag("Bold"));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextStyle, SetFontNameOfAKnownFontStoresItsShortNameAndItsFlags) {
    style->SetFontName("Helio Bold Italic");
    // The full name is split into the family name and two flags; GetFontName below joins them
    // again with the help of the list.
    EXPECT_EQ("Helio", StoredName().str());
    EXPECT_EQ(1, StoredFlag("Bold"));
    EXPECT_EQ(1, StoredFlag("Italic"));
    // The flags are made as octet attributes.
    KyrISpecAttrKey_var bold = KyrAdopt(access->GetAttrKey("Bold"));
    EXPECT_EQ(8, access->GetType(bold));
    EXPECT_EQ("Helio Bold Italic", style->GetFontName().str());
    style->SetFontName("Helio Italic");
    // The bold flag already exists from the call before and has to be set back to 0. Left at 1, it
    // would turn the name into "Helio Bold Italic" again.
    EXPECT_EQ(0, StoredFlag("Bold"));
    EXPECT_EQ(1, StoredFlag("Italic"));
    EXPECT_EQ("Helio Italic", style->GetFontName().str());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextStyle, SetFontNameOfAnUnknownFontKeepsTheFlagsOfThePreviousFont) {
    SetString(feature, "DrwTextStylePoliceName", "Serina Bold");
    style->SetFontName("Unknown");
    EXPECT_EQ("Unknown", StoredName().str());
    // No flags were stored before the call. The list knows "Serina Bold", so its style is written
    // as flags, 1 and 0, before that name is lost; the unknown font therefore stays bold.
    EXPECT_EQ(1, StoredFlag("Bold"));
    EXPECT_EQ(0, StoredFlag("Italic"));
    EXPECT_TRUE(style->IsBold());
    // Neither name known: the name is stored and the flags are left alone.
    KyrISpecObject_var other = Feature("DrwTextStyle", "Other");
    SetString(other, "DrwTextStylePoliceName", "Old");
    KyrIDrwTextStyle_var s(other.get());
    s->SetFontName("New");
    KyrISpecAttrAccess_var otherAccess(other.get());
    EXPECT_EQ("New", otherAccess->GetString(KyrKeySetDraftCatalog::GetKeyDrwTextStylePoliceName()).str());
    // A null key shows that the flag was not created, not even with the value 0.
    EXPECT_FALSE(KyrAdopt(otherAccess->GetAttrKey("Bold")));
    EXPECT_FALSE(KyrAdopt(otherAccess->GetAttrKey("Italic")));
}

TEST_F(LgcTextStyle, TheRefusedChangesReportAndChangeNothing) {
    SetString(feature, "DrwTextStylePoliceName", "Helio");
    // The stored values differ from the arguments of the refused calls, and no bold or italic flag
    // exists, so a write by one of the setters would show as a changed value or a new attribute.
    SetInteger(feature, "DrwTextStyleColor", 0x11223300);
    SetDouble(feature, "DrwTextStyleCharHeight", 3.5);
    struct Refusal {
        const char* detail;
        std::function<void(KyrIDrwTextStyle*)> call;
    };
    const Refusal refusals[] = {
        {"SetPoliceParameters on DrwTextStyle is no more supported",
         [](auto* s) { s->SetPoliceParameters("Serina", 5.0); }},
        {"SetColor on DrwTextStyle is no more supported", [](auto* s) { s->SetColor(1, 2, 3); }},
        {"SetCharacterParameters on DrwTextStyle is no more supported",
         [](auto* s) { s->SetCharacterParameters(9, 9, 1, 9, 9); }},
        {"SetBold on DrwTextStyle is no more supported", [](auto* s) { s->SetBold(true); }},
        {"SetItalic on DrwTextStyle is no more supported", [](auto* s) { s->SetItalic(true); }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.detail);
        ClearChecks();
        r.call(style.get());
        ExpectRefused(r.detail, kSource);
        EXPECT_EQ("Helio", StoredName().str());
        EXPECT_EQ(0x11223300, style->GetColor());
        double height = 0, width = 0, slant = 0, spacing = 0;
        int ratio = 0;
        style->GetCharacterParameters(height, width, ratio, slant, spacing);
        EXPECT_EQ(3.5, height);
        EXPECT_EQ(-1, StoredFlag("Bold"));
        EXPECT_EQ(-1, StoredFlag("Italic"));
    }
}

// Three states of the sub-text's style attribute are told apart: valued gives the sub-text's own
// style, defined without value gives the annotation's, and absent gives null with no fallback.
TEST_F(LgcTextStyle, ASubTextHasItsOwnStyleOrTheAnnotationsWhenItsStyleIsUnvalued) {
    KyrISpecObject_var annotation = drawing.MakeFeature("DrwSimpleText", "Text");
    KyrISpecObject_var global = Feature("DrwTextStyle", "Global");
    SetComponent(annotation, "DrwAnnotationComponentTextStyle", global);
    KyrISpecObject_var own = AddSubText(annotation, "a");
    SetComponent(own, "TextStyle", feature);
    KyrISpecObject_var unvalued = AddSubText(annotation, "b");
    // Creates the attribute without a value. AddSubText alone does not make it, which is why the
    // third sub-text gets no style.
    Defined(unvalued, "TextStyle", KyrSpecKindComponent);
    KyrISpecObject_var none = AddSubText(annotation, "c");
    EXPECT_EQ(feature->GetImpl(), KyrIDrwSubText_var(own.get())->GetTextStyle()->GetImpl());
    EXPECT_EQ(global->GetImpl(), KyrIDrwSubText_var(unvalued.get())->GetTextStyle()->GetImpl());
    EXPECT_FALSE(KyrIDrwSubText_var(none.get())->GetTextStyle());
    // A sub-text whose father is no annotation has no style to fall back on.
    KyrISpecObject_var orphan = Feature("DrwSubText", "Orphan");
    // The attribute has to be defined here too, otherwise null would come from its absence and the
    // fallback would not be tried.
    Defined(orphan, "TextStyle", KyrSpecKindComponent);
    EXPECT_FALSE(KyrIDrwSubText_var(orphan.get())->GetTextStyle());
}
