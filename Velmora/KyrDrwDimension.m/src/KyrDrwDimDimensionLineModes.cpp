#include "KyrDrwDimDimensionLine.h"

// The representation word: not read yet.
HRESULT KyrDrwDimDimensionLine::GetRealMeasuringRepresentationModes(KyrDrwDimMeasuringMode&,
                                                                    KyrDrwDimRepresentationMode&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionLine::GetMeasuringRepresentationModes(KyrDrwDimMeasuringMode&,
                                                                KyrDrwDimRepresentationMode&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionLine::SetMeasuringRepresentationModes(KyrDrwDimMeasuringMode, KyrDrwDimRepresentationMode) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionLine::_GetDrwDimRepresentation(KyrDrwDimRepresentation&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::_SetDrwDimRepresentation(KyrDrwDimRepresentation) { return E_NOTIMPL; }
