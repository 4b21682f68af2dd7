/*
 * Writes a 2D annotation representation as VRML by handing its line and geometric text primitives
 * to their own VRML makers. One colour, taken from the representation's attribute set, is given to
 * the options before the walk over the primitives.
 */
#include "KyrEDrw2DAnnotationRepVrml.h"

#include <new>

#include "Kyr2DAnnotationRep.h"
#include "KyrVizBaseCodeExtensionID.h"
#include "KyrVrmlOptions.h"

namespace {
// Made at load, withdrawn at unload.
const KyrVizBaseCodeExtensionID gVrmlMaker("KyrEDrw2DAnnotationRepVrml", "Kyr2DAnnotationRep",
                                           KyrProtocolVrmlMaker::ClassID(), &KyrEDrw2DAnnotationRepVrml::Create);
}  // namespace

const KyrVizBaseCodeExtensionID* KyrEDrw2DAnnotationRepVrml::ID() {
    return &gVrmlMaker;
}

// Gives null instead of throwing when memory runs out.
KyrVizBaseCodeExtension* KyrEDrw2DAnnotationRepVrml::Create() {
    return new (std::nothrow) KyrEDrw2DAnnotationRepVrml;
}

KyrEDrw2DAnnotationRepVrml::~KyrEDrw2DAnnotationRepVrml() = default;

const KyrVizBaseCodeExtensionID* KyrEDrw2DAnnotationRepVrml::GetID() const {
    return ID();
}

int KyrEDrw2DAnnotationRepVrml::Write(KyrVrmlOptions* options) {
    auto* rep = dynamic_cast<Kyr2DAnnotationRep*>(static_cast<KyrRep*>(GetImpl()));
    if (!options || !rep) return 0;
    KyrGraphicAttributeSet set;
    set = rep->GetAttributeSet();
    const uint32_t flags = set.GetFlags();
    // The top byte and bit 7 of the flags are passed separately: flags of 0x80000080 give 128 and
    // 1.
    options->SetColor(static_cast<unsigned char>(flags >> 24), static_cast<int>((flags >> 7) & 1u), set, 0);
    // Positions run from 1 up to and including the count.
    for (int position = 1; position <= rep->GetGPCount(); ++position) {
        KyrGraphicPrimitive* primitive = rep->GetGP(position);
        if (!primitive || !(primitive->IsAKindOf("Kyr2DLineGP") || primitive->IsAKindOf("Kyr2DGeometricTextGP")))
            continue;
        auto* maker = dynamic_cast<KyrProtocolVrmlMaker*>(
            KyrVizBaseCodeExtension::GetExt(primitive, KyrProtocolVrmlMaker::ClassID()));
        if (!maker) continue;
        maker->Write(options);
        // Gives back the reference obtained from GetExt once the primitive is written.
        maker->Release();
    }
    return 0;
}
