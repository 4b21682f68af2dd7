/*
 * Writes a 2D annotation representation as VRML 2 through the makers of its line, geometric text
 * and arc or ellipse primitives. The attributes are read and set for each primitive in turn, just
 * before its maker runs.
 */
#include "KyrEDrw2DAnnotationRepVrml2.h"

#include <new>

#include "Kyr2DAnnotationRep.h"
#include "KyrVizBaseCodeExtensionID.h"
#include "KyrVrmlOptions.h"

namespace {
// Made at load, withdrawn at unload.
const KyrVizBaseCodeExtensionID gVrml2Maker("KyrEDrw2DAnnotationRepVrml2", "Kyr2DAnnotationRep",
                                            KyrProtocolVrml2Maker::ClassID(), &KyrEDrw2DAnnotationRepVrml2::Create);

bool Written(const KyrGraphicPrimitive* primitive) {
    return primitive->IsAKindOf("Kyr2DLineGP") || primitive->IsAKindOf("Kyr2DGeometricTextGP") ||
           primitive->IsAKindOf("Kyr2DArcEllipseGP");
}
}  // namespace

const KyrVizBaseCodeExtensionID* KyrEDrw2DAnnotationRepVrml2::ID() {
    return &gVrml2Maker;
}

KyrVizBaseCodeExtension* KyrEDrw2DAnnotationRepVrml2::Create() {
    return new (std::nothrow) KyrEDrw2DAnnotationRepVrml2;
}

KyrEDrw2DAnnotationRepVrml2::~KyrEDrw2DAnnotationRepVrml2() = default;

const KyrVizBaseCodeExtensionID* KyrEDrw2DAnnotationRepVrml2::GetID() const {
    return ID();
}

// The result is 0 on each path, so a caller cannot tell from it whether something was written.
int KyrEDrw2DAnnotationRepVrml2::Write(KyrVrml2Options* options) {
    auto* rep = dynamic_cast<Kyr2DAnnotationRep*>(static_cast<KyrRep*>(GetImpl()));
    if (!options || !rep) return 0;
    for (int position = 1; position <= rep->GetGPCount(); ++position) {
        KyrGraphicPrimitive* primitive = rep->GetGP(position);
        // Null has to be tested first, because Written dereferences the primitive.
        if (!primitive || !Written(primitive)) continue;
        // A fresh set on each pass keeps attributes of the previous primitive from carrying over.
        KyrGraphicAttributeSet set;
        rep->GetAttribut(position, set);
        options->SetColor(set);
        auto* maker = dynamic_cast<KyrProtocolVrml2Maker*>(
            KyrVizBaseCodeExtension::GetExt(primitive, KyrProtocolVrml2Maker::ClassID()));
        // The colour is already set at this point; the next accepted primitive replaces it.
        if (!maker) continue;
        maker->Write(options);
        maker->Release();
    }
    return 0;
}
