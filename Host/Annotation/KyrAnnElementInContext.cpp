/*
 * Gives a feature its presentation context through an extension, with the session's overrides kept
 * in a map keyed by the feature's implementation object. Of finds or creates the extension unless
 * the feature was set not to answer; GetPresentationContext then prefers a placed context to the
 * toolbox's search. PlaceIn and SetAnswered write to the same entry, and each leaves the other's
 * setting as it was.
 */
#include "KyrAnnElementInContext.h"

#include <map>

#include "KyrAnnModelToolbox.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrAnnElementInContext, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct Placement {
    bool answered = true;
    KyrBaseUnknown_var context;
};

struct Placements : KyrSessionState {
    std::map<KyrBaseUnknown*, Placement> features;
};

// Unlike Make, this adds no entry, so asking about a feature leaves the map as it is; null means
// that nothing was set for it.
Placement* Find(KyrBaseUnknown* feature) {
    auto& features = KyrHostSession::State<Placements>().features;
    auto found = features.find(feature ? feature->GetImpl() : nullptr);
    return found == features.end() ? nullptr : &found->second;
}

Placement& Make(KyrBaseUnknown* feature) {
    return KyrHostSession::State<Placements>().features[feature ? feature->GetImpl() : nullptr];
}
}  // namespace

HRESULT KyrAnnElementInContext::GetPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    if (Placement* placement = Find(GetImpl()); placement && placement->context) {
        // A placed object that does not answer the context interface gives E_FAIL; the toolbox is
        // not tried in that case.
        context = KyrIAnn2DPresentationContext_var(placement->context.get());
        return context ? S_OK : E_FAIL;
    }
    return KyrAnnModelToolbox::Get2DPresentationContext(GetImpl(), context);
}

KyrIAnnEltInContext* KyrAnnElementInContext::Of(KyrBaseUnknown* feature) {
    if (!feature) return nullptr;
    if (Placement* placement = Find(feature); placement && !placement->answered) return nullptr;
    KyrBaseUnknown* extension = feature->GetImpl()->GetOrCreateExtension(
        MetaObject(), [] { return static_cast<KyrBaseUnknown*>(new KyrAnnElementInContext); });
    return static_cast<KyrIAnnEltInContext*>(KyrCastTo<KyrIAnnEltInContext, KyrAnnElementInContext>(extension));
}

void KyrAnnElementInContext::PlaceIn(KyrBaseUnknown* feature, KyrBaseUnknown* context) {
    Make(feature).context = context;
}

void KyrAnnElementInContext::SetAnswered(KyrBaseUnknown* feature, bool answered) {
    Make(feature).answered = answered;
    // An answer the feature gave before is kept by it: forget it.
    if (feature) feature->GetImpl()->ClearInterfaceCache();
}
