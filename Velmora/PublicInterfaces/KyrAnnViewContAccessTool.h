// Access from any object of a drawing (a view, an annotation, a dimension, a container) to its drawing, its
// drawing container and the name of its drafting standard.
#pragma once
#include "KyrIContainer.h"
#include "KyrIDrawing.h"
#include "KyrUnicodeString.h"

class KyrAnnViewContAccessTool {
public:
    // The drawing owning the object (the object itself for a drawing), null when none; caller's reference.
    static KyrIDrawing* FindDrawing(KyrBaseUnknown* object);
    // The feature container of a feature; a drawing or 2D-layout container itself; for another container,
    // the container of its drawing, else that container; null for anything else.
    static KyrIContainer_var GetDrwCont(KyrBaseUnknown* object);
    // The name of the drafting standard of the object's drawing; empty when it cannot be found.
    static KyrUnicodeString GetDrwStandardName(KyrBaseUnknown* object);

    KyrAnnViewContAccessTool() = delete;
};
