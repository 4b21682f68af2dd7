// A dimension solution of the constraint modeler: the application's extension attached to it (a copy of what
// was given).
#pragma once
#include <memory>

#include "KyrDimSolutionExt.h"

class KyrDimSolution {
public:
    KyrDimSolution() = default;
    KyrDimSolution(const KyrDimSolution& other) { SetSolExtension(other._extension.get()); }
    KyrDimSolution& operator=(const KyrDimSolution& other) {
        if (this != &other) SetSolExtension(other._extension.get());
        return *this;
    }
    void SetSolExtension(const KyrDimSolutionExt* extension) {
        KyrDimSolutionExt* copy = nullptr;
        if (extension) extension->Copy(copy);
        _extension.reset(copy);
    }
    const KyrDimSolutionExt* GetSolExtension() const { return _extension.get(); }

private:
    std::unique_ptr<KyrDimSolutionExt> _extension;
};
