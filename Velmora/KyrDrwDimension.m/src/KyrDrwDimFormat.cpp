/*
 * Reads and writes the number format of one part of a dimension's value: description, unit,
 * precision, type and display factor. The calls that touch the model find the part anew through
 * PartOf and pass its main flag along. The description is a position in the standard's numerical
 * displays, which GetDescriptionIndex either reads from the model or derives from the unit.
 * Whether it answers S_OK or S_FALSE decides where GetFormatUnit takes the unit from.
 */
#include "KyrDrwDimFormat.h"

#include <utility>

#include "KyrDrwDimValueSubset.h"
#include "KyrDrwNumDispDescr.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrDrwDimFormat, CacheExtension, KyrBaseUnknown, KyrDrwDimValueSubset);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFormat");

const char* const kNumericalDisplay = "NUMERICAL_DISPLAY";

// The part's dimension model and whether the part is the main one; reported when missing.
KyrDrwDimValuePart PartOf(KyrDrwDimFormat* format) {
    KyrDrwDimValuePart part = KyrDrwDimValueSubset::GetPart(static_cast<KyrIDrwDimFormat*>(format));
    KyrCheckPointer(part.model.get(), "");
    return part;
}
// S_FALSE passes as well, since SUCCEEDED turns down failure codes only. GetFormatPrecision
// depends on this.
bool Done(HRESULT status) {
    return KyrCheckBool(SUCCEEDED(status), "");
}

// The unit code of a description's unit family.
int UnitOfFamily(int family) {
    // The codes follow no formula, families 3 and 4 giving 11 and 10. A family not listed, such as
    // 0, gives 255.
    switch (family) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 3:
            return 11;
        case 4:
            return 10;
        case 5:
            return 12;
        default:
            return 255;
    }
}
}  // namespace

// S_OK means that the position was stored, S_FALSE that it was looked up from the unit. Positions
// count from 1, and a stored 0 stands for none. S_OK can also come with position 0, when nothing
// is stored and there is no standard to search, so callers have to test the position too.
HRESULT KyrDrwDimFormat::GetDescriptionIndex(int& position) {
    KyrDrwDimValuePart part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    position = 0;
    unsigned char stored = 0;
    if (!Done(part.model->GetNumDescrFmt(stored, part.main))) return E_UNEXPECTED;
    position = stored;
    if (position >= 1) return S_OK;
    unsigned char unit = 0;
    if (!Done(part.model->GetUnit(unit, part.main))) return E_UNEXPECTED;
    // The default is found afresh on every call and never written back: the value follows its unit.
    KyrUnicodeString name = GetDescrNameFromUnit(unit);
    KyrIAnnotationStandard_var standard;
    if (FAILED(GetAnnotationStandard(standard)) || !standard) return S_OK;
    standard->HasDescription(kNumericalDisplay, std::move(name), position);
    return S_FALSE;
}

HRESULT KyrDrwDimFormat::GetFormatName(KyrUnicodeString& name) {
    int position = 0;
    // A position derived from the unit serves here as well, because S_FALSE is no failure.
    if (FAILED(GetDescriptionIndex(position)) || position < 1) return E_FAIL;
    KyrIAnnotationStandard_var standard;
    if (FAILED(GetAnnotationStandard(standard)) || !standard) return E_FAIL;
    standard->GetDescriptionName(kNumericalDisplay, position, name);
    return S_OK;
}

HRESULT KyrDrwDimFormat::GetFormatUnit(int& unit) {
    unit = 0;
    int position = 0;
    const HRESULT index = GetDescriptionIndex(position);
    if (FAILED(index)) return E_UNEXPECTED;
    // For a derived position the unit comes from the description found, not from the model: an
    // NDUnit of 3 gives unit 11. For a stored position the model's own unit byte is the answer.
    if (index == S_FALSE) {
        KyrIAnnotationStandard_var standard;
        if (FAILED(GetAnnotationStandard(standard)) || !standard) return E_FAIL;
        KyrDrwStdDescription* description = standard->GetDescriptionAt(kNumericalDisplay, position);
        if (!KyrCheckPointer(description, "")) return E_UNEXPECTED;
        const int family = description->IntegerOrZero("NDUnit");
        // The family is read before this release, as the description must not be touched
        // afterwards.
        description->Release();
        unit = UnitOfFamily(family);
        return S_OK;
    }
    KyrDrwDimValuePart part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    unsigned char stored = 0;
    if (!Done(part.model->GetUnit(stored, part.main))) return E_UNEXPECTED;
    unit = stored;
    return S_OK;
}

HRESULT KyrDrwDimFormat::GetFormatPrecision(double& precision) {
    KyrDrwDimValuePart part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    // The caller's value is the starting point and changes only when the model answers exactly
    // S_OK. With another success code the caller keeps what it passed in.
    double stored = precision;
    const HRESULT status = part.model->GetPrecision(stored, part.main);
    if (!Done(status)) return E_UNEXPECTED;
    if (status == S_OK) precision = stored;
    return S_OK;
}

HRESULT KyrDrwDimFormat::GetFormatType(int& type) {
    type = 0;
    KyrDrwDimValuePart part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    unsigned char stored = 0;
    if (!Done(part.model->GetType(stored, part.main))) return E_UNEXPECTED;
    type = stored;
    return S_OK;
}

HRESULT KyrDrwDimFormat::GetFormatDisplayFactor(int& factor) {
    factor = 0;
    KyrDrwDimValuePart part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    unsigned char stored = 0;
    if (!Done(part.model->GetDisplayFact(stored, part.main))) return E_UNEXPECTED;
    factor = stored;
    return S_OK;
}

KyrDrwNumDispDescr* KyrDrwDimFormat::DoGetDescription() {
    int position = 0;
    if (FAILED(GetDescriptionIndex(position))) return nullptr;
    KyrIAnnotationStandard_var standard;
    if (FAILED(GetAnnotationStandard(standard)) || !standard) return nullptr;
    KyrDrwStdDescription* description = standard->GetDescriptionAt(kNumericalDisplay, position);
    return AsNumericalDisplay(description);
}

KyrISpecObject_var KyrDrwDimFormat::DoGetFeature() {
    auto* subset = static_cast<KyrDrwDimValueSubset*>(KyrSysDynamicCast(GetImpl(0), "KyrDrwDimValueSubset"));
    if (!KyrCheckPointer(subset, "")) return nullptr;
    KyrIEarlySpec_var early;
    subset->GetEarlySpec(early, nullptr);
    return KyrISpecObject_var(early.get());
}

// The model takes the factor as one byte, so only the low eight bits are kept: 300 is stored as
// 44. The name's position, the unit and the type are cut in the same way.
HRESULT KyrDrwDimFormat::DoSetDisplayFactor(const int& factor) {
    KyrDrwDimValuePart part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    return Done(part.model->SetDisplayFact(static_cast<unsigned char>(factor & 0xff), part.main)) ? S_OK
                                                                                                   : E_UNEXPECTED;
}

HRESULT KyrDrwDimFormat::DoSetName(const KyrUnicodeString& name) {
    KyrDrwDimValuePart part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    KyrIAnnotationStandard_var standard;
    // Without a standard the name cannot be turned into a position. The call then stores nothing
    // and still answers S_OK.
    if (FAILED(GetAnnotationStandard(standard)) || !standard) return S_OK;
    // Position 1 is stored if the lookup leaves this variable alone.
    int position = 1;
    standard->HasDescription(kNumericalDisplay, name, position);
    return Done(part.model->SetNumDescrFmt(static_cast<unsigned char>(position & 0xff), part.main)) ? S_OK
                                                                                                    : E_UNEXPECTED;
}

// The unit also steers the description: as long as no position is stored, GetDescriptionIndex
// derives one from this byte.
HRESULT KyrDrwDimFormat::DoSetUnit(const int& unit) {
    KyrDrwDimValuePart part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    return Done(part.model->SetUnit(static_cast<unsigned char>(unit & 0xff), part.main)) ? S_OK : E_UNEXPECTED;
}

HRESULT KyrDrwDimFormat::DoSetPrecision(const double& precision) {
    KyrDrwDimValuePart part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    return Done(part.model->SetPrecision(precision, part.main)) ? S_OK : E_UNEXPECTED;
}

HRESULT KyrDrwDimFormat::DoSetType(const int& type) {
    KyrDrwDimValuePart part = PartOf(this);
    if (!part.model) return E_UNEXPECTED;
    return Done(part.model->SetType(static_cast<unsigned char>(type & 0xff), part.main)) ? S_OK : E_UNEXPECTED;
}
