// The constraint analysis of views ("View"), attached per session: a scripted record per view (the codes of each
// element, the answer of CanSetConstraint) and a journal of the constraint types asked.
#pragma once
#include <map>
#include <vector>

#include "KyrI2DConstraintAnalysis.h"

struct KyrI2DConstraintAnalysisScript {
    std::map<KyrBaseUnknown*, std::vector<int>> codes;  // by element implementation
    HRESULT status = S_OK;
    int answer = 1;
    KyrBaseUnknown_var existing;
    std::vector<int> typesAsked;
    bool raises = false;  // CanSetConstraint raises a host error (KyrError)
};

class KyrI2DConstraintAnalysisStandIn : public KyrI2DConstraintAnalysis {
    KyrDeclareClass;

public:
    static HRESULT Attach();
    static KyrI2DConstraintAnalysisScript& Of(KyrBaseUnknown* view);

    HRESULT GetElementCodes(KyrBaseUnknown* element, KyrRawCollint& codes, int first, int second) override;
    HRESULT CanSetConstraint(int type2D, KyrBaseUnknown* first, KyrBaseUnknown* second, KyrBaseUnknown* third,
                             int& answer, KyrBaseUnknown_var& existing) override;
};
