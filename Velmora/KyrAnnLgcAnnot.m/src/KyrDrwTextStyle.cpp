/*
 * Reads the font, colour and character sizes of a text style from its attributes, and stores a new
 * font name with its bold and italic flags. The name is kept in the font list's short form where
 * the list knows it, and GetFontName joins it with the flags again to find the full name. Stored
 * flags win over the style the font list gives for the name. The other setters change nothing and
 * only report a refusal.
 */
#include "KyrDrwTextStyle.h"

#include <cstdint>

#include "KyrDrwFontList.h"
#include "KyrExtensionClass.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcAnnAnnotation.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwTextStyle");

KyrImplementExtension(KyrDrwTextStyle, CacheExtension, KyrBaseUnknown, "DrwTextStyle");

namespace {
// Style codes of the font list: bit 0 italic, bit 1 bold.
const int kItalic = 1;
const int kBold = 2;
// Host attribute kind and quality of the stored flags.
const int kFlagKind = 8;
const int kFlagQuality = 1;

// A style feature always has its attribute access and feature interface.
KyrISpecAttrAccess_var Access(KyrBaseUnknown* style) {
    KyrISpecAttrAccess_var access(style);
    KyrISpecObject_var spec(style);
    // Both interfaces are tested although only the access is returned: SetFlag later uses the
    // feature interface without a test of its own.
    if (!access || !spec) KyrFatalError("0", __FILE__, __LINE__);
    return access;
}

KyrUnicodeString StoredName(KyrISpecAttrAccess* access) {
    return access->GetString(KyrKeySetDraftCatalog::GetKeyDrwTextStylePoliceName());
}

// Sets the flag of that name, made when missing; a flag that cannot be made is skipped.
void SetFlag(KyrBaseUnknown* style, KyrISpecAttrAccess* access, const char* name, bool value) {
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
    if (!key) {
        KyrISpecObject_var spec(style);
        // The returned attribute is adopted only to release its reference; the key needed for
        // writing is fetched again by name below.
        KyrAdopt(spec->AddAttribute(name, kFlagKind, kFlagQuality));
        key = KyrAdopt(access->GetAttrKey(name));
        if (!key) return;
    }
    access->SetOctet(key, value ? 1 : 0);
}
}  // namespace

bool KyrDrwTextStyle::Flag(const char* name, int bit) {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
    // An existing attribute decides even when it holds 0, so a stored "not bold" beats a bold
    // font.
    if (key) return access->GetOctet(key) != 0;
    KyrDrwFontList* fonts = KyrDrwFontList::sGetDrwFontList();
    // With no stored flag the font's style code is masked: code 3 has both bits and reads as bold
    // and italic, code 2 as bold only. Without a font list the flag is false.
    return fonts && (fonts->Style(StoredName(access)) & bit) != 0;
}

bool KyrDrwTextStyle::IsBold() {
    return Flag("Bold", kBold);
}

bool KyrDrwTextStyle::IsItalic() {
    return Flag("Italic", kItalic);
}

KyrUnicodeString KyrDrwTextStyle::GetFontName() {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    KyrUnicodeString stored = StoredName(access);
    KyrDrwFontList* fonts = KyrDrwFontList::sGetDrwFontList();
    if (!fonts) return stored;
    KyrUnicodeString shortName = fonts->ShortName(stored);
    // A name unknown to the list is looked up as stored.
    if (shortName.IsEmpty()) shortName = stored;
    // The flags are packed back into the list's style code: bold without italic gives 2 | 0 = 2.
    int style = (IsBold() ? kBold : 0) | (IsItalic() ? kItalic : 0);
    KyrUnicodeString fullName;
    fonts->GetFontNameBI(shortName, style, fullName, style);
    // When the list finds no full name for this style, the stored name is still a usable answer.
    return fullName.IsEmpty() ? stored : fullName;
}

void KyrDrwTextStyle::SetFontName(const KyrUnicodeString& name) {
    KyrDrwFontList* fonts = KyrDrwFontList::sGetDrwFontList();
    // Without a font list the call has no effect at all: even the name is not stored.
    if (!fonts) return;
    KyrBaseUnknown* style = GetImpl();
    KyrISpecAttrAccess_var access = Access(style);
    KyrUnicodeString stored = fonts->ShortName(name);
    // A name the font list does not know is stored as given, with the flags of the previous font when the
    // font list knows that one.
    KyrUnicodeString flagsFrom = name;
    if (stored.IsEmpty()) {
        stored = name;
        // The previous name must be read before SetString overwrites it at the end.
        flagsFrom = StoredName(access);
        // When neither font is known there is no style to take, so the name is emptied and the
        // stored flags stay as they are.
        if (fonts->ShortName(flagsFrom).IsEmpty()) flagsFrom = KyrUnicodeString();
    }
    if (!flagsFrom.IsEmpty()) {
        int code = fonts->Style(flagsFrom);
        // Both flags are written, set or cleared, so that none is left over from the previous
        // font.
        SetFlag(style, access, "Bold", (code & kBold) != 0);
        SetFlag(style, access, "Italic", (code & kItalic) != 0);
    }
    access->SetString(KyrKeySetDraftCatalog::GetKeyDrwTextStylePoliceName(), stored, 0);
}

// Neither argument is written, so the caller's values stay.
void KyrDrwTextStyle::GetPoliceParameters(KyrUnicodeString&, double&) {}

void KyrDrwTextStyle::SetPoliceParameters(const KyrUnicodeString&, double) {
    KyrLgcRefuse("SetPoliceParameters on DrwTextStyle is no more supported");
}

// The packed colour read unsigned, so a red of 0x80 or more stays positive.
void KyrDrwTextStyle::GetColor(int& red, int& green, int& blue) {
    // For packed 0x80402010 this gives red 128, green 64 and blue 32; the lowest byte, 0x10, is
    // not returned. A signed shift could make red negative.
    uint32_t packed = static_cast<uint32_t>(GetColor());
    red = static_cast<int>(packed >> 24);
    green = static_cast<int>((packed >> 16) & 0xFF);
    blue = static_cast<int>((packed >> 8) & 0xFF);
}

int KyrDrwTextStyle::GetColor() {
    // The access is used without a test, relying on the fatal check in Access.
    return Access(GetImpl())->GetInteger(KyrKeySetDraftCatalog::GetKeyDrwTextStyleColor());
}

void KyrDrwTextStyle::SetColor(int, int, int) {
    KyrLgcRefuse("SetColor on DrwTextStyle is no more supported");
}

void KyrDrwTextStyle::GetCharacterParameters(double& height, double& width, int& fixedRatioMode, double& slant,
                                             double& spacing) {
    // One access serves the five reads, and its check comes before the first output is written.
    KyrISpecAttrAccess_var access = Access(GetImpl());
    height = access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwTextStyleCharHeight());
    width = access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwTextStyleCharWidth());
    fixedRatioMode = access->GetInteger(KyrKeySetDraftCatalog::GetKeyDrwTextStyleCharFixedRatioMode());
    slant = access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwTextStyleCharSlant());
    spacing = access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwTextStyleCharSpacing());
}

void KyrDrwTextStyle::SetCharacterParameters(double, double, int, double, double) {
    KyrLgcRefuse("SetCharacterParameters on DrwTextStyle is no more supported");
}

void KyrDrwTextStyle::SetBold(bool) {
    // Here the stored flags change only through SetFontName.
    KyrLgcRefuse("SetBold on DrwTextStyle is no more supported");
}

void KyrDrwTextStyle::SetItalic(bool) {
    KyrLgcRefuse("SetItalic on DrwTextStyle is no more supported");
}
