#include "KyrDrwDimText.h"

#include "KyrDrwDimValueSubset.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrDrwDimText, CacheExtension, KyrBaseUnknown, KyrDrwDimValueSubset);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimText");

constexpr HRESULT kHiddenByStringValue = 0x00040201;
constexpr int kPSText1 = 4;
constexpr int kPSText2 = 5;

// The part's dimension model and whether the part is the main one; reported when missing.
using Part = KyrDrwDimValuePart;
Part PartOf(KyrDrwDimText* text) {
    Part part = KyrDrwDimValueSubset::GetPart(text);
    KyrCheckPointer(part.model.get(), "");
    return part;
}
bool Read(const Part& part, int entry, KyrUnicodeString& text) {
    return KyrCheckBool(SUCCEEDED(part.model->GetTexts(text, entry, part.main)), "");
}
bool Write(const Part& part, int entry, const KyrUnicodeString& text) {
    return KyrCheckBool(SUCCEEDED(part.model->SetTexts(text, entry, part.main)), "");
}
}  // namespace

KyrIDrwDimDressUp_var KyrDrwDimText::GetDressUp() {
    return KyrIDrwDimDressUp_var(static_cast<KyrIDrwDimText*>(this));
}

void KyrDrwDimText::GetTexts(KyrUnicodeString& text1, KyrUnicodeString& text2, KyrUnicodeString& text3,
                             KyrUnicodeString& text4) {
    Part part = PartOf(this);
    if (!part.model) return;
    KyrUnicodeString* outputs[] = {&text1, &text2, &text3, &text4};
    for (int entry = 0; entry < 4; ++entry)
        if (!Read(part, entry, *outputs[entry])) return;
}

HRESULT KyrDrwDimText::GetPSText(KyrUnicodeString& text, int which) {
    text = KyrUnicodeString();
    Part part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    if (which == 1) {
        if (!Read(part, kPSText1, text)) return E_UNEXPECTED;
        KyrIDrwDimDimension_var dimension(part.model.get());
        if (!dimension) return S_OK;
        KyrIDrwDimValue_var value = dimension->GetValue();
        if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrUnicodeString stringValue;
        if (SUCCEEDED(value->GetStringValue(stringValue))) {
            text = KyrUnicodeString();
            return kHiddenByStringValue;
        }
        return S_OK;
    }
    if (which == 2) {
        if (!Read(part, kPSText2, text)) return E_UNEXPECTED;
        if (text.GetLengthInChar() > 0) {
            KyrUnicodeString first;
            if (!Read(part, kPSText1, first)) return E_UNEXPECTED;
            if (first.GetLengthInChar() > 0) {
                KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Unexpected error in KyrDrwDimText::GetPSText",
                                       kyrCheckSource, __LINE__);
                text = KyrUnicodeString();
            }
        }
        return S_OK;
    }
    return E_FAIL;
}

void KyrDrwDimText::GetPSTexts(KyrUnicodeString& text1, KyrUnicodeString& text2) {
    text1 = KyrUnicodeString();
    text2 = KyrUnicodeString();
    Part part = PartOf(this);
    if (!part.model) return;
    if (Read(part, kPSText1, text1)) Read(part, kPSText2, text2);
}

void KyrDrwDimText::SetTexts(KyrUnicodeString text1, KyrUnicodeString text2, KyrUnicodeString text3,
                             KyrUnicodeString text4) {
    Part part = PartOf(this);
    if (!part.model) return;
    const KyrUnicodeString* inputs[] = {&text1, &text2, &text3, &text4};
    for (int entry = 0; entry < 4; ++entry)
        if (!Write(part, entry, *inputs[entry])) return;
}

HRESULT KyrDrwDimText::SetPSText(const KyrUnicodeString& text, int which) {
    if (!KyrCheckBool(which == 1 || which == 2, "")) return E_UNEXPECTED;
    Part part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    const bool empty = text.GetLengthInChar() == 0;
    if (which == 1) {
        KyrUnicodeString current;
        if (GetPSText(current, 1) == kHiddenByStringValue) return E_FAIL;
        if (!Write(part, kPSText1, text)) return E_UNEXPECTED;
        if (!empty && !Write(part, kPSText2, KyrUnicodeString())) return E_UNEXPECTED;
        return S_OK;
    }
    if (!empty && !Write(part, kPSText1, KyrUnicodeString())) return E_UNEXPECTED;
    if (!Write(part, kPSText2, text)) return E_UNEXPECTED;
    return S_OK;
}

void KyrDrwDimText::SetPSTexts(KyrUnicodeString text1, KyrUnicodeString text2) {
    Part part = PartOf(this);
    if (!part.model) return;
    if (Write(part, kPSText1, text1)) Write(part, kPSText2, text2);
}
