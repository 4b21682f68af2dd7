// What the constraint modeler is asked to dimension: the application's extension attached to it (a copy of
// what was given, made with the extension's Copy; the caller keeps and deletes its own object).
#pragma once
#include "KyrDimContextExt.h"
#include "KyrKeptExtension.h"

class KyrDimContext {
public:
    // Keeps a copy of the extension (null removes the one kept).
    void SetCtxExtension(const KyrDimContextExt* extension) { _extension.Keep(extension); }
    // The extension kept, owned by the context; null when none.
    const KyrDimContextExt* GetCtxExtension() const { return _extension.Get(); }

private:
    KyrKeptExtension<KyrDimContextExt> _extension;
};
