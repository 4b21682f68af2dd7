/*
 * Reads and changes the numerical format of a dimension: its description name, unit, display
 * factor, precision and type. The public setters validate or round their input and then store it
 * through the DoSet methods, while the name leads through the annotation standard to a description
 * that holds the unit family and factors. Name and unit depend on each other, so changing one may
 * change the other, and _SetFormatName is where both paths meet. The short getters and setters
 * wrap the HRESULT methods and drop their status.
 */
#include "KyrDrwDimFormatAdapter.h"

#include <cmath>
#include <initializer_list>

#include "KyrDrwNumDispDescr.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrInternalCheck.h"
#include "KyrSpecClipSource.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimFormatAdapter");

const char* const kNumericalDisplay = "NUMERICAL_DISPLAY";

bool Done(HRESULT status) {
    return KyrCheckBool(SUCCEEDED(status), "");
}

bool OneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// The unit that suits a description of unit family u and n factors, given the current unit c.
int SuitingUnit(int u, int n, int c) {
    switch (u) {
        case 1:
            // A unit already suiting the family is kept: in family 1 a current unit of 3 stays 3,
            // while 5 is replaced by 0.
            return OneOf(c, {1, 5, 6, 7, 8, 10, 11, 12, 101, 102}) ? 0 : c;
        case 2:
            return OneOf(c, {0, 2, 3, 4, 10, 11, 12, 101, 102}) ? 1 : c;
        case 3:
            return 11;
        case 4:
            // A single factor always means 102; with more factors, 10, 101 and 102 are kept and
            // everything else becomes 10.
            if (n == 1) return 102;
            return OneOf(c, {10, 101, 102}) ? c : 10;
        case 5:
            return 12;
        default:
            return c;
    }
}
}  // namespace

HRESULT KyrDrwDimFormatAdapter::GetFormatDisplayUnit(int& unit) {
    // 255 stands for a unit that could not be determined. It is set first, so it is also what a
    // caller finds after E_FAIL, and an unmatched combination returns it with S_OK.
    unit = 255;
    KyrDrwNumDispDescr* description = DoGetDescription();
    if (!description) return E_FAIL;
    const int n = description->IntegerOrZero("NDFact");
    const int u = description->IntegerOrZero("NDUnit");
    const double g = description->RealOrZero("NDGlobFact");
    const double f[3] = {description->RealOrZero("NDFact_1"), description->RealOrZero("NDFact_2"),
                         description->RealOrZero("NDFact_3")};
    // The values needed were copied above, so the description can be released before the calls
    // below, which may return early.
    description->Release();

    int d = 0;
    if (!Done(GetFormatDisplayFactor(d))) return E_UNEXPECTED;
    // Counts the display factor from the end: with n = 3, d = 1 gives k = 3 and unit 102, d = 2
    // gives 101 and d = 3 gives 10.
    const int k = n - d + 1;
    // v is the total factor of the displayed part. It stays 0 when n or d is out of range, which
    // matches no unit below and so ends in 255.
    double v = 0.0;
    if (n == 1)
        v = g * f[0];
    else if ((n == 2 || n == 3) && d >= 1 && d <= 3)
        v = g * f[d - 1];

    switch (u) {
        case 4:
            unit = k == 1 ? 10 : k == 2 ? 101 : k == 3 ? 102 : 255;
            break;
        case 1:
            // With a global factor of 10 and a selected factor of 100, v is 1000 and the unit is
            // 2. The comparison is exact.
            unit = v == 1.0 ? 0 : v == 10.0 ? 3 : v == 1000.0 ? 2 : v == 1000000.0 ? 4 : 255;
            break;
        case 2: {
            int type = 0;
            if (!Done(GetFormatType(type))) return E_UNEXPECTED;
            if (type == 1) {
                unit = v == 12.0 ? 5 : v == 1.0 ? 1 : 255;
            } else if (v != 1.0) {
                unit = 255;
            } else {
                double precision = 0.0;
                if (!Done(GetFormatPrecision(precision))) return E_UNEXPECTED;
                // Here the factor is 1 in each case, so only the precision can tell the units
                // apart.
                unit = precision == 64.0 ? 6 : precision == 16.0 ? 7 : 1;
            }
            break;
        }
        case 3:
            unit = 11;
            break;
        case 5:
            unit = 12;
            break;
        default:
            unit = 255;
            break;
    }
    return S_OK;
}

HRESULT KyrDrwDimFormatAdapter::GetAvailableFormatDisplayFactor(int& factors) {
    KyrDrwNumDispDescr* description = DoGetDescription();
    if (!description) return E_FAIL;
    factors = description->IntegerOrZero("NDFact");
    description->Release();
    return S_OK;
}

HRESULT KyrDrwDimFormatAdapter::SetFormatName(const KyrUnicodeString& name) {
    return _SetFormatName(name, 1);
}

HRESULT KyrDrwDimFormatAdapter::SetFormatUnit(const int& unit) {
    int current = 0;
    if (!Done(GetFormatUnit(current))) return E_UNEXPECTED;
    // An unchanged unit returns before the name is looked at, so a format name chosen by the
    // caller survives.
    if (current == unit) return S_OK;
    // A unit without a default description is refused before anything is stored.
    KyrUnicodeString name = GetDescrNameFromUnit(unit);
    if (name.str().empty()) return E_INVALIDARG;
    if (!Done(DoSetUnit(unit))) return E_UNEXPECTED;
    // Passing 0 keeps _SetFormatName from replacing the unit that was just stored.
    return _SetFormatName(name, 0);
}

HRESULT KyrDrwDimFormatAdapter::SetFormatPrecision(const double& precision) {
    // A precision that is not finite would be stored as a NaN or an infinity.
    if (!std::isfinite(precision)) return E_INVALIDARG;
    double rounded = precision;
    // Rounds to six decimals, with an exact half going down: 0.1234567 becomes 123456.7, then
    // 123457, and is stored as 0.123457. A huge finite precision can overflow in this product,
    // hence the second test.
    const double x = precision * 1000000.0;
    if (!std::isfinite(x)) return E_INVALIDARG;
    const double whole = std::floor(x);
    if (x != whole) rounded = (whole + (x - whole > 0.5 ? 1.0 : 0.0)) / 1000000.0;
    // Zero and negative precisions also end up at this minimum.
    if (rounded < 0.000001) rounded = 0.000001;
    return DoSetPrecision(rounded);
}

HRESULT KyrDrwDimFormatAdapter::SetFormatType(const int& type) {
    if (type != 1 && type != 2) return E_INVALIDARG;
    return DoSetType(type);
}

HRESULT KyrDrwDimFormatAdapter::SetFormatDisplayFactor(const int& factor) {
    int factors = 0;
    if (FAILED(GetAvailableFormatDisplayFactor(factors))) return E_FAIL;
    // Factors are numbered from 1 up to the NDFact count of the current description.
    if (factor < 1 || factor > factors) return E_INVALIDARG;
    return DoSetDisplayFactor(factor);
}

int KyrDrwDimFormatAdapter::GetLabel(KyrUnicodeString& label) {
    return GetFormatName(label) == S_OK ? 1 : 0;
}

int KyrDrwDimFormatAdapter::GetUnit() {
    int unit = 0;
    GetFormatUnit(unit);
    return unit;
}

int KyrDrwDimFormatAdapter::GetDisplayUnit() {
    int unit = 0;
    // On failure this yields 255 rather than the initial 0, because GetFormatDisplayUnit
    // overwrites its argument first.
    GetFormatDisplayUnit(unit);
    return unit;
}

double KyrDrwDimFormatAdapter::GetPrecision() {
    double precision = 0.0;
    GetFormatPrecision(precision);
    return precision;
}

int KyrDrwDimFormatAdapter::GetType() {
    int type = 0;
    GetFormatType(type);
    return type;
}

int KyrDrwDimFormatAdapter::GetDisplayFactor() {
    int factor = 0;
    GetFormatDisplayFactor(factor);
    return factor;
}

void KyrDrwDimFormatAdapter::SetLabel(KyrUnicodeString label) {
    SetFormatName(label);
}

void KyrDrwDimFormatAdapter::SetDisplayFactor(int factor) {
    SetFormatDisplayFactor(factor);
}

void KyrDrwDimFormatAdapter::SetType(int type) {
    // A refused value goes unreported: SetType(3) simply leaves the type as it was.
    SetFormatType(type);
}

void KyrDrwDimFormatAdapter::SetPrecision(double precision) {
    SetFormatPrecision(precision);
}

void KyrDrwDimFormatAdapter::SetUnit(int unit) {
    SetFormatUnit(unit);
}

// A description returned from here must be released by the caller; null means an empty name, no
// reachable standard or no numerical display of that name.
KyrDrwNumDispDescr* KyrDrwDimFormatAdapter::DoGetDescriptionFromName(const KyrUnicodeString& name) {
    if (name.str().empty()) return nullptr;
    KyrIAnnotationStandard_var standard;
    if (FAILED(GetAnnotationStandard(standard)) || !standard) return nullptr;
    KyrDrwStdDescription* description = standard->GetDescription(kNumericalDisplay, name);
    return AsNumericalDisplay(description);
}

KyrDrwNumDispDescr* KyrDrwDimFormatAdapter::DoGetDescription() {
    KyrUnicodeString name;
    if (GetFormatName(name) != S_OK) return nullptr;
    return DoGetDescriptionFromName(name);
}

KyrISpecObject_var KyrDrwDimFormatAdapter::DoGetFeature() {
    return KyrISpecObject_var(GetImpl(0));
}

HRESULT KyrDrwDimFormatAdapter::GetAnnotationStandard(KyrIAnnotationStandard_var& standard) {
    standard = nullptr;
    KyrISpecObject_var feature = DoGetFeature();
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    // No standard is consulted while a copy is being made.
    if (KyrSpecIsClipSource(container.get()) || KyrSpecIsLightClipSource(container.get())) return E_FAIL;
    KyrIDrwAccessContainer_var access(container.get());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    void* found = nullptr;
    if (!Done(access->GetLgcContainer(IID_KyrIAnnotationStandard, &found))) return E_UNEXPECTED;
    if (!found) return E_FAIL;
    // The cast is valid only because the same interface was requested by its IID above; the two
    // must change together.
    standard = KyrAdopt(static_cast<KyrIAnnotationStandard*>(found));
    return S_OK;
}

KyrUnicodeString KyrDrwDimFormatAdapter::GetDescrNameFromUnit(int unit) {
    if (OneOf(unit, {0, 2, 3, 4})) return KyrUnicodeString("NUM.DIMM");
    if (OneOf(unit, {1, 5, 6, 7, 8})) return KyrUnicodeString("NUM.DINC");
    if (OneOf(unit, {10, 12, 101, 102})) return KyrUnicodeString("NUM.ADMS");
    if (unit == 11) return KyrUnicodeString("NUM.ARAD");
    // Reached for 255 too, so an undetermined display unit cannot be passed on to SetFormatUnit as
    // a new unit.
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Unexpected unit", kyrCheckSource, __LINE__);
    return KyrUnicodeString();
}

HRESULT KyrDrwDimFormatAdapter::_SetFormatName(const KyrUnicodeString& name, unsigned char adjustUnit) {
    KyrUnicodeString current;
    // Setting the current name again returns before the reset below and so keeps the chosen
    // display factor.
    if (GetFormatName(current) == S_OK && current == name) return S_OK;
    KyrDrwNumDispDescr* description = DoGetDescriptionFromName(name);
    // The description is looked up before anything is stored, so an unknown name leaves the format
    // unchanged.
    if (!description) return E_INVALIDARG;
    const int n = description->IntegerOrZero("NDFact");
    const int u = description->IntegerOrZero("NDUnit");
    description->Release();

    if (!Done(DoSetName(name))) return E_UNEXPECTED;
    // A new name always starts from the first display factor.
    if (!Done(DoSetDisplayFactor(1))) return E_UNEXPECTED;

    int c = 0;
    // If the current unit cannot be read, the name still counts as set and the unit is left alone.
    if (!adjustUnit || GetFormatUnit(c) != S_OK) return S_OK;
    const int unit = SuitingUnit(u, n, c);
    if (unit != c && !Done(DoSetUnit(unit))) return E_UNEXPECTED;
    return S_OK;
}

KyrDrwNumDispDescr* KyrDrwDimFormatAdapter::AsNumericalDisplay(KyrDrwStdDescription* description) {
    auto* numerical = dynamic_cast<KyrDrwNumDispDescr*>(description);
    // A description of another kind is released here, since the caller receives null and could no
    // longer do it.
    if (!numerical && description) description->Release();
    return numerical;
}
