// Paste adapter of drafting annotations: re-attaches the annotation and its first leader to the element it is
// pasted onto, isolates it under a sub-sketch, pastes its leaders, position and orientation and builds it.
#pragma once
#include "KyrAnnDrwElementAdapter.h"

class KyrDrwAnnotationElementAdapter : public KyrAnnDrwElementAdapter {
public:
    // Position's, orientation's, then each leader's pointed elements.
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;

protected:
    HRESULT DoCheckValidityInNewContext(KyrBaseUnknown* view) override;
    HRESULT DoSpecificAfterActivation(const KyrISpecObject_var& target) override;
    // Isolates the annotation when its father is a sub-sketch.
    HRESULT DoPrivateAjustForPaste();
};
