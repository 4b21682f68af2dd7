// The drafting extension of a constraint-modeler dimension solution: the common node of the solution.
#pragma once
#include "KyrDimSolutionExt.h"
#include "KyrSmartPtr.h"

class KyrDimSolutionDftDim : public KyrDimSolutionExt {
public:
    explicit KyrDimSolutionDftDim(KyrBaseUnknown* commonNode) : _commonNode(commonNode) {}
    KyrDimSolutionDftDim(const KyrDimSolutionDftDim& other) = default;
    KyrDimSolutionDftDim& operator=(const KyrDimSolutionDftDim&) = delete;
    ~KyrDimSolutionDftDim() override = default;

    void Copy(KyrDimSolutionExt*& target) const override;
    void SetCommonNode(KyrBaseUnknown* node) { _commonNode = node; }
    // Into a null output, the node with a reference the caller releases: S_OK. Otherwise (no node, an output
    // already set, a failed query) the output is released and nulled: E_FAIL.
    HRESULT GetCommonNode(KyrBaseUnknown*& node) const;

private:
    KyrBaseUnknown_var _commonNode;
};
