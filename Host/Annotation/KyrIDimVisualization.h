// A 3D object whose dimensions can be shown in a drafting view: it fills a dimension solution with the maths of
// its dimensions for the solution's context.
#pragma once
#include "KyrSmartPtr.h"

class KyrDimSolution;

extern const KyrIID IID_KyrIDimVisualization;

class KyrIDimVisualization : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Adds to the solution the dimension maths its flags ask for, each with its representation; E_NOTIMPL,
    // nothing added, for an object that shows none.
    virtual HRESULT FillDimSolution(KyrDimSolution& /*solution*/) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDimVisualization> KyrIDimVisualization_var;
