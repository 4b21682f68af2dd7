// A legacy text style over whatever a drawing of the legacy generation stores: a font name of any bytes or one
// of the font list's, any packed colour, bold and italic flags of any octet or none; then a font name of any bytes
// written. The colour splits into bytes of the packed word, a stored flag decides its style and, without one, the
// font list's style of the stored font; a name the font list does not know is stored as given; every other change
// is refused with one report and changes nothing.
#include <cstdint>
#include <string>
#include <tuple>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwFontList.h"
#include "KyrIDrwTextStyle.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecKinds.h"
#include "LgcAnnotationBuilder.h"

namespace {
const char* const kFonts[] = {"SSS1.font",  "SSS4.font",         "Helio",  "Helio Italic",
                              "Helio Bold", "Helio Bold Italic", "Serina", "Serina Bold"};

// A font name: one of the list's, or bytes of the input.
KyrUnicodeString Name(FuzzInput& input) {
    const uint8_t pick = input.Take<uint8_t>();
    if (pick < 2 * (sizeof kFonts / sizeof kFonts[0])) return KyrUnicodeString(kFonts[pick / 2]);
    return KyrUnicodeString(input.Piece());
}

struct Flag {
    bool stored = false;
    int octet = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        FuzzInputSession scope;
        TestDrawing& drawing = scope.drawing;
        FuzzInput input(data, size);
        KyrISpecObject_var feature = drawing.MakeFeature("DrwTextStyle", "Style", false);
        FUZZ_REQUIRE(feature);
        KyrISpecAttrAccess_var access(feature.get());
        KyrIDrwTextStyle_var style(feature.get());
        FUZZ_REQUIRE(access && style);
        KyrDrwFontList* fonts = KyrDrwFontList::sGetDrwFontList();
        FUZZ_REQUIRE(fonts);

        const uint8_t present = input.Take<uint8_t>();
        const KyrUnicodeString name = Name(input);
        const uint32_t color = input.Take<uint32_t>();
        Flag bold, italic;
        bold.octet = input.Take<uint8_t>();
        italic.octet = input.Take<uint8_t>();
        // The style's attributes, as the legacy generation defines them.
        KyrISpecAttrKey* nameKey = KyrKeySetDraftCatalog::GetKeyDrwTextStylePoliceName();
        KyrISpecAttrKey* colorKey = KyrKeySetDraftCatalog::GetKeyDrwTextStyleColor();
        LgcAnnotationBuilder::Define(feature, nameKey->GetName(), KyrSpecKindString);
        LgcAnnotationBuilder::Define(feature, colorKey->GetName(), KyrSpecKindInteger);
        for (KyrISpecAttrKey* key : {KyrKeySetDraftCatalog::GetKeyDrwTextStyleCharHeight(),
                                     KyrKeySetDraftCatalog::GetKeyDrwTextStyleCharWidth(),
                                     KyrKeySetDraftCatalog::GetKeyDrwTextStyleCharSlant(),
                                     KyrKeySetDraftCatalog::GetKeyDrwTextStyleCharSpacing()})
            LgcAnnotationBuilder::Define(feature, key->GetName(), KyrSpecKindDouble);
        LgcAnnotationBuilder::Define(feature, KyrKeySetDraftCatalog::GetKeyDrwTextStyleCharFixedRatioMode()->GetName(),
                                     KyrSpecKindInteger);
        if (present & 1) access->SetString(nameKey, name);
        if (present & 2) access->SetInteger(colorKey, static_cast<int>(color));
        for (auto [flag, attribute, bit] : {std::tuple{&bold, "Bold", 4}, std::tuple{&italic, "Italic", 8}}) {
            if (!(present & bit)) continue;
            flag->stored = true;
            KyrAdopt(feature->AddAttribute(attribute, KyrSpecKindOctet));
            access->SetOctet(KyrAdopt(access->GetAttrKey(attribute)), flag->octet);
            flag->octet = access->GetOctet(KyrAdopt(access->GetAttrKey(attribute)));
        }
        const KyrUnicodeString stored = (present & 1) ? name : KyrUnicodeString();

        int red = -1, green = -1, blue = -1;
        style->GetColor(red, green, blue);
        const uint32_t packed = (present & 2) ? color : 0u;
        FUZZ_REQUIRE(red >= 0 && red < 256 && green >= 0 && green < 256 && blue >= 0 && blue < 256);
        FUZZ_REQUIRE((static_cast<uint32_t>(red) << 24 | static_cast<uint32_t>(green) << 16 |
                      static_cast<uint32_t>(blue) << 8) == (packed & 0xFFFFFF00u));
        const int listed = fonts->Style(stored);
        FUZZ_REQUIRE(style->IsBold() == (bold.stored ? bold.octet != 0 : (listed & 2) != 0));
        FUZZ_REQUIRE(style->IsItalic() == (italic.stored ? italic.octet != 0 : (listed & 1) != 0));
        const KyrUnicodeString shown = style->GetFontName();
        // A stored name the font list does not know is shown as it is stored.
        if (fonts->ShortName(stored).IsEmpty()) FUZZ_REQUIRE(shown == stored);

        // Every change but the font name is refused.
        const bool boldBefore = style->IsBold(), italicBefore = style->IsItalic();
        double height = 0, width = 0, slant = 0, spacing = 0;
        int ratio = 0;
        style->GetCharacterParameters(height, width, ratio, slant, spacing);
        KyrCheckJournalClear();
        style->SetColor(1, 2, 3);
        style->SetBold(!boldBefore);
        style->SetItalic(!italicBefore);
        style->SetCharacterParameters(height + 1, width + 1, ratio + 1, slant + 1, spacing + 1);
        style->SetPoliceParameters(KyrUnicodeString("SSS2.font"), 3.5);
        FUZZ_REQUIRE(KyrCheckJournal().size() == 5);
        FUZZ_REQUIRE(style->IsBold() == boldBefore && style->IsItalic() == italicBefore);
        FUZZ_REQUIRE(static_cast<uint32_t>(style->GetColor()) == packed);

        // A written name the font list does not know is stored as given, the flags left as they were when the
        // previous name was unknown too.
        const KyrUnicodeString written = Name(input);
        style->SetFontName(written);
        const KyrUnicodeString now = access->GetString(nameKey);
        if (fonts->ShortName(written).IsEmpty()) {
            FUZZ_REQUIRE(now == written);
            if (fonts->ShortName(stored).IsEmpty())
                FUZZ_REQUIRE(style->IsBold() == boldBefore && style->IsItalic() == italicBefore);
        } else {
            FUZZ_REQUIRE(now == fonts->ShortName(written));
            FUZZ_REQUIRE(style->IsBold() == ((fonts->Style(written) & 2) != 0));
            FUZZ_REQUIRE(style->IsItalic() == ((fonts->Style(written) & 1) != 0));
        }
        KyrCheckJournalClear();
    }
    return 0;
}
