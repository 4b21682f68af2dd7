#include "KyrDrwDimDimensionLine.h"

// The direction of the line is not kept yet.
HRESULT KyrDrwDimDimensionLine::GetDirection(KyrDrwDimRepresentation&, KyrBaseUnknown_var&, double&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionLine::GetDirection(KyrDrwDimRepresentation&, double*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetDirection(KyrDrwDimRepresentation, KyrBaseUnknown_var, double) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionLine::SetDirection(KyrDrwDimRepresentation, double*) { return E_NOTIMPL; }
