// The VRML 2 maker of a 2D annotation representation: each line, geometric text and elliptic (or circle) arc
// in its own colour, handed to its own maker. Polygons and markers are not written.
#pragma once
#include "KyrProtocolVrmlMaker.h"

class KyrEDrw2DAnnotationRepVrml2 : public KyrProtocolVrml2Maker {
public:
    // The identifier made at load: "KyrEDrw2DAnnotationRepVrml2" of "Kyr2DAnnotationRep".
    static const KyrVizBaseCodeExtensionID* ID();
    static KyrVizBaseCodeExtension* Create();

    ~KyrEDrw2DAnnotationRepVrml2() override;
    const KyrVizBaseCodeExtensionID* GetID() const override;
    // Always 0; nothing is written without options or representation.
    int Write(KyrVrml2Options* options) override;
};
