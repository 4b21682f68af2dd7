/*
 * Reads and writes the numerical display properties of a feature through its dimension format.
 * Each getter and setter names a kind of value, and OnFormat fetches the format of that kind, runs
 * one operation on it and releases it. Choosing a description by name takes more: the name must
 * exist in the standard and suit the kind, and the legacy standard is given a matching description
 * before the format takes the name.
 */
#include "KyrDrwNumericalPropertiesAdpater.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDrwNumDispDescr.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDibStandardContent.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwNumericalPropertiesAdpater");

KyrImplementClass(KyrDrwNumericalPropertiesAdpater, CacheExtension, KyrBaseUnknown, KyrNull);

namespace {
// The value is positive, so SUCCEEDED holds for it: callers that need a stored name must compare
// the status and not only test for failure.
constexpr HRESULT kNoStoredValue = 0x40202;

// Runs one operation on the format of a kind; a format that cannot be had answers its status.
template <class Operation>
HRESULT OnFormat(KyrDrwNumericalPropertiesAdpater& adapter, NumPropType kind, Operation operation) {
    KyrIDrwDimFormat* format = nullptr;
    // On success the format comes with a reference that is given back after the operation, so an
    // operation must not keep the format beyond its own call.
    HRESULT hr = adapter.GetDimFormat(kind, &format);
    if (FAILED(hr)) return hr;
    // A success status with no format is turned into an error, as the operation needs an object to
    // work on.
    if (!format) return E_UNEXPECTED;
    hr = operation(*format);
    format->Release();
    return hr;
}

HRESULT PositiveAs(HRESULT hr, HRESULT positive) {
    // S_OK is 0 and errors are negative, so both pass unchanged. A status of 1 becomes
    // kNoStoredValue for the description name and S_FALSE for the other properties.
    return hr > 0 ? positive : hr;
}
}  // namespace

HRESULT KyrDrwNumericalPropertiesAdpater::SetNumericalDescription(NumPropType kind, const KyrUnicodeString& name) {
    // 0 stands for a name that the standard does not know, or that could not be looked up; it is
    // refused before anything is changed.
    int displayType = GetDescriptionDisplayType(name);
    if (displayType == 0) return E_INVALIDARG;
    if (CheckDescriptionType(kind, displayType) != 0) return E_INVALIDARG;
    // This comes before the format takes the name, so that the legacy standard can already know
    // it. It reports no status, and a failure in it does not stop the name from being set.
    EnsureLgcNumericalDisplay(name);
    return OnFormat(*this, kind, [&](KyrIDrwDimFormat& format) { return format.SetFormatName(name); });
}

HRESULT KyrDrwNumericalPropertiesAdpater::GetNumericalDescription(NumPropType kind, KyrUnicodeString& name) {
    return PositiveAs(OnFormat(*this, kind, [&](KyrIDrwDimFormat& format) { return format.GetFormatName(name); }),
                      kNoStoredValue);
}

HRESULT KyrDrwNumericalPropertiesAdpater::GetListOfAvailableDescriptions(NumPropType, KyrListValKyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrDrwNumericalPropertiesAdpater::SetPrecision(NumPropType kind, double precision) {
    return OnFormat(*this, kind, [&](KyrIDrwDimFormat& format) { return format.SetFormatPrecision(precision); });
}

HRESULT KyrDrwNumericalPropertiesAdpater::GetPrecision(NumPropType kind, double& precision) {
    return PositiveAs(
        OnFormat(*this, kind, [&](KyrIDrwDimFormat& format) { return format.GetFormatPrecision(precision); }), S_FALSE);
}

HRESULT KyrDrwNumericalPropertiesAdpater::SetNbFactor(NumPropType kind, int factors) {
    return OnFormat(*this, kind, [&](KyrIDrwDimFormat& format) { return format.SetFormatDisplayFactor(factors); });
}

HRESULT KyrDrwNumericalPropertiesAdpater::GetNbFactor(NumPropType kind, int& factors) {
    return PositiveAs(
        OnFormat(*this, kind, [&](KyrIDrwDimFormat& format) { return format.GetFormatDisplayFactor(factors); }),
        S_FALSE);
}

HRESULT KyrDrwNumericalPropertiesAdpater::SetRestDisplayType(NumPropType kind, int type) {
    return OnFormat(*this, kind, [&](KyrIDrwDimFormat& format) { return format.SetFormatType(type); });
}

HRESULT KyrDrwNumericalPropertiesAdpater::GetRestDisplayType(NumPropType kind, int& type) {
    return PositiveAs(OnFormat(*this, kind, [&](KyrIDrwDimFormat& format) { return format.GetFormatType(type); }),
                      S_FALSE);
}

int KyrDrwNumericalPropertiesAdpater::GetDescriptionDisplayType(const KyrUnicodeString& name) {
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    KyrBaseUnknown_var standard = KyrAnnModelToolbox::GetStandard(feature);
    KyrIDibStandardContent_var content(standard.get());
    if (!KyrCheckPointer(content.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    DibStdUnitDescriptionShared description;
    // Only an exact S_OK counts as found; another success code, or an empty description, gives 0
    // as well.
    if (content->GetUnitDescription(KyrString(name.str()), description) != S_OK || !description) return 0;
    return description->type;
}

void KyrDrwNumericalPropertiesAdpater::EnsureLgcNumericalDisplay(const KyrUnicodeString& name) {
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return;
    // The legacy standard does not hold the descriptions of 3D annotations.
    if (KyrIAnnDimension_var(feature.get())) return;
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrIDrwAccessContainer_var access(container.get());
    if (!access) return;
    void* answered = nullptr;
    // Both the status and the pointer are tested, so KyrAdopt receives only a real answer.
    if (FAILED(access->GetLgcContainer(IID_KyrIAnnotationStandard, &answered)) || !answered) return;
    KyrIAnnotationStandard_var annotation = KyrAdopt(static_cast<KyrIAnnotationStandard*>(answered));
    // A description already present under this name is left as it is, which makes repeated calls
    // harmless. The one returned serves only for the test and must be released.
    if (KyrDrwStdDescription* present = annotation->GetDescription("NUMERICAL_DISPLAY", name.ConvertToChar())) {
        present->Release();
        return;
    }
    KyrBaseUnknown_var standard = KyrAnnModelToolbox::GetStandard(feature);
    KyrIDibStandardContent_var content(standard.get());
    if (!KyrCheckPointer(content.get(), KYR_CHECK_NULL_HANDLER)) return;
    DibStdUnitDescriptionShared unit;
    if (content->GetUnitDescription(KyrString(name.str()), unit) != S_OK || !unit) return;
    // The object is only a carrier: its constructor translates the unit into fields, and
    // CreateDescriptionInModel writes them to the legacy model if they are consistent. Release
    // then ends it, whether or not the write succeeded.
    KyrDrwNumDispDescr* description = new KyrDrwNumDispDescr(unit.get());
    description->CreateDescriptionInModel();
    description->Release();
}
