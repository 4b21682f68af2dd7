// The dimension model's local services: the values of the dimension as its value object or its constraint give
// them.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimDimensionMdlLocal;

class KyrIDrwDimDimensionMdlLocal : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Ties a dimension that lost its references to a new constraint on geometry equivalent to itself (S_OK,
    // E_FAIL, E_UNEXPECTED).
    virtual HRESULT AssociateToEquivalentGeometry() { return E_NOTIMPL; }
    // The values of a chamfer dimension, the list emptied first (S_OK from its constraint or its saved values,
    // S_FALSE from its legacy element).
    virtual HRESULT GetChamferValues(KyrRawColldouble&) { return E_NOTIMPL; }
    // Saves the values of a chamfer dimension's constraint in the dimension, before the constraint goes.
    virtual HRESULT SaveChamferValues() { return E_NOTIMPL; }
    // Clears the list and fills it with the dimension's values: the value of its value object or, for a chamfer,
    // the non-zero values of the knowledge parameters of its constraint (at most four).
    virtual HRESULT GetDimensionValues(KyrRawColldouble& values) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimDimensionMdlLocal> KyrIDrwDimDimensionMdlLocal_var;
