#include "KyrEDrwDimensionValueEditor.h"

#include <cmath>

#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEDrwDimensionValueEditor, CacheExtension, KyrIAnnDimensionValueEditor, DrwDimension);

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimensionValueEditor");

namespace {
constexpr int kNoFake = 0;
constexpr int kFakeNumber = 1;
constexpr int kFakeText = 2;
// The reduced update every operation but the mode's reading ends with.
constexpr int kReducedUpdate = 22;
// A value getter finding no text: a success that is neither S_OK nor S_FALSE.
constexpr HRESULT kEmptyFakeText = 0x40202;
constexpr double kLowestFakeValue = 1e-05;
constexpr double kHighestFakeValue = 1e7;

// The fake component of the dimension's value, or null after a report.
KyrIDrwDimFakeComponent_var FakeComponent(KyrBaseUnknown* feature) {
    KyrIDrwDimDimension_var dimension(feature);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIDrwDimValue_var value = dimension->GetValue();
    KyrIDrwDimFakeComponent_var fake = value ? value->GetFakeComponent() : nullptr;
    KyrCheckPointer(fake.get(), KYR_CHECK_NULL_HANDLER);
    return fake;
}

// The rebuild that ends an operation: the operation's own answer, or E_UNEXPECTED without a model.
HRESULT Rebuild(KyrBaseUnknown* feature, HRESULT answer) {
    KyrIDrwDimDimensionMdl_var model(feature);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    model->Build(kReducedUpdate);
    return answer;
}
}  // namespace

HRESULT KyrEDrwDimensionValueEditor::GetFakeMode(int& mode) {
    KyrIDrwDimFakeComponent_var fake = FakeComponent(GetImpl());
    if (!fake) return E_UNEXPECTED;
    const int stored = fake->GetFakeMode();
    if (stored != kNoFake && stored != kFakeNumber && stored != kFakeText) {
        KyrReportInternalCheck("", "KyrIDrwDimFakeComponent#GetFakeMode gave invalid outputs", kyrCheckSource,
                               __LINE__);
        return E_FAIL;
    }
    mode = stored;
    return S_OK;
}

HRESULT KyrEDrwDimensionValueEditor::SetFakeMode(int mode) {
    KyrIDrwDimFakeComponent_var fake = FakeComponent(GetImpl());
    if (!fake) return E_UNEXPECTED;
    if (mode != kNoFake && mode != kFakeNumber && mode != kFakeText) {
        KyrReportInternalCheck("", "Bad input for SetFakeMode", kyrCheckSource, __LINE__);
        return E_INVALIDARG;
    }
    fake->SetFakeMode(mode);
    return Rebuild(GetImpl(), S_OK);
}

HRESULT KyrEDrwDimensionValueEditor::SetFakeMainText(const KyrUnicodeString& text) {
    return SetText(Side::Main, text);
}
HRESULT KyrEDrwDimensionValueEditor::SetFakeDualText(const KyrUnicodeString& text) {
    return SetText(Side::Dual, text);
}
HRESULT KyrEDrwDimensionValueEditor::SetFakeMainValue(double value) {
    return SetValue(Side::Main, value);
}
HRESULT KyrEDrwDimensionValueEditor::SetFakeDualValue(double value) {
    return SetValue(Side::Dual, value);
}
HRESULT KyrEDrwDimensionValueEditor::GetFakeMainText(KyrUnicodeString& text) {
    return GetText(Side::Main, text);
}
HRESULT KyrEDrwDimensionValueEditor::GetFakeDualText(KyrUnicodeString& text) {
    return GetText(Side::Dual, text);
}
HRESULT KyrEDrwDimensionValueEditor::GetFakeMainValue(double& value) {
    return GetValue(Side::Main, value);
}
HRESULT KyrEDrwDimensionValueEditor::GetFakeDualValue(double& value) {
    return GetValue(Side::Dual, value);
}

// The mode check the text and value operations begin with: S_OK in the wanted mode, E_FAIL in another, the
// mode read's own failure otherwise.
#define KYR_REQUIRE_FAKE_MODE(wanted)                            \
    do {                                                         \
        int mode = -1;                                           \
        const HRESULT read = GetFakeMode(mode);                  \
        if (FAILED(read)) return Rebuild(GetImpl(), read);       \
        if (mode != (wanted)) return Rebuild(GetImpl(), E_FAIL); \
    } while (0)

HRESULT KyrEDrwDimensionValueEditor::SetText(Side side, const KyrUnicodeString& text) {
    KyrIDrwDimFakeComponent_var fake = FakeComponent(GetImpl());
    if (!fake) return E_UNEXPECTED;
    KYR_REQUIRE_FAKE_MODE(kFakeText);
    if (side == Side::Main)
        fake->SetFakeMainValue(text);
    else
        fake->SetFakeDualValue(text);
    return Rebuild(GetImpl(), S_OK);
}

HRESULT KyrEDrwDimensionValueEditor::SetValue(Side side, double value) {
    KyrIDrwDimFakeComponent_var fake = FakeComponent(GetImpl());
    if (!fake) return E_UNEXPECTED;
    KYR_REQUIRE_FAKE_MODE(kFakeNumber);
    // A value that is no number would pass both bounds: it is refused with the values out of range.
    if (!std::isfinite(value) || value < kLowestFakeValue || value > kHighestFakeValue)
        return Rebuild(GetImpl(), E_INVALIDARG);
    KyrUnicodeString text;
    text.BuildFromNum(value, "%g");
    if (side == Side::Main)
        fake->SetFakeMainValue(text);
    else
        fake->SetFakeDualValue(text);
    return Rebuild(GetImpl(), S_OK);
}

HRESULT KyrEDrwDimensionValueEditor::GetText(Side side, KyrUnicodeString& text) {
    KyrIDrwDimFakeComponent_var fake = FakeComponent(GetImpl());
    if (!fake) return E_UNEXPECTED;
    KYR_REQUIRE_FAKE_MODE(kFakeText);
    text = side == Side::Main ? fake->GetFakeMainValue() : fake->GetFakeDualValue();
    return Rebuild(GetImpl(), S_OK);
}

HRESULT KyrEDrwDimensionValueEditor::GetValue(Side side, double& value) {
    value = 0.0;
    KyrIDrwDimFakeComponent_var fake = FakeComponent(GetImpl());
    if (!fake) return E_UNEXPECTED;
    KYR_REQUIRE_FAKE_MODE(kFakeNumber);
    KyrUnicodeString text = side == Side::Main ? fake->GetFakeMainValue() : fake->GetFakeDualValue();
    if (text.GetLengthInChar() < 1) return kEmptyFakeText;
    const int status = KyrDrwDimBridgeZeoLgc::GetDoubleFromText(text, value);
    return Rebuild(GetImpl(), static_cast<HRESULT>(status));
}
