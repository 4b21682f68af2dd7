/*
 * Serves datum features and datum targets with one class, which asks the object at each call which
 * of the two it is. Frame type, frame name and symbol depend on that answer; underline,
 * strike-through, overline and justification come from the base class through Fixed.
 */
#include "KyrDrwAnnCompTextProperties.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDatumFeature.h"
#include "KyrIDrwDatumTarget.h"

KyrImplementExtension(KyrDrwDatumTextProperties, CacheExtension, KyrDrwSimpleTextProperties, "DrwDatumFeature",
                      "DrwDatumTarget");

namespace {
const KyrUnicodeString kDiameter("<DIAMETER>");
}

bool KyrDrwDatumTextProperties::IsDatumTarget() {
    // The interface the object answers decides, not a stored type. Whatever is not a datum target
    // is handled as a datum feature.
    return KyrIDrwDatumTarget_var(GetImpl()) != nullptr;
}

HRESULT KyrDrwDatumTextProperties::GetUnderline(KyrBoolean& underline) {
    return Fixed(KyrDrwSimpleTextProperties::GetUnderline(underline));
}

HRESULT KyrDrwDatumTextProperties::GetStrikeThru(KyrBoolean& strikeThru) {
    return Fixed(KyrDrwSimpleTextProperties::GetStrikeThru(strikeThru));
}

HRESULT KyrDrwDatumTextProperties::GetOverline(KyrBoolean& overline) {
    return Fixed(KyrDrwSimpleTextProperties::GetOverline(overline));
}

HRESULT KyrDrwDatumTextProperties::GetJustification(int& justification) {
    return Fixed(KyrDrwSimpleTextProperties::GetJustification(justification));
}

HRESULT KyrDrwDatumTextProperties::GetSupportedFrameTypes(int& count, int** types) {
    // A datum target offers the single type 4 and a datum feature 2, the same values GetFrameType
    // reports, so both must change together. A pointer already held is refused with E_INVALIDARG.
    return FixedList(count, types, {IsDatumTarget() ? 4 : 2}, E_INVALIDARG, true);
}

HRESULT KyrDrwDatumTextProperties::GetFrameType(int& type) {
    type = IsDatumTarget() ? 4 : 2;
    return KYR_TEXTPROPERTY_FIXED;
}

HRESULT KyrDrwDatumTextProperties::GetFrameName(KyrUnicodeString& name) {
    name = KyrUnicodeString(IsDatumTarget() ? "Variable_ScoredCircle" : "Variable_Square");
    return KYR_TEXTPROPERTY_FIXED;
}

HRESULT KyrDrwDatumTextProperties::GetSupportedSymbols(KyrListValKyrUnicodeString& symbols) {
    // Emptied first, so a list used for several calls still ends up with exactly one symbol.
    symbols.RemoveAll();
    symbols.Append(kDiameter);
    return KYR_TEXTPROPERTY_FIXED;
}

// A datum feature has no symbol; a datum target shows the diameter symbol when it is a diameter.
HRESULT KyrDrwDatumTextProperties::GetSymbol(KyrUnicodeString& symbol) {
    // Tested first so that a datum feature gets E_NOTIMPL; E_FAIL is left for an object that is
    // neither kind.
    if (KyrIDrwDatumFeature_var(GetImpl())) return E_NOTIMPL;
    KyrIDrwDatumTarget_var target(GetImpl());
    if (!target) return E_FAIL;
    symbol = target->GetDiameter() != 0 ? kDiameter : KyrUnicodeString("NoSymbol");
    return S_OK;
}

HRESULT KyrDrwDatumTextProperties::GetScaleMode(int& mode) {
    return StoredScaleMode(mode);
}

HRESULT KyrDrwDatumTextProperties::GetSupportedAnchorTypes(int& count, int** types) {
    return SupportedAnchorTypes(count, types);
}
