// What only chamfer dimensions have: the representation type (2 one extension line, 3 two) and the value format
// ("DimStyle" ChamferRepType and ChamferValFormat, through the dimension model), and the two measured values
// (the local dimension model). Changing the value format moves the number formats of the value's two parts so
// that each part keeps a format of its kind, length or angle.
#pragma once
#include "KyrIDftDimChamfer.h"

class KyrEDftDimChamfer : public KyrIDftDimChamfer {
    KyrDeclareClass;

public:
    // S_OK, or KyrChamferFrozen when the representation may not be changed (a dimension of creation type 5 or in
    // the impossible-update state).
    HRESULT GetRepresentationType(int* type) override;
    // Types other than 2 and 3 are refused with E_INVALIDARG; a representation that may not be changed with
    // E_FAIL.
    HRESULT SetRepresentationType(int type) override;
    HRESULT GetValueFormat(KyrDrwDimChfValFormat* format) override;
    // Formats outside 1 to 4 are refused with E_INVALIDARG.
    HRESULT SetValueFormat(KyrDrwDimChfValFormat format) override;
    // S_FALSE when the local model cannot give the values; both outputs are 0.0 until set.
    HRESULT GetValues(double* first, double* second) override;

    static constexpr HRESULT KyrChamferFrozen = 0x00040201;
};
