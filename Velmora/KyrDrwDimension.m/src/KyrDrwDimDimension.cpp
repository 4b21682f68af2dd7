#include "KyrDrwDimDimension.h"

#include <new>

KyrImplementClass(KyrDrwDimDimension, DataExtension, KyrIDrwDimDimension, DrwDimension);

KyrDrwDimDimension::KyrDrwDimDimension() = default;
KyrDrwDimDimension::~KyrDrwDimDimension() = default;

KyrDrwDimDimension* KyrDrwDimDimension::CreateInstance() {
    return new (std::nothrow) KyrDrwDimDimension;
}

int KyrDrwDimDimension::GetDimType() { return 20; }
int KyrDrwDimDimension::GetViewMode() { return 0; }
KyrIDrwDimExtensionLine_var KyrDrwDimDimension::GetExtensionLine() { return nullptr; }
KyrIDrwDimDimensionLine_var KyrDrwDimDimension::GetDimensionLine() { return nullptr; }
KyrIDrwDimValue_var KyrDrwDimDimension::GetValue() { return nullptr; }
unsigned char KyrDrwDimDimension::GetSymmetryMode() { return 0; }
void KyrDrwDimDimension::SetSymmetryMode(unsigned char) {}
void KyrDrwDimDimension::SetPosition(const double*) {}
void KyrDrwDimDimension::SetViewMode(unsigned char) {}
void KyrDrwDimDimension::ShowDualValue() {}
void KyrDrwDimDimension::HideDualValue() {}
void KyrDrwDimDimension::SetAngleSector(int) {}
void KyrDrwDimDimension::GetAngleSector(int&) {}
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
