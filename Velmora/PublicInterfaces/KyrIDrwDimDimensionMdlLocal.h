// The dimension model's local services: the values of the dimension as its value object or its constraint give
// them.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimDimensionMdlLocal;

class KyrIDrwDimDimensionMdlLocal : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Clears the list and fills it with the dimension's values: the value of its value object or, for a chamfer,
    // the non-zero values of the knowledge parameters of its constraint (at most four).
    virtual HRESULT GetDimensionValues(KyrRawColldouble& values) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimDimensionMdlLocal> KyrIDrwDimDimensionMdlLocal_var;
