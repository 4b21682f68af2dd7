/*
 * Serves the analysis mode and the annotation colours from plain members; the mode is stored as
 * given, without a range check. The named colour queries pass a fixed row index to Answer, which
 * also backs the indexed GetColor, so the table is read in one place.
 */
#include "KyrAnnSettingsProviderAdapter.h"

HRESULT KyrAnnSettingsProviderAdapter::GetAnnAnalysisMode(int& mode) {
    mode = _analysisMode;
    return S_OK;
}

HRESULT KyrAnnSettingsProviderAdapter::SetAnnAnalysisMode(int mode) {
    _analysisMode = mode;
    return S_OK;
}

HRESULT KyrAnnSettingsProviderAdapter::GetColorDanglingAnnotation(int& red, int& green, int& blue) {
    return Answer(0, red, green, blue);
}

HRESULT KyrAnnSettingsProviderAdapter::GetColorIsolatedDimension(int& red, int& green, int& blue) {
    return Answer(1, red, green, blue);
}

HRESULT KyrAnnSettingsProviderAdapter::GetColorDrivingDimension(int& red, int& green, int& blue) {
    return Answer(2, red, green, blue);
}

HRESULT KyrAnnSettingsProviderAdapter::GetColorFakeDimension(int& red, int& green, int& blue) {
    return Answer(3, red, green, blue);
}

HRESULT KyrAnnSettingsProviderAdapter::GetColor(int index, int& red, int& green, int& blue) const {
    return Answer(index, red, green, blue);
}

HRESULT KyrAnnSettingsProviderAdapter::Answer(int index, int& red, int& green, int& blue) const {
    // The index is checked before the first write, which leaves the caller's three values intact
    // on refusal.
    if (index < 0 || index > 4) return E_INVALIDARG;
    red = _colors[index][0];
    green = _colors[index][1];
    blue = _colors[index][2];
    return S_OK;
}
