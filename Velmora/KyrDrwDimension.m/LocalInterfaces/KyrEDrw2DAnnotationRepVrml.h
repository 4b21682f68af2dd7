// The VRML 1 maker of a 2D annotation representation: one colour for the whole representation (its own
// attribute set, so the status colour when one was applied), then its lines and geometric texts handed to their
// own makers. Arcs, polygons and markers are not written.
#pragma once
#include "KyrProtocolVrmlMaker.h"

class KyrEDrw2DAnnotationRepVrml : public KyrProtocolVrmlMaker {
public:
    // The identifier made at load: "KyrEDrw2DAnnotationRepVrml" of "Kyr2DAnnotationRep".
    static const KyrVizBaseCodeExtensionID* ID();
    // A new maker; null when it cannot be made.
    static KyrVizBaseCodeExtension* Create();

    ~KyrEDrw2DAnnotationRepVrml() override;
    const KyrVizBaseCodeExtensionID* GetID() const override;
    // Always 0; nothing is written without options or representation.
    int Write(KyrVrmlOptions* options) override;
};
