#include "KyrDftElementWithStyleForDimension.h"

#include <cstdlib>

KyrImplementClass(KyrDftElementWithStyleForDimension, CacheExtension, KyrDftElementWithStyle, KyrNull);

HRESULT KyrDftElementWithStyleForDimension::SetStyle(KyrIDftStyle* style, DftStyleApplyMode, DftStyleApplyContext) {
    if (!style) return E_INVALIDARG;
    wchar_t** names = nullptr;
    int count = 0;
    HRESULT hr = GetStyleTypes(&names, &count);
    Record("GetStyleTypes", hr);
    if (names) {
        for (int i = 0; i < count; ++i) std::free(names[i]);
        std::free(names);
    }
    Record("CheckTypeAndGaps", CheckTypeAndGaps());
    Record("CheckTypeAndCumulation", CheckTypeAndCumulation());
    Record("CheckType", CheckType());
    HRESULT value = ApplyValueStyle(style, 0);
    Record("ApplyValueStyle", value);
    HRESULT chamfer = ApplyChamferStyle(style);
    Record("ApplyChamferStyle", chamfer);
    if (FAILED(value)) return value;
    if (FAILED(chamfer)) return chamfer;
    return S_OK;
}
