/*
 * Answers text property queries for legacy annotations from three sources: the global text style,
 * the global frame and the attributes stored on the object. Most getters query the object for its
 * annotation component, take the style or frame from it and convert the value found. SetFontName
 * still writes to the style, while the other setters and Refresh only report a refusal and return
 * a failure status. The balloon, datum and coordinate dimension properties reuse the helpers
 * FixedList, SupportedAnchorTypes and StoredScaleMode for answers that differ by type.
 */
#include <cstdint>

#include "KyrDrwAnnCompTextProperties.h"
#include "KyrDrwFontList.h"
#include "KyrExtensionClass.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcAnnAnnotation.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwAnnCompTextProperties");

KyrImplementClass(KyrDrwAnnCompTextProperties, Implementation, KyrDrwExtITextProperties, KyrNull);

// For callers that cannot go on without the component: its absence goes to KyrFatalError and not
// into a status. AnchorPoint, GetFontName and GetFrameName make their own query instead and return
// E_UNEXPECTED.
KyrIDrwAnnotationComponent_var KyrDrwAnnCompTextProperties::Component() {
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!component) KyrFatalError("0", __FILE__, __LINE__);
    return component;
}

KyrIDrwSimpleText_var KyrDrwAnnCompTextProperties::SimpleText() {
    KyrIDrwSimpleText_var text(GetImpl());
    if (!text) KyrFatalError("0", __FILE__, __LINE__);
    return text;
}

// The component may have no global style, so the result can be null and callers test it before
// use.
KyrIDrwTextStyle_var KyrDrwAnnCompTextProperties::Style() {
    return Component()->GetGlobalTextStyle();
}

// Hands out a newly allocated array holding the given values. With {3}, count becomes 1, *types
// points to one int of value 3, and the status is KYR_TEXTPROPERTY_FIXED. Nothing here keeps the
// array, so the caller owns it and must free it with delete[].
HRESULT KyrDrwAnnCompTextProperties::FixedList(int& count, int** types, std::initializer_list<int> values,
                                               HRESULT refusal, bool refuseHeld) {
    // types is tested before it is dereferenced. With refuseHeld, a pointer that is not null on
    // entry is refused too, so callers must set it to null first; without it, the pointer is
    // replaced. A refusal leaves count and *types as they were.
    if (!types || (refuseHeld && *types)) return refusal;
    int* made = new int[values.size()];
    int n = 0;
    for (int value : values) made[n++] = value;
    *types = made;
    count = n;
    return KYR_TEXTPROPERTY_FIXED;
}

HRESULT KyrDrwAnnCompTextProperties::SupportedAnchorTypes(int& count, int** types) {
    return FixedList(count, types, {0}, E_FAIL, true);
}

// Tells a missing attribute from a missing access: no "ScaleMode" key gives S_FALSE, no attribute
// access gives E_FAIL. The mode is 0 in both cases, so only the status tells them from a stored 0.
HRESULT KyrDrwAnnCompTextProperties::StoredScaleMode(int& mode) {
    mode = 0;
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("ScaleMode"));
    if (!key) return S_FALSE;
    // Only the low eight bits are kept, so an octet that arrives sign-extended as -1 reads 255.
    mode = access->GetOctet(key) & 0xFF;
    return S_OK;
}

// Folds the two stored anchor attributes into one number from 1 to 9. With horizontal and vertical
// both within 0..2, each pair has its own number: horizontal 0 gives 3, 2, 1 for vertical 0, 1, 2;
// horizontal 1 gives 6, 5, 4; horizontal 2 gives 9, 8, 7.
HRESULT KyrDrwAnnCompTextProperties::AnchorPoint(int& anchor, bool withDefaults) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey* horizontalKey = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentHorzAnchor();
    KyrISpecAttrKey* verticalKey = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentVertAnchor();
    int64_t horizontal = access->GetInteger(horizontalKey);
    int64_t vertical = access->GetInteger(verticalKey);
    // Each default replaces only its own attribute when that one holds no value. With both unset
    // the result is (0 + 1) * 3 - 2 = 1. Without withDefaults, whatever GetInteger returned goes
    // into the formula.
    if (withDefaults && !access->IsValuated(horizontalKey)) horizontal = 0;
    if (withDefaults && !access->IsValuated(verticalKey)) vertical = 2;
    // Computed wide: stored anchors may be any integer.
    int64_t computed = (horizontal + 1) * 3 - vertical;
    // The caller's anchor is written only after this check, so it keeps its old value on failure.
    // Horizontal 5 with vertical 0, for example, computes 18 and is refused.
    if (!KyrCheckBool(computed >= 1 && computed <= 9, "")) return E_FAIL;
    anchor = static_cast<int>(computed);
    return S_OK;
}

HRESULT KyrDrwAnnCompTextProperties::GetFontName(KyrUnicodeString& name) {
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!KyrCheckPointer(component.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwTextStyle_var style = component->GetGlobalTextStyle();
    if (!style) return E_FAIL;
    KyrDrwFontList* fonts = KyrDrwFontList::sGetDrwFontList();
    if (!KyrCheckPointer(fonts, "")) return E_UNEXPECTED;
    KyrUnicodeString font = style->GetFontName();
    KyrUnicodeString shortName = fonts->ShortName(font);
    // A font for which the list yields an empty short name is reported under the name the style
    // holds.
    name = shortName.IsEmpty() ? font : shortName;
    return S_OK;
}

HRESULT KyrDrwAnnCompTextProperties::SetFontName(const KyrUnicodeString& name) {
    KyrIDrwTextStyle_var style = Style();
    if (!style) return E_FAIL;
    style->SetFontName(name);
    return S_OK;
}

HRESULT KyrDrwAnnCompTextProperties::GetFontSize(double& size) {
    KyrIDrwTextStyle_var style = Style();
    if (!style) return E_FAIL;
    double height = 0.0, width = 0.0, slant = 0.0, spacing = 0.0;
    int fixedRatioMode = 0;
    // The style gives its character parameters only together; the height is the font size and the
    // other four are dropped.
    style->GetCharacterParameters(height, width, fixedRatioMode, slant, spacing);
    size = height;
    return S_OK;
}

// The packed word 0xRRGGBBAA, read unsigned.
HRESULT KyrDrwAnnCompTextProperties::GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
    KyrIDrwTextStyle_var style = Style();
    if (!style) return E_FAIL;
    // A word with its top bit set is negative as an int, and shifting it right would drag the sign
    // into red. Unsigned, 0xFF8000FF splits into red 255, green 128, blue 0 and alpha 255.
    uint32_t word = static_cast<uint32_t>(style->GetColor());
    red = word >> 24;
    green = (word >> 16) & 0xFF;
    blue = (word >> 8) & 0xFF;
    alpha = word & 0xFF;
    return S_OK;
}

HRESULT KyrDrwAnnCompTextProperties::GetFontColor(unsigned& red, unsigned& green, unsigned& blue,
                                                  unsigned& alpha) {
    // The qualified name binds to this class's GetColor, so an override in a derived class does
    // not change the font colour reported here.
    return KyrDrwAnnCompTextProperties::GetColor(red, green, blue, alpha);
}

HRESULT KyrDrwAnnCompTextProperties::GetBold(KyrBoolean& bold) {
    KyrIDrwTextStyle_var style = Style();
    if (!style) return E_FAIL;
    bold = style->IsBold() ? 1 : 0;
    return S_OK;
}

HRESULT KyrDrwAnnCompTextProperties::GetItalic(KyrBoolean& italic) {
    KyrIDrwTextStyle_var style = Style();
    if (!style) return E_FAIL;
    italic = style->IsItalic() ? 1 : 0;
    return S_OK;
}

HRESULT KyrDrwAnnCompTextProperties::GetFrameName(KyrUnicodeString& name) {
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!KyrCheckPointer(component.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwAnnFrame_var frame = component->GetGlobalFrame();
    // Having no frame is a normal answer, not an error: the name is "NoFrame" with S_OK, matching
    // type 0 in GetFrameType.
    if (!frame) {
        name = "NoFrame";
        return S_OK;
    }
    frame->GetName(name);
    return S_OK;
}

HRESULT KyrDrwAnnCompTextProperties::GetFrameType(int& type) {
    KyrIDrwAnnFrame_var frame = Component()->GetGlobalFrame();
    type = frame ? frame->GetType() : 0;
    return S_OK;
}

HRESULT KyrDrwAnnCompTextProperties::GetTextBoxDisplay(KyrDftTextBoxDisplay& display) {
    // Set before the query, so the caller has a defined value even when E_FAIL is returned.
    display = KyrDftTextBoxFrame;
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!component) return E_FAIL;
    return component->GetTextBoxDisplay(display);
}

// Like the refusing setters below, it ignores its argument, changes nothing on the annotation and
// reports through KyrLgcRefuse.
HRESULT KyrDrwAnnCompTextProperties::SetFontSize(double) {
    KyrLgcRefuse("SetFontSize is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetFontColor(unsigned, unsigned, unsigned, unsigned) {
    KyrLgcRefuse("SetFontColor is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetColor(unsigned, unsigned, unsigned, unsigned) {
    KyrLgcRefuse("SetColor is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetBold(KyrBoolean) {
    KyrLgcRefuse("SetBold is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetItalic(KyrBoolean) {
    KyrLgcRefuse("SetItalic is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetUnderline(KyrBoolean) {
    KyrLgcRefuse("SetUnderline is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetOverline(KyrBoolean) {
    KyrLgcRefuse("SetOverline is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetStrikeThru(KyrBoolean) {
    KyrLgcRefuse("SetStrikeThru is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetJustification(int) {
    KyrLgcRefuse("SetJustification is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetAnchorPoint(int) {
    KyrLgcRefuse("SetAnchorPoint is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetFrameType(int) {
    KyrLgcRefuse("SetFrameType is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetFrameName(const KyrUnicodeString&) {
    KyrLgcRefuse("SetFrameName is not supported anymore");
    // The other refusing setters answer E_FAIL; this one answers E_NOTIMPL, which a caller
    // comparing exact codes will notice.
    return E_NOTIMPL;
}

HRESULT KyrDrwAnnCompTextProperties::SetSymbol(const KyrUnicodeString&) {
    KyrLgcRefuse("SetSymbol is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetSymbol(int, const KyrUnicodeString&) {
    KyrLgcRefuse("SetSymbol is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetUnitDisplayMode(int) {
    KyrLgcRefuse("SetUnitDisplayMode is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetScaleMode(int) {
    KyrLgcRefuse("SetScaleMode is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetTextBoxDisplay(KyrDftTextBoxDisplay) {
    KyrLgcRefuse("SetTextBoxDisplay is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::SetBlankingMode(int) {
    KyrLgcRefuse("SetBlankingMode on DrwSimpleText is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwAnnCompTextProperties::Refresh(int) {
    KyrLgcRefuse("Refresh on DrwGDT is not supported anymore");
    return E_FAIL;
}
