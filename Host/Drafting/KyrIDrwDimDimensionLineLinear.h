// A dimension line that may be foreshortened: the dimension-line operations, then the foreshortened data and
// flag.
#pragma once
#include "KyrIDrwDimDimensionLine.h"

class KyrIDrwDimDimensionLineForshortened;
typedef KyrSmartPtr<KyrIDrwDimDimensionLineForshortened> KyrIDrwDimDimensionLineForshortened_var;

extern const KyrIID IID_KyrIDrwDimDimensionLineLinear;

class KyrIDrwDimDimensionLineLinear : public virtual KyrIDrwDimDimensionLine {
    KyrDeclareInterface;

public:
    virtual KyrIDrwDimDimensionLineForshortened_var GetForshortenInfo() = 0;
    virtual int IsForshorten() = 0;
    virtual void SetForshorten(int on) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimDimensionLineLinear> KyrIDrwDimDimensionLineLinear_var;
