/*
 * Answers fillet queries from values set on scripted objects. Flags on a surface decide whether it
 * acts as a fillet, a legacy surface or both, and a per-session table maps faces to their special
 * primitives. SetPrimitive fills that table, KyrCreateSpecialPrimitives makes a primitive from an
 * entry, and GetMinMaxRadii reads its radii. The variable radius takes another path, from a
 * surface's definition through KyrGenericFilletRadius.
 */
#include "KyrFilletSurface.h"

#include <map>

#include "KyrHostSession.h"

const KyrIID IID_KyrFilletSurface = {0x2f84c1a7, 0x93d0, 0x4c6e, {0xa5, 0x18, 0x7b, 0x3e, 0x02, 0xc9, 0x54, 0x61}};
KyrImplementInterface(KyrFilletSurface, IID_KyrFilletSurface);
const KyrIID IID_KyrGenericFillet = {0x8c06d5e3, 0x2a71, 0x4f19, {0xb2, 0x4d, 0x90, 0x1f, 0x6e, 0x83, 0x27, 0xac}};
KyrImplementInterface(KyrGenericFillet, IID_KyrGenericFillet);
KyrImplementClass(KyrScriptedSurface, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrScriptedGenericFillet, Implementation, KyrBaseUnknown, KyrNull);

namespace {
struct Primitives : KyrSessionState {
    struct Entry {
        KyrBaseUnknown_var face;
        int type;
        double minimum, maximum;
    };
    // Keyed by implementation object, so a face is found whichever of its interface pointers is
    // passed.
    std::map<KyrBaseUnknown*, Entry> faces;
};
}  // namespace

void* KyrScriptedSurface::QueryOwnInterface(const KyrIID& iid) {
    // With the flag off the interface is refused outright, although the class derives from it, so
    // callers see a surface that is no fillet.
    if (iid == IID_KyrFilletSurface) return fillet ? static_cast<KyrFilletSurface*>(this) : nullptr;
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

int KyrScriptedSurface::GetRadius(double& value) {
    if (!hasRadius) return 0;
    value = radius;
    return 1;
}

HRESULT KyrScriptedSurface::GetDefinition(KyrBaseUnknown_var& value) {
    value = definition;
    return definition ? S_OK : E_FAIL;
}

HRESULT KyrScriptedSurface::GetLimits(KyrSurLimits& value) {
    value = limits;
    return S_OK;
}

HRESULT KyrScriptedSurface::GetProfile(KyrBaseUnknown_var& value) {
    value = profile;
    return profile ? S_OK : E_FAIL;
}

void KyrScriptedSurface::SetPrimitive(KyrBaseUnknown* face, int type, double minimum, double maximum) {
    if (!face) return;
    // A second call for the same face replaces its earlier entry.
    KyrHostSession::State<Primitives>().faces[face->GetImpl()] = {KyrBaseUnknown_var(face), type, minimum, maximum};
}

void* KyrScriptedGenericFillet::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrGenericFillet) return static_cast<KyrGenericFillet*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

// The configuration and limits are not used. A definition that is no generic fillet leaves _fillet
// null, which GetRadiusMin reports as diagnosis 1.
KyrGenericFilletRadius::KyrGenericFilletRadius(KyrSoftwareConfiguration*, KyrBaseUnknown* genericFillet,
                                               const KyrSurLimits&)
    : _fillet(genericFillet) {}

HRESULT KyrGenericFilletRadius::GetRadiusMin(double& radius, int& diagnosis) const {
    if (!_fillet) {
        diagnosis = 1;
        return E_FAIL;
    }
    radius = _fillet->GetMinimumRadius();
    diagnosis = 0;
    return S_OK;
}

KyrSolPrimitive* KyrCreateSpecialPrimitives(KyrBaseUnknown* body, KyrBaseUnknown* face) {
    // The body is only checked for null; the lookup goes by face alone.
    if (!body || !face) return nullptr;
    auto& faces = KyrHostSession::State<Primitives>().faces;
    auto found = faces.find(face->GetImpl());
    if (found == faces.end()) return nullptr;
    return new KyrSolPrimitive(found->second.type, found->second.minimum, found->second.maximum);
}

HRESULT KyrSolPrimFilletServices::GetMinMaxRadii(const KyrSolPrimitive* primitive, int& found, double& minimum,
                                                 double& maximum) {
    if (!primitive) return E_FAIL;
    // Another type is not a failure: type 26 with radii 2 and 5 gives found 1, 2 and 5, while type
    // 25 gives found 0 and still S_OK.
    found = primitive->GetPrimitiveType() == 26 ? 1 : 0;
    if (found) {
        minimum = primitive->GetMinimum();
        maximum = primitive->GetMaximum();
    }
    return S_OK;
}

HRESULT IsAConnect(KyrBaseUnknown* surface, int& isConnect, double& radius) {
    // The cast starts from the implementation object, so the surface may be passed through another
    // of its interfaces.
    auto* scripted = dynamic_cast<KyrScriptedSurface*>(surface ? surface->GetImpl() : nullptr);
    if (!scripted || !scripted->legacy) return E_FAIL;
    isConnect = scripted->connect ? 1 : 0;
    if (scripted->connect) radius = scripted->connectRadius;
    return S_OK;
}
