/*
 * Answers a dimension's presentation context from a placement kept per dimension in session state,
 * falling back to the model toolbox when none is set.
 */
#include "TestDraftingContext.h"

#include <map>

#include "KyrAnnModelToolbox.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnnEltInContext.h"
#include "KyrMetaClass.h"
#include "KyrRegistration.h"

namespace {
struct Placement {
    bool answered = true;
    KyrBaseUnknown_var context;
};

struct DraftingState : KyrSessionState {
    std::map<KyrBaseUnknown*, Placement> dimensions;
};

Placement& PlacementOf(KyrBaseUnknown* dimension) {
    // Keyed by the implementation object, so each interface of a dimension reaches the same entry.
    // The first access creates it with the defaults: answered, no context.
    return KyrHostSession::State<DraftingState>().dimensions[dimension ? dimension->GetImpl() : nullptr];
}

class DimensionInContext : public KyrIAnnEltInContext {
public:
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        Placement& placement = PlacementOf(this);
        // A placed context that is no 2D presentation context gives E_FAIL; it does not fall back
        // to the view.
        if (placement.context) {
            context = KyrIAnn2DPresentationContext_var(placement.context.get());
            return context ? S_OK : E_FAIL;
        }
        return KyrAnnModelToolbox::Get2DPresentationContext(GetImpl(), context);
    }
};

void* CastInContext(KyrBaseUnknown* object) {
    auto* inContext = static_cast<DimensionInContext*>(KyrCastTo<DimensionInContext, DimensionInContext>(object));
    // Null here makes the dimension look as if it lacked the interface. The flag is read whenever
    // the cast runs, so SetAnswered can change it after Attach.
    if (!inContext || !PlacementOf(inContext).answered) return nullptr;
    return static_cast<KyrIAnnEltInContext*>(inContext);
}
}  // namespace

namespace TestDraftingContext {
void Attach(const char* lateType) {
    KyrDictionary::AttachFake(
        lateType, IID_KyrIAnnEltInContext,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnEltInContext*>(new DimensionInContext)); },
        &CastInContext);
}

void PlaceIn(KyrBaseUnknown* dimension, KyrBaseUnknown* context) {
    PlacementOf(dimension).context = context;
}

void SetAnswered(KyrBaseUnknown* dimension, bool answered) {
    PlacementOf(dimension).answered = answered;
}
}  // namespace TestDraftingContext
