#include "KyrDrwDimClipping.h"

#include <new>

KyrImplementClass(KyrDrwDimClipping, DataExtension, KyrIDrwDimClipping, DrwDimension);

KyrDrwDimClipping* KyrDrwDimClipping::CreateInstance() {
    return new (std::nothrow) KyrDrwDimClipping;
}

HRESULT KyrDrwDimClipping::SetClipping(const double*, int) { return E_NOTIMPL; }
HRESULT KyrDrwDimClipping::RemoveClipping() { return E_NOTIMPL; }
HRESULT KyrDrwDimClipping::GetClipping(double*, int&) { return E_NOTIMPL; }
HRESULT KyrDrwDimClipping::GetClippingMode(int&) { return E_NOTIMPL; }
int KyrDrwDimClipping::GetStoredClippingMode() { return 0; }
HRESULT KyrDrwDimClipping::WriteClipping(double, double, int) { return E_NOTIMPL; }
