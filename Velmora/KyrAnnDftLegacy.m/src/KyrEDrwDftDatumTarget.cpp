#include "KyrEDrwDftDatumTarget.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "KyrDftDatumTargetTextRange.h"
#include "KyrExtensionClass.h"
#include "KyrIDftDatumTarget.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrCheckSource("Velmora\\KyrAnnDftLegacy.m\\src\\KyrEDrwDftDatumTarget");

KyrImplementExtension(KyrEDrwDftDatumTarget, DataExtension, KyrDrwSimpleTextDummyAdapter, "DftDatumTarget");

namespace {
typedef HRESULT (KyrIDftDatumTarget::*TextSetter)(const wchar_t*);
typedef HRESULT (KyrIDftDatumTarget::*TextGetter)(wchar_t**);

// The text as a new wide string of its length in characters and a terminator, handed to the feature's setter and
// freed; a feature without the datum-target interface is reported and left.
void SetWide(KyrBaseUnknown* feature, TextSetter setter, const KyrUnicodeString& text) {
    KyrIDftDatumTarget_var target(feature);
    if (!KyrCheckPointer(target.get(), KYR_CHECK_NULL_HANDLER)) return;
    const size_t length = static_cast<size_t>(text.GetLengthInChar());
    std::unique_ptr<wchar_t[]> wide(new wchar_t[length + 1]);
    const std::wstring converted = text.ConvertToWChar();
    size_t i = 0;
    for (; i < length && i < converted.size(); ++i) wide[i] = converted[i];
    wide[i] = L'\0';
    (target.get()->*setter)(wide.get());
}

// The wide string the feature's getter allocates, as a text when the getter succeeds; the string is freed in every
// case. A feature without the datum-target interface is reported and gives the empty text.
KyrUnicodeString GetWide(KyrBaseUnknown* feature, TextGetter getter) {
    KyrIDftDatumTarget_var target(feature);
    if (!KyrCheckPointer(target.get(), KYR_CHECK_NULL_HANDLER)) return KyrUnicodeString();
    wchar_t* wide = nullptr;
    HRESULT hr = (target.get()->*getter)(&wide);
    KyrUnicodeString text;
    if (SUCCEEDED(hr) && wide) text.BuildFromWChar(wide);
    std::free(wide);
    return text;
}
}  // namespace

KyrIDrwSubText_var KyrEDrwDftDatumTarget::GetSubText(int index) {
    KyrISpecAttrAccess_var access = FeatureAccess(kyrCheckSource);
    if (!access) return nullptr;
    if (index != 1 && index != 2) {
        KyrReportInternalCheck("", "Datum Feature has only 2 subtext", kyrCheckSource, __LINE__);
        return nullptr;
    }
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwTextRTFString();
    return AsSubText(new (std::nothrow) KyrDftDatumTargetTextRange(access, key, index), kyrCheckSource);
}

void KyrEDrwDftDatumTarget::SetUpText(const KyrUnicodeString& text) {
    SetWide(GetImpl(0), &KyrIDftDatumTarget::SetUpText, text);
}

void KyrEDrwDftDatumTarget::SetLowText(const KyrUnicodeString& text) {
    SetWide(GetImpl(0), &KyrIDftDatumTarget::SetLowText, text);
}

void KyrEDrwDftDatumTarget::SetDiameter(int diameter) {
    KyrIDftDatumTarget_var target(GetImpl(0));
    if (!KyrCheckPointer(target.get(), KYR_CHECK_NULL_HANDLER)) return;
    target->SetDiameter(diameter);
}

KyrUnicodeString KyrEDrwDftDatumTarget::GetUpText() {
    return GetWide(GetImpl(0), &KyrIDftDatumTarget::GetUpText);
}

KyrUnicodeString KyrEDrwDftDatumTarget::GetLowText() {
    return GetWide(GetImpl(0), &KyrIDftDatumTarget::GetLowText);
}

int KyrEDrwDftDatumTarget::GetDiameter() {
    int diameter = 0;
    KyrIDftDatumTarget_var target(GetImpl(0));
    if (!KyrCheckPointer(target.get(), KYR_CHECK_NULL_HANDLER)) return diameter;
    target->GetDiameter(diameter);
    return diameter;
}
