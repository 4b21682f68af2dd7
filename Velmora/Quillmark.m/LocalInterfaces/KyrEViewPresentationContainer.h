// A view (also a 2D-layout view) as a presentation container: entered, its label annotations visited in the order
// of its annotation set, left.
#pragma once
#include "KyrIAnnPresentationContainer.h"

class KyrEViewPresentationContainer : public KyrIAnnPresentationContainer {
    KyrDeclareClass;

public:
    HRESULT Visit(KyrAnnPresentationVisitor* visitor) override;
};
