#include "KyrDrwDimDimension.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "KyrDimStoredWrites.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwDimUnitsAndKinds.h"
#include "KyrDrwForshortenOfLine.h"
#include "KyrDrwForshortenServices.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDftDimCumulate.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimClipping.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrILgcDimension.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrDrwDimDimension, DataExtension, KyrIDrwDimDimension, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimension");

KyrIAnnDimensionModel_var AttributeModel(KyrDrwDimDimension* self) {
    return KyrIAnnDimensionModel_var(static_cast<KyrIDrwDimDimension*>(self));
}

// The early object in the cache, read first from its component slot of "DimInst" when the cache is empty.
// A missing attribute model, a failed read or an unvalued slot fails an internal check and answers null.
template <class Interface>
KyrSmartPtr<Interface> CachedPart(KyrDrwDimDimension* self, KyrBaseUnknown_WR& cache,
                                  HRESULT (KyrIAnnDimensionModel::*read)(KyrBaseUnknown*&)) {
    if (!cache.IsAlive()) {
        KyrIAnnDimensionModel_var model = AttributeModel(self);
        if (!KyrCheckPointer(model.get(), "")) return nullptr;
        KyrBaseUnknown* component = nullptr;
        HRESULT hr = ((*model).*read)(component);
        KyrBaseUnknown_var held = KyrAdopt(component);
        if (!KyrCheckBool(SUCCEEDED(hr) && held, "")) return nullptr;
        cache.Set(held.get());
    }
    return KyrSmartPtr<Interface>(cache.Raw());
}

// A stored octet of "DimStyle": S_OK with it, S_FALSE when none is stored (output untouched), E_UNEXPECTED
// after a failed check when the attribute model is missing or the read fails.
HRESULT ReadOctet(KyrDrwDimDimension* self, HRESULT (KyrIAnnDimensionModel::*read)(unsigned char&),
                  unsigned char& value) {
    KyrIAnnDimensionModel_var model = AttributeModel(self);
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    unsigned char stored = 0;
    HRESULT hr = ((*model).*read)(stored);
    if (!KyrCheckBool(SUCCEEDED(hr), "")) return E_UNEXPECTED;
    if (hr == S_OK) value = stored;
    return hr == S_OK ? S_OK : S_FALSE;
}

// Writes an octet of "DimStyle": S_OK, or E_UNEXPECTED after a failed check.
HRESULT WriteOctet(KyrDrwDimDimension* self, HRESULT (KyrIAnnDimensionModel::*write)(unsigned char),
                   unsigned char value) {
    KyrIAnnDimensionModel_var model = AttributeModel(self);
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(((*model).*write)(value)), "")) return E_UNEXPECTED;
    return S_OK;
}

// The types whose symmetry mode is stored.
bool HasSymmetryMode(int type) {
    static constexpr int kTypes[] = {0, 1, 4, 7, 10, 11, 12, 25, 26};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// Single-sided dimensions (radius-like, a diameter with one end symbol, a one-sided chamfer) and the two
// torus dimensions.
bool IsSpecial(KyrIDrwDimDimension* dimension, int type) {
    return type == 23 || type == 24 || IsASingleSidedDim(KyrIDrwDimDimension_var(dimension));
}

// The dimension line, when it is one that may be foreshortened; null otherwise.
KyrIDrwDimDimensionLineLinear_var LinearLine(KyrIDrwDimDimension* dimension) {
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    return line ? KyrIDrwDimDimensionLineLinear_var(line.get()) : nullptr;
}

// The cumulation of the dimension: S_OK cumulated, S_FALSE not, E_FAIL when the dimension cannot tell.
HRESULT Cumulation(KyrIDrwDimDimension* dimension) {
    KyrIDftDimCumulate_var cumulate(dimension);
    if (!cumulate) return E_FAIL;
    return SUCCEEDED(cumulate->IsCumulated()) ? S_OK : S_FALSE;
}

// A mode or side of the stored settings: 1 or 2.
bool IsOneOrTwo(int value) {
    return value == 1 || value == 2;
}

// Writes a setting of 1 or 2 where its rule offers it: E_INVALIDARG for any other value, before anything is
// read; E_FAIL when the rule cannot tell; S_FALSE, nothing written, when it says no.
HRESULT WriteOffered(KyrDrwDimDimension* self, HRESULT (KyrDrwDimDimension::*rule)(unsigned char&),
                     HRESULT (KyrIAnnDimensionModel::*write)(unsigned char), int value) {
    if (!IsOneOrTwo(value)) return E_INVALIDARG;
    unsigned char available = 0;
    if (FAILED((self->*rule)(available))) return E_FAIL;
    if (!available) return S_FALSE;
    return WriteOctet(self, write, static_cast<unsigned char>(value));
}

// The dimension's clipping; a failed check when the dimension has none.
KyrIDrwDimClipping_var Clipping(KyrDrwDimDimension* self) {
    KyrIDrwDimClipping_var clipping(static_cast<KyrIDrwDimDimension*>(self));
    KyrCheckPointer(clipping.get(), KYR_CHECK_NULL_HANDLER);
    return clipping;
}

// The legacy dimension element linked to the dimension; null when there is none.
KyrILgcDimension_var LegacyDimension(KyrDrwDimDimension* self) {
    KyrILinkableObject_var element;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(static_cast<KyrIDrwDimDimension*>(self)),
                                             element);
    return element ? KyrILgcDimension_var(element.get()) : nullptr;
}

// An output handed on to a legacy query. It starts from what the caller holds, so that an output the query
// leaves alone keeps it, and is written back only where the caller gave somewhere to write.
template <class Value>
class Output {
public:
    explicit Output(Value* target) : _target(target), _value(target ? *target : Value()) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        if (_target) *_target = _value;
    }
    Value& operator*() { return _value; }

private:
    Value* _target;
    Value _value;
};

// The same for a 2D point given as two doubles.
class PointOutput {
public:
    explicit PointOutput(double* target)
        : _target(target), _value(target ? KyrMathPoint2D(target[0], target[1]) : KyrMathPoint2D()) {}
    PointOutput(const PointOutput&) = delete;
    PointOutput& operator=(const PointOutput&) = delete;
    ~PointOutput() {
        if (!_target) return;
        _target[0] = _value.GetX();
        _target[1] = _value.GetY();
    }
    KyrMathPoint2D& operator*() { return _value; }

private:
    double* _target;
    KyrMathPoint2D _value;
};
}  // namespace

KyrDrwDimDimension::KyrDrwDimDimension() = default;
KyrDrwDimDimension::~KyrDrwDimDimension() = default;

KyrDrwDimDimension* KyrDrwDimDimension::CreateInstance() {
    return new (std::nothrow) KyrDrwDimDimension;
}

int KyrDrwDimDimension::GetDimType() {
    // Within a build a read is handed out again until a type is written; a read that reported is not kept.
    const bool keep = _buildDepth > 0;
    if (keep && _buildTypeKept && _buildTypeWrites == KyrDimStoredWrites::Count()) return _buildType;
    KyrIAnnDimensionModel_var model = AttributeModel(this);
    if (!KyrCheckPointer(model.get(), "")) return 20;
    int type = 20;
    HRESULT hr = model->GetDimType(type);
    if (!KyrCheckBool(SUCCEEDED(hr), "")) return 20;
    const int read = hr == S_OK ? type : 20;
    if (keep) {
        _buildTypeKept = true;
        _buildType = read;
        _buildTypeWrites = KyrDimStoredWrites::Count();
    }
    return read;
}

int KyrDrwDimDimension::GetViewMode() {
    unsigned char mode = 0;
    return ReadOctet(this, &KyrIAnnDimensionModel::GetViewMode, mode) == S_OK && mode != 0 ? 1 : 0;
}

KyrIDrwDimExtensionLine_var KyrDrwDimDimension::GetExtensionLine() {
    return CachedPart<KyrIDrwDimExtensionLine>(this, _extLineLines, &KyrIAnnDimensionModel::GetDimensionLines);
}

KyrIDrwDimDimensionLine_var KyrDrwDimDimension::GetDimensionLine() {
    return CachedPart<KyrIDrwDimDimensionLine>(this, _dimLineLines, &KyrIAnnDimensionModel::GetDimensionLines);
}

KyrIDrwDimValue_var KyrDrwDimDimension::GetValue() {
    return CachedPart<KyrIDrwDimValue>(this, _valueEarly, &KyrIAnnDimensionModel::GetDimensionValue);
}

unsigned char KyrDrwDimDimension::GetSymmetryMode() {
    if (!HasSymmetryMode(GetDimType())) return 0;
    unsigned char mode = 0;
    return ReadOctet(this, &KyrIAnnDimensionModel::GetSymmetryMode, mode) == S_OK ? mode : 0;
}

void KyrDrwDimDimension::SetSymmetryMode(unsigned char mode) {
    WriteOctet(this, &KyrIAnnDimensionModel::SetSymmetryMode, mode);
}

void KyrDrwDimDimension::SetViewMode(unsigned char mode) {
    WriteOctet(this, &KyrIAnnDimensionModel::SetViewMode, mode);
}

void KyrDrwDimDimension::SetPosition(const double* point) {
    if (!KyrCheckPointer(point, "")) return;
    KyrIDrwAnnotation_var annotation(static_cast<KyrIDrwDimDimension*>(this));
    if (!KyrCheckPointer(annotation.get(), KYR_CHECK_NULL_HANDLER)) return;
    annotation->SetPosition(point[0], point[1]);
}

void KyrDrwDimDimension::ShowDualValue() {
    KyrIDrwDimValue_var value = GetValue();
    if (KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) value->SetDualValueDisplay(1);
}

void KyrDrwDimDimension::HideDualValue() {
    KyrIDrwDimValue_var value = GetValue();
    if (KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) value->SetDualValueDisplay(0);
}

void KyrDrwDimDimension::SetAngleSector(int sector) {
    KyrIDrwDimDimensionMdl_var model(static_cast<KyrIDrwDimDimension*>(this));
    if (KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) model->SetAngleSector(sector);
}

void KyrDrwDimDimension::GetAngleSector(int& sector) {
    KyrIDrwDimDimensionMdl_var model(static_cast<KyrIDrwDimDimension*>(this));
    if (KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) model->GetAngleSector(sector);
}

void KyrDrwDimDimension::GetLgcDimLineData(double* point1, int* value1, int* value2, double* point2, int* value3,
                                           int* value4, int* value5, double* point3) {
    KyrILgcDimension_var element = LegacyDimension(this);
    if (!element) return;
    PointOutput p1(point1), p2(point2), p3(point3);
    Output<int> v1(value1), v2(value2), v3(value3), v4(value4), v5(value5);
    element->GetDimensionLine(*p1, *v1, *v2, *p2, *v3, *v4, *v5, *p3);
}

void KyrDrwDimDimension::GetLgcExtLinesData(void*, int* value1, double* point1, double* point2, int* value2,
                                            int* value3, double* point3, double* point4, int* value4, int* value5) {
    KyrILgcDimension_var element = LegacyDimension(this);
    if (!element) return;
    PointOutput p1(point1), p2(point2), p3(point3), p4(point4);
    Output<int> v1(value1), v2(value2), v3(value3), v4(value4), v5(value5);
    // The legacy query does not read its first argument.
    element->GetSideGeometry(0, *v1, *p1, *p2, *v2, *v3, *p3, *p4, *v4, *v5);
}

// Yes (1) unless the line is foreshortened, the dimension cumulated, or the line has a leader; on a line of
// representation 1 only for a special or symmetric dimension.
HRESULT KyrDrwDimDimension::IsAutoModeAvailable(unsigned char& available) {
    available = 1;
    KyrIDrwDimDimensionLineLinear_var line = LinearLine(this);
    if (!line) return E_FAIL;
    // The foreshortened test on the line just asked: the same line the dimension would answer again.
    if (KyrDrwForshortenOfLine::InfoIfForshorten(this, line.get())) {
        available = 0;
        return S_OK;
    }
    HRESULT cumulated = Cumulation(this);
    if (FAILED(cumulated)) return E_FAIL;
    if (cumulated == S_OK) {
        available = 0;
        return S_OK;
    }
    switch (line->GetRepresentation()) {
        case 2:
        case 3:
            available = 0;
            break;
        case 1:
            available = IsSpecial(this, GetDimType()) || GetSymmetryMode() == 1 ? 1 : 0;
            break;
        default:
            break;
    }
    return S_OK;
}

HRESULT KyrDrwDimDimension::GetAutoMode(int& mode) {
    mode = 1;
    unsigned char available = 0;
    if (FAILED(IsAutoModeAvailable(available))) return E_FAIL;
    if (!available) return S_FALSE;
    unsigned char stored = 0;
    HRESULT hr = ReadOctet(this, &KyrIAnnDimensionModel::GetAutoMode, stored);
    if (FAILED(hr)) return E_UNEXPECTED;
    if (hr != S_OK) return E_FAIL;
    mode = stored;
    return S_OK;
}

HRESULT KyrDrwDimDimension::SetAutoMode(int mode) {
    return WriteOffered(this, &KyrDrwDimDimension::IsAutoModeAvailable, &KyrIAnnDimensionModel::SetAutoMode, mode);
}

// No (0) for a cumulated or foreshortened dimension; yes on a line of representation 0 and for a special or
// symmetric dimension; no for any other. A plain dimension on a line of representation 1 answers S_FALSE, which
// tells its value side apart: it is the second.
HRESULT KyrDrwDimDimension::IsValueSideAvailable(unsigned char& available) {
    available = 1;
    HRESULT cumulated = Cumulation(this);
    if (FAILED(cumulated)) return E_FAIL;
    if (cumulated == S_OK) {
        available = 0;
        return S_OK;
    }
    KyrIDrwDimDimensionLineLinear_var line = LinearLine(this);
    if (!line) return E_FAIL;
    // The foreshortened test on the line just asked: the same line the dimension would answer again.
    if (KyrDrwForshortenOfLine::InfoIfForshorten(this, line.get())) {
        available = 0;
        return S_OK;
    }
    const int representation = line->GetRepresentation();
    if (representation == 0) return S_OK;
    const bool special = IsSpecial(this, GetDimType());
    available = special ? 1 : 0;
    if (GetSymmetryMode() == 1) {
        available = 1;
        return S_OK;
    }
    return !special && representation == 1 ? S_FALSE : S_OK;
}

HRESULT KyrDrwDimDimension::GetValueSide(int& side) {
    unsigned char available = 0;
    HRESULT rule = IsValueSideAvailable(available);
    if (FAILED(rule)) return E_FAIL;
    if (!available) {
        side = rule == S_FALSE ? 2 : 1;
        return S_FALSE;
    }
    unsigned char stored = 0;
    if (FAILED(ReadOctet(this, &KyrIAnnDimensionModel::GetValueSide, stored))) return E_UNEXPECTED;
    side = IsOneOrTwo(stored) ? stored : 1;
    return S_OK;
}

HRESULT KyrDrwDimDimension::SetValueSide(int side) {
    return WriteOffered(this, &KyrDrwDimDimension::IsValueSideAvailable, &KyrIAnnDimensionModel::SetValueSide, side);
}

HRESULT KyrDrwDimDimension::GetAnalysisType(KyrRawCollint& types) {
    return KyrDrwDimServices::GetAnalysisType(KyrBaseUnknown_var(static_cast<KyrIDrwDimDimension*>(this)), types, 0);
}

HRESULT KyrDrwDimDimension::SetClipping(const double* point, int mode) {
    KyrIDrwDimClipping_var clipping = Clipping(this);
    return clipping ? clipping->SetClipping(point, mode) : E_UNEXPECTED;
}

HRESULT KyrDrwDimDimension::GetClipping(double* point, int& mode) {
    KyrIDrwDimClipping_var clipping = Clipping(this);
    return clipping ? clipping->GetClipping(point, mode) : E_UNEXPECTED;
}

HRESULT KyrDrwDimDimension::RemoveClipping() {
    KyrIDrwDimClipping_var clipping = Clipping(this);
    return clipping ? clipping->RemoveClipping() : E_UNEXPECTED;
}

HRESULT KyrDrwDimDimension::GetClippingMode(int& mode) {
    KyrIDrwDimClipping_var clipping = Clipping(this);
    return clipping ? clipping->GetClippingMode(mode) : E_UNEXPECTED;
}

// The legacy annotation standard of the drawing the object belongs to, as its legacy container answers it.
KyrIAnnotationStandard_var KyrDrwDimDimension::GetAnnotationStandard(KyrBaseUnknown* object) {
    if (!KyrCheckPointer(object, "")) return nullptr;
    KyrISpecObject_var feature(object);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrIDrwAccessContainer_var access(container.get());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    void* answered = nullptr;
    if (!KyrCheckBool(SUCCEEDED(access->GetLgcContainer(IID_KyrIAnnotationStandard, &answered)), "")) return nullptr;
    return KyrAdopt(static_cast<KyrIAnnotationStandard*>(answered));
}
