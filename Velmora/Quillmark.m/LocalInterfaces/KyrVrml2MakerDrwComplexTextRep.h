// The VRML 2 maker of a complex text: one group node holding, per placed group, a transform node around the
// primitives of that group, each primitive coloured by its own attribute set before its own maker writes it.
#pragma once
#include "KyrProtocolVrmlMaker.h"

class KyrVrml2MakerDrwComplexTextRep : public KyrProtocolVrml2Maker {
public:
    // The identifier made at load: "KyrVrml2MakerDrwComplexTextRep" of "KyrDrwComplexTextRep".
    static const KyrVizBaseCodeExtensionID* ID();
    static KyrVizBaseCodeExtension* Create();

    ~KyrVrml2MakerDrwComplexTextRep() override;
    const KyrVizBaseCodeExtensionID* GetID() const override;
    // 0 after writing (or when the options refuse the outer node); 1 when nothing is written: no options, no
    // representation, a representation not to be drawn or without primitive.
    int Write(KyrVrml2Options* options) override;
};
