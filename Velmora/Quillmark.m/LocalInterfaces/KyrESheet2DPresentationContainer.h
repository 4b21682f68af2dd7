// A sheet (also a 2D-layout sheet) as a presentation container: a design sheet visits its views from the third
// on (the first two are the sheet's own); a detail sheet presents nothing.
#pragma once
#include "KyrIAnnPresentationContainer.h"

class KyrESheet2DPresentationContainer : public KyrIAnnPresentationContainer {
    KyrDeclareClass;

public:
    HRESULT Visit(KyrAnnPresentationVisitor* visitor) override;
};
