// The colour table a drawing's presentation names (its "ColorTable"): the colour of a legacy colour number.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwColorTable;

class KyrIDrwColorTable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The red, green and blue (0 to 255) of a legacy colour number. E_INVALIDARG outside 2..127, E_FAIL for a
    // number the table holds no colour for; the outputs are then left.
    virtual HRESULT GetColor(int number, int& red, int& green, int& blue) = 0;
};
typedef KyrSmartPtr<KyrIDrwColorTable> KyrIDrwColorTable_var;
