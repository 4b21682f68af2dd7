// What the constraint modeler is asked to dimension: the application's extension attached to it (a copy of
// what was given, made with the extension's Copy; the caller keeps and deletes its own object).
#pragma once
#include <memory>

#include "KyrDimContextExt.h"

class KyrDimContext {
public:
    KyrDimContext() = default;
    KyrDimContext(const KyrDimContext& other) { SetCtxExtension(other._extension.get()); }
    KyrDimContext& operator=(const KyrDimContext& other) {
        if (this != &other) SetCtxExtension(other._extension.get());
        return *this;
    }
    // Keeps a copy of the extension (null removes the one kept).
    void SetCtxExtension(const KyrDimContextExt* extension) {
        KyrDimContextExt* copy = nullptr;
        if (extension) extension->Copy(copy);
        _extension.reset(copy);
    }
    // The extension kept, owned by the context; null when none.
    const KyrDimContextExt* GetCtxExtension() const { return _extension.get(); }

private:
    std::unique_ptr<KyrDimContextExt> _extension;
};
