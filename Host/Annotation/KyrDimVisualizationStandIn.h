// A 3D object of the model (late type "Dim3DSet") showing its dimensions in drafting views: a feature holding
// 3D dimensional constraints and, as a test sets them, extra dimension maths. A filling adds first each
// constraint's current math (its dimension math as the constraint answers it at that moment, with the
// constraint and its elements when the flags ask for elements), then the extra maths, all read through one new
// representation whose math i is the solution's math i. Every filling is counted and keeps a copy of the
// context's extension and support planes it was asked for. Closing its container lets go of what it holds, the
// kept copy among them (it may name the body itself, as the first selection of a generated dimension's context).
#pragma once
#include <memory>
#include <vector>

#include "KyrDimContextExt.h"
#include "KyrDimMath.h"
#include "KyrIDimVisualization.h"
#include "KyrMathPlane.h"
#include "KyrSpecObject.h"

class KyrDimVisualizationStandIn : public KyrSpecObject, public KyrIDimVisualization {
public:
    KyrDimVisualizationStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT FillDimSolution(KyrDimSolution& solution) override;
    void ReleaseContents() override;

    std::vector<KyrBaseUnknown_var> constraints;  // 3D dimensional constraints (KyrIDimCst)
    std::vector<KyrDimMath> extraMaths;
    bool refuses = false;  // a filling adds nothing and answers E_FAIL

    int fillings = 0;
    int flagsSeen = 0;
    // A copy, holding what the extension holds (its view among them) until the next filling; null when none.
    std::unique_ptr<KyrDimContextExt> contextExtensionSeen;
    std::vector<KyrMathPlane> supportsSeen;
};
