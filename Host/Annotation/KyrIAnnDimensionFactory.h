// The factory of annotation dimensions of a presentation context (a view): a dimension made from a definition.
#pragma once
#include "KyrDimensionDefinition.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnDimensionFactory;

class KyrIAnnDimensionFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The new dimension into the output (null when none is made); S_OK when made, E_FAIL otherwise.
    virtual HRESULT CreateDimension(const KyrDimensionDefinition& definition, KyrBaseUnknown_var& dimension) = 0;
};
typedef KyrSmartPtr<KyrIAnnDimensionFactory> KyrIAnnDimensionFactory_var;
