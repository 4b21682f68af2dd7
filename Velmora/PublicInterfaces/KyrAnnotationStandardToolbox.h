// Operations on the legacy annotation standard of a drawing: reset, copy to another drawing, and the entry
// point that resets the legacy standard of the drawing of any object.
#pragma once
#include "KyrIContainer.h"
#include "KyrTypes.h"

class KyrIAnnotationStandard;
class KyrIDftStandard;

class KyrAnnotationStandardToolbox {
public:
    // Deletes the standard's legacy elements; with reinit, builds a fresh standard of the same name and has
    // the font mapping reset (and synchronised with resetMapping).
    static HRESULT ResetAnnotationStandard(KyrIAnnotationStandard* standard, bool reinit, bool resetMapping);
    // The source's project element and name onto the target.
    static HRESULT CopyAnnotationStandard(KyrIAnnotationStandard* source, KyrIAnnotationStandard* target);
    static HRESULT ResetLgcAnnotationStandard(KyrBaseUnknown* object, bool reinit, bool resetMapping);

    // The drawing container of an object (the object itself, or a feature's container), and its drawing's
    // legacy annotation container; null on failure.
    static KyrIContainer_var GetDrawingContainer(KyrBaseUnknown* object);
    static KyrIContainer_var GetLegacyContainer(KyrBaseUnknown* drawingContainer);
};
