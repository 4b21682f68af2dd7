/*
 * Reads the face's surface once, at construction, then tests its interface on request; an element
 * that is not a face leaves both answers null.
 */
#include "KyrAnnSurfEval.h"

#include "KyrCone.h"
#include "KyrCylinder.h"
#include "KyrFace.h"

KyrAnnSurfEval::KyrAnnSurfEval(KyrBaseUnknown* face, const KyrAnnConfiguration&) {
    KyrFace_var asFace(face);
    if (asFace) asFace->GetSurface(_surface);
}

KyrBaseUnknown_var KyrAnnSurfEval::GetCylinder() const {
    return KyrCylinder_var(_surface.get()) ? _surface : nullptr;
}

KyrBaseUnknown_var KyrAnnSurfEval::GetCone() const {
    return KyrCone_var(_surface.get()) ? _surface : nullptr;
}
