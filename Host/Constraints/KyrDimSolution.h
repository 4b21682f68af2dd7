// A dimension solution of the constraint modeler: the application's extension attached to it (a copy of what
// was given).
#pragma once
#include "KyrDimSolutionExt.h"
#include "KyrKeptExtension.h"

class KyrDimSolution {
public:
    void SetSolExtension(const KyrDimSolutionExt* extension) { _extension.Keep(extension); }
    const KyrDimSolutionExt* GetSolExtension() const { return _extension.Get(); }

private:
    KyrKeptExtension<KyrDimSolutionExt> _extension;
};
