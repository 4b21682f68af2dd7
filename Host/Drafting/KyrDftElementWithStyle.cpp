#include "KyrDftElementWithStyle.h"

KyrImplementClass(KyrDftElementWithStyle, CacheExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrDftElementWithStyle::SetFontProperties(KyrIDftStyle* style) {
    HRESULT hr = style ? S_OK : E_INVALIDARG;
    Record("SetFontProperties", hr);
    return hr;
}

HRESULT KyrDftElementWithStyle::SetGraphicProperties(KyrIDftStyle* style) {
    HRESULT hr = style ? S_OK : E_INVALIDARG;
    Record("SetGraphicProperties", hr);
    return hr;
}
