/*
 * Turns a type code into one shared object per supported code. Computing the math only copies what
 * the style returns, so the object's own code plays no part in it.
 */
#include "KyrCstDimType.h"

const KyrCstDimType* KyrCstDimType::GetCstDimType(int code) {
    // Built on the first call and kept to process end: callers must not delete what they get.
    static const KyrCstDimType distance(2), length(6), angle(7), radius(13), chamfer(16);
    switch (code) {
        case 2:
            return &distance;
        case 6:
            return &length;
        case 7:
            return &angle;
        case 13:
            return &radius;
        case 16:
            return &chamfer;
        default:
            return nullptr;
    }
}

HRESULT KyrCstDimType::ComputeDimMath(KyrIDimDimensionStyle* style, KyrDimMath& math) const {
    if (!style) return E_FAIL;
    math = style->GetStyleDimMath();
    return S_OK;
}
