#include "KyrDimDimensionMarkerServices.h"

namespace {
constexpr int kShapeCount = 14;

bool InTable(int value) {
    return value >= 0 && value < kShapeCount;
}
}  // namespace

HRESULT KyrDimDimensionMarkerServices::IntToKyrDimensionSymbolShape(int symbol, KyrDimensionSymbolShape& shape) {
    if (!InTable(symbol)) return E_FAIL;
    shape = static_cast<KyrDimensionSymbolShape>(symbol);
    return S_OK;
}

HRESULT KyrDimDimensionMarkerServices::KyrDimensionSymbolShapeToInt(KyrDimensionSymbolShape shape, int& symbol) {
    if (!InTable(shape)) return E_FAIL;
    symbol = static_cast<int>(shape);
    return S_OK;
}

HRESULT KyrDimDimensionMarkerServices::IsSymbolSupported(KyrDimensionSymbolShape shape, unsigned char& supported) {
    supported = InTable(shape) ? 1 : 0;
    return S_OK;
}

HRESULT KyrDimDimensionMarkerServices::IsMarkerReversible(KyrDimensionSymbolShape shape, unsigned char& reversible) {
    reversible = 0;
    if (!InTable(shape)) return E_FAIL;
    switch (shape) {
        case KyrDimSymbolOpenArrow:
        case KyrDimSymbolClosedArrow:
        case KyrDimSymbolFilledArrow:
        case KyrDimSymbolSymmetricArrow:
        case KyrDimSymbolTriangle:
        case KyrDimSymbolFilledTriangle:
            reversible = 1;
            break;
        default:
            break;
    }
    return S_OK;
}
