// What the constraint modeler is asked to dimension: the application's extension attached to it (a copy of
// what was given, made with the extension's Copy; the caller keeps and deletes its own object) and the support
// planes the dimensions are laid in.
#pragma once
#include <vector>

#include "KyrDimContextExt.h"
#include "KyrKeptExtension.h"
#include "KyrMathPlane.h"

class KyrDimContext {
public:
    virtual ~KyrDimContext() = default;
    // Keeps a copy of the extension (null removes the one kept).
    void SetCtxExtension(const KyrDimContextExt* extension) { _extension.Keep(extension); }
    // The extension kept, owned by the context; null when none.
    const KyrDimContextExt* GetCtxExtension() const { return _extension.Get(); }
    // Keeps copies of the count planes given (none for a null array or a count below 1).
    void SetSupports(int count, const KyrMathPlane* planes) {
        _supports.clear();
        if (planes)
            for (int i = 0; i < count; ++i) _supports.push_back(planes[i]);
    }
    int GetNumberOfSupports() const { return static_cast<int>(_supports.size()); }
    // Support i (from 0); the default plane for another index.
    KyrMathPlane GetSupport(int index) const {
        return index >= 0 && index < GetNumberOfSupports() ? _supports[static_cast<size_t>(index)] : KyrMathPlane();
    }

private:
    KyrKeptExtension<KyrDimContextExt> _extension;
    std::vector<KyrMathPlane> _supports;
};
