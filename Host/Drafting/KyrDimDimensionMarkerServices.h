// The end-symbol shapes of a dimension line and the services that relate them to the stored symbol numbers: the
// table below, symbol number n being the shape of the same number, 0 to 13.
#pragma once
#include "KyrTypes.h"

enum KyrDimensionSymbolShape : int {
    KyrDimSymbolNone = 0,
    KyrDimSymbolOpenArrow = 1,
    KyrDimSymbolClosedArrow = 2,
    KyrDimSymbolFilledArrow = 3,
    KyrDimSymbolSymmetricArrow = 4,
    KyrDimSymbolSlash = 5,
    KyrDimSymbolCircle = 6,
    KyrDimSymbolFilledCircle = 7,
    KyrDimSymbolScoredCircle = 8,
    KyrDimSymbolCircledCross = 9,
    KyrDimSymbolTriangle = 10,
    KyrDimSymbolFilledTriangle = 11,
    KyrDimSymbolPlus = 12,
    KyrDimSymbolCross = 13,
};

class KyrDimDimensionMarkerServices {
public:
    // The shape of a symbol number; E_FAIL (shape left alone) for a number outside the table.
    static HRESULT IntToKyrDimensionSymbolShape(int symbol, KyrDimensionSymbolShape& shape);
    // The symbol number of a shape; E_FAIL (number left alone) for a shape outside the table.
    static HRESULT KyrDimensionSymbolShapeToInt(KyrDimensionSymbolShape shape, int& symbol);
    // Whether a dimension line may carry the shape (every shape of the table). S_OK.
    static HRESULT IsSymbolSupported(KyrDimensionSymbolShape shape, unsigned char& supported);
    // Whether reversing a marker of that shape changes it: the arrows and triangles are, the others look the same
    // both ways. S_OK; E_FAIL (flag false) for a shape outside the table.
    static HRESULT IsMarkerReversible(KyrDimensionSymbolShape shape, unsigned char& reversible);

    KyrDimDimensionMarkerServices() = delete;
};
