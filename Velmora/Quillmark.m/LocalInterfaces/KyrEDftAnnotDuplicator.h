// A view ("View", "ViewTlv") duplicating annotations into itself: the annotations are extracted from the view's
// container and pasted onto the view's path, and what was pasted as annotations is handed back.
#pragma once
#include "KyrIDftAnnotDuplicator.h"

class KyrEDftAnnotDuplicator : public KyrIDftAnnotDuplicator {
    KyrDeclareClass;

public:
    // A dimension driven by a dimension constraint takes the constraint's sketch elements along (their graphic
    // property set to 0 once pasted). E_INVALIDARG for a null annotation or output; E_FAIL when the view cannot
    // copy and paste or nothing pasted is an annotation.
    HRESULT DuplicateAnnotation(KyrBaseUnknown* annotation, KyrIDftAnnotation** result,
                                const KyrFormat* format) override;
    // Every pasted annotation is appended (a reference each for the caller); S_OK when one at least was.
    HRESULT DuplicateAnnotations(const KyrRawCollPV& annotations, KyrRawCollPV& results,
                                 const KyrFormat* format) override;
};
