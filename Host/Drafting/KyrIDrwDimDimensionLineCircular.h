// The circular dimension line of an angle dimension: its start, its end and the centre of its arc.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimDimensionLineCircular;

class KyrIDrwDimDimensionLineCircular : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void GetPoints(double* start, double* end, double* centre) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimDimensionLineCircular> KyrIDrwDimDimensionLineCircular_var;
