#include "KyrDrwDimDimension.h"

#include <new>

#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrDrwDimDimension, DataExtension, KyrIDrwDimDimension, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimension");

// The early object in the cache, read first from its component slot of "DimInst" when the cache is empty.
// A missing attribute model, a failed read or an unvalued slot fails an internal check and answers null.
template <class Interface>
KyrSmartPtr<Interface> CachedPart(KyrDrwDimDimension* self, KyrBaseUnknown_WR& cache,
                                  HRESULT (KyrIAnnDimensionModel::*read)(KyrBaseUnknown*&)) {
    if (!cache.IsAlive()) {
        KyrIAnnDimensionModel_var model(static_cast<KyrIDrwDimDimension*>(self));
        if (!KyrCheckPointer(model.get(), "")) return nullptr;
        KyrBaseUnknown* component = nullptr;
        HRESULT hr = ((*model).*read)(component);
        KyrBaseUnknown_var held = KyrAdopt(component);
        if (!KyrCheckBool(SUCCEEDED(hr) && held, "")) return nullptr;
        cache.Set(held.get());
    }
    return KyrSmartPtr<Interface>(cache.Raw());
}
}  // namespace

KyrDrwDimDimension::KyrDrwDimDimension() = default;
KyrDrwDimDimension::~KyrDrwDimDimension() = default;

KyrDrwDimDimension* KyrDrwDimDimension::CreateInstance() {
    return new (std::nothrow) KyrDrwDimDimension;
}

int KyrDrwDimDimension::GetDimType() {
    KyrIAnnDimensionModel_var model(static_cast<KyrIDrwDimDimension*>(this));
    if (!KyrCheckPointer(model.get(), "")) return 20;
    int type = 20;
    HRESULT hr = model->GetDimType(type);
    if (!KyrCheckBool(SUCCEEDED(hr), "")) return 20;
    return hr == S_OK ? type : 20;
}

int KyrDrwDimDimension::GetViewMode() { return 0; }

KyrIDrwDimExtensionLine_var KyrDrwDimDimension::GetExtensionLine() {
    return CachedPart<KyrIDrwDimExtensionLine>(this, _extLineLines, &KyrIAnnDimensionModel::GetDimensionLines);
}

KyrIDrwDimDimensionLine_var KyrDrwDimDimension::GetDimensionLine() {
    return CachedPart<KyrIDrwDimDimensionLine>(this, _dimLineLines, &KyrIAnnDimensionModel::GetDimensionLines);
}

KyrIDrwDimValue_var KyrDrwDimDimension::GetValue() {
    return CachedPart<KyrIDrwDimValue>(this, _valueEarly, &KyrIAnnDimensionModel::GetDimensionValue);
}
unsigned char KyrDrwDimDimension::GetSymmetryMode() { return 0; }
void KyrDrwDimDimension::SetSymmetryMode(unsigned char) {}
void KyrDrwDimDimension::SetPosition(const double*) {}
void KyrDrwDimDimension::SetViewMode(unsigned char) {}
void KyrDrwDimDimension::ShowDualValue() {}
void KyrDrwDimDimension::HideDualValue() {}
void KyrDrwDimDimension::SetAngleSector(int sector) {
    KyrIDrwDimDimensionMdl_var model(static_cast<KyrIDrwDimDimension*>(this));
    if (KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) model->SetAngleSector(sector);
}

void KyrDrwDimDimension::GetAngleSector(int& sector) {
    KyrIDrwDimDimensionMdl_var model(static_cast<KyrIDrwDimDimension*>(this));
    if (KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) model->GetAngleSector(sector);
}
void KyrDrwDimDimension::GetLgcDimLineData(double*, int*, int*, double*, int*, int*, int*, double*) {}
void KyrDrwDimDimension::GetLgcExtLinesData(void*, int*, double*, double*, int*, int*, double*, double*, int*, int*) {}
HRESULT KyrDrwDimDimension::GetAutoMode(int&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::SetAutoMode(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::IsAutoModeAvailable(unsigned char&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::GetValueSide(int&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::SetValueSide(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::IsValueSideAvailable(unsigned char&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::GetAnalysisType(KyrRawCollint&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::SetClipping(const double*, int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::GetClipping(double*, int&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::RemoveClipping() { return E_NOTIMPL; }
HRESULT KyrDrwDimDimension::GetClippingMode(int&) { return E_NOTIMPL; }
KyrIAnnotationStandard_var KyrDrwDimDimension::GetAnnotationStandard(KyrBaseUnknown*) { return nullptr; }
