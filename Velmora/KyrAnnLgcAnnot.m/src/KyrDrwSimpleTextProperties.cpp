/*
 * Translates the state of a simple text into text properties: decorations from one scoring code,
 * the frame type from the legacy frame, and the blanking mode from two stored flags. Values are
 * read from the text or its component at each call, and nothing is kept here. Roughness symbols
 * reuse several of these getters and change only the result code.
 */
#include "KyrDrwAnnCompTextProperties.h"
#include "KyrExtensionClass.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwSimpleTextProperties");

KyrImplementExtension(KyrDrwSimpleTextProperties, CacheExtension, KyrDrwAnnCompTextProperties, "DrwSimpleText");

namespace {
// Global text scorings of the decorations.
const int kUnderline = 1;
const int kStrikeThru = 2;
const int kOverline = 3;

// The frame types of the legacy frame types; any other legacy type is 255.
int FrameTypeOfLegacy(int legacy) {
    switch (legacy) {
        case 0: return 0;
        case 1: return 1;
        case 2: return 7;
        case 3: return 10;
        case 4: return 3;
        case 7: return 2;
        case 9: return 4;
        case 19: return 6;
        case 21: return 5;
        default: return 255;
    }
}

// A boolean attribute that exists and holds a value: whether it is that value.
bool StoredIs(KyrISpecAttrAccess* access, const char* name, bool value) {
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
    // A missing or unvalued attribute gives false for either value asked, so asking for false is
    // not the opposite of asking for true.
    return key && access->IsValuated(key) && (access->GetOctet(key) != 0) == value;
}
}  // namespace

HRESULT KyrDrwSimpleTextProperties::Scoring(KyrBoolean& flag, int scoring) {
    // The code must match exactly, so at most one decoration is on: scoring 2 sets strike-through
    // and leaves underline and overline at 0.
    flag = SimpleText()->GetGlobalTextScoring() == scoring ? 1 : 0;
    return S_OK;
}

HRESULT KyrDrwSimpleTextProperties::GetUnderline(KyrBoolean& underline) {
    return Scoring(underline, kUnderline);
}

HRESULT KyrDrwSimpleTextProperties::GetStrikeThru(KyrBoolean& strikeThru) {
    return Scoring(strikeThru, kStrikeThru);
}

HRESULT KyrDrwSimpleTextProperties::GetOverline(KyrBoolean& overline) {
    return Scoring(overline, kOverline);
}

HRESULT KyrDrwSimpleTextProperties::GetJustification(int& justification) {
    justification = SimpleText()->GetJustification();
    return S_OK;
}

HRESULT KyrDrwSimpleTextProperties::GetAnchorPoint(int& anchor) {
    return AnchorPoint(anchor, false);
}

HRESULT KyrDrwSimpleTextProperties::GetSupportedFrameTypes(int& count, int** types) {
    return FixedList(count, types, {0, 3, 4, 5, 2, 1, 10, 7, 6}, E_INVALIDARG, false);
}

HRESULT KyrDrwSimpleTextProperties::GetFrameType(int& type) {
    KyrIDrwAnnFrame_var frame = Component()->GetGlobalFrame();
    // No frame and a legacy frame of type 0 both give 0.
    type = frame ? FrameTypeOfLegacy(frame->GetType()) : 0;
    return S_OK;
}

HRESULT KyrDrwSimpleTextProperties::GetFrameName(KyrUnicodeString& name) {
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!KyrCheckPointer(component.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwAnnFrame_var frame = component->GetGlobalFrame();
    // The frame's own result code is passed on, so this path can fail where the unframed one gives
    // S_OK.
    if (frame) return frame->GetName(name);
    name = KyrUnicodeString("NoFrame");
    return S_OK;
}

// 0 when "BlankingMode" holds false, 2 when it holds true and "BlankingMode2" holds true, 1 otherwise.
HRESULT KyrDrwSimpleTextProperties::GetBlankingMode(int& mode) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // With "BlankingMode" unset both tests of it fail and the mode is 1, even if "BlankingMode2"
    // holds true.
    if (StoredIs(access, "BlankingMode", false))
        mode = 0;
    else if (StoredIs(access, "BlankingMode", true) && StoredIs(access, "BlankingMode2", true))
        mode = 2;
    else
        mode = 1;
    return S_OK;
}
