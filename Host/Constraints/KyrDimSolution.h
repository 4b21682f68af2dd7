// A dimension solution of the constraint modeler: the application's extension attached to it (a copy of what
// was given); made on a context and a feature container, it receives from a 3D object's visualisation
// (KyrIDimVisualization) the dimension maths of the dimensions shown in that context, each with the
// representation it is read through, in the order they are added.
#pragma once
#include <vector>

#include "KyrDimContext.h"
#include "KyrDimFlags.h"
#include "KyrDimMath.h"
#include "KyrDimSolutionExt.h"
#include "KyrKeptExtension.h"
#include "KyrSmartPtr.h"

class KyrDimSolution {
public:
    // What a filling computes: the constraint and elements of each math, the maths themselves.
    static constexpr int M_ELEMENTS = 1;
    static constexpr int M_DIMMATH = 2;

    KyrDimSolution() = default;
    KyrDimSolution(const KyrDimContext* context, KyrBaseUnknown* container) : _context(context), _container(container) {}
    virtual ~KyrDimSolution() = default;

    void SetSolExtension(const KyrDimSolutionExt* extension) { _extension.Keep(extension); }
    const KyrDimSolutionExt* GetSolExtension() const { return _extension.Get(); }

    // The context and container it was made on (not held for the context; null when made without).
    const KyrDimContext* GetContext() const { return _context; }
    KyrBaseUnknown_var GetContainer() const { return _container; }
    KyrDimFlags& GetFlags() { return _flags; }
    const KyrDimFlags& GetFlags() const { return _flags; }

    // Appends a math and the representation it is read through (held).
    void AddDimMath(const KyrDimMath& math, KyrBaseUnknown* representation) {
        _maths.push_back(math);
        _representations.push_back(representation);
    }
    int GetNumberOfDimMath() const { return static_cast<int>(_maths.size()); }
    // Math i (from 0): S_OK; E_INVALIDARG, the output left, for another index.
    HRESULT GetDimMath(int index, KyrDimMath& math) const {
        if (index < 0 || index >= GetNumberOfDimMath()) return E_INVALIDARG;
        math = _maths[static_cast<size_t>(index)];
        return S_OK;
    }
    // The representation of math i: S_OK; E_INVALIDARG with null for another index.
    HRESULT GetDimRepresentation(int index, KyrBaseUnknown_var& representation) const {
        representation = nullptr;
        if (index < 0 || index >= GetNumberOfDimMath()) return E_INVALIDARG;
        representation = _representations[static_cast<size_t>(index)];
        return S_OK;
    }

private:
    KyrKeptExtension<KyrDimSolutionExt> _extension;
    const KyrDimContext* _context = nullptr;
    KyrBaseUnknown_var _container;
    KyrDimFlags _flags;
    std::vector<KyrDimMath> _maths;
    std::vector<KyrBaseUnknown_var> _representations;
};
