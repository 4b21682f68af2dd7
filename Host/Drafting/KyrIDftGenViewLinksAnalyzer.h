// The links analyzer of a generative view: the placement of a 3D object in the view, computed between a begin
// and an end step within a generation context.
#pragma once
#include "KyrDftGenContext.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftGenViewLinksAnalyzer;

class KyrIDftGenViewLinksAnalyzer : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Begin(KyrDftGenContext& context) = 0;
    // A new transformation for the caller; a failure may leave a partial one, which the caller discards.
    virtual HRESULT ComputePlacement(KyrBaseUnknown* object, int flag, KyrMathTransformation*& placement) = 0;
    virtual HRESULT End(KyrDftGenContext& context) = 0;
};
typedef KyrSmartPtr<KyrIDftGenViewLinksAnalyzer> KyrIDftGenViewLinksAnalyzer_var;
