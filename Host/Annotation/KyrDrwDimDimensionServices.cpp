#include "KyrDrwDimDimensionServices.h"

#include "KyrIDrwDimDimensionLine.h"

HRESULT KyrDrwDimDimensionServices::GetPtsOfLDC(const KyrIDrwDimDimension_var& dimension, int, double* first,
                                                double* second, double* third, int& kind) {
    if (!dimension || !first || !second || !third) return E_FAIL;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!line) return E_FAIL;
    line->GetPoints(first, second, third);
    kind = dimension->GetDimType() == 4 ? 2 : 1;
    return S_OK;
}
