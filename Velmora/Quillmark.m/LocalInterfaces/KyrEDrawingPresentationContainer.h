// A drawing (also a 2D layout) as a presentation container: its sheets, in order, each visited with the same
// visitor; the drawing itself is neither entered nor left.
#pragma once
#include "KyrIAnnPresentationContainer.h"

class KyrEDrawingPresentationContainer : public KyrIAnnPresentationContainer {
    KyrDeclareClass;

public:
    HRESULT Visit(KyrAnnPresentationVisitor* visitor) override;
};
