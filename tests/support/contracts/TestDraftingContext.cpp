#include "TestDraftingContext.h"

#include <map>

#include "KyrAnnModelToolbox.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrMetaClass.h"
#include "KyrRegistration.h"

namespace {
class DraftingContext : public KyrIAnn2DPresentationContext, public KyrIAnnDraftingContext {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        if (iid == IID_KyrIAnnDraftingContext) return static_cast<KyrIAnnDraftingContext*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetContextKind(int& kind) override {
        kind = 2;
        return S_OK;
    }
    HRESULT GetViewType(int& type) override {
        type = 0;
        return S_OK;
    }
    HRESULT GetGenDimData(KyrIDftGenDimInfo_var& info, int version, KyrBaseUnknown_var& object) override {
        TestDraftingContextData& data = TestDraftingContext::Of(this);
        data.versions.push_back(version);
        data.infos.push_back(info ? info->GetImpl() : nullptr);
        object = SUCCEEDED(data.status) ? data.answer : nullptr;
        return data.status;
    }
};

struct Placement {
    bool answered = true;
    KyrBaseUnknown_var context;
};

struct DraftingState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestDraftingContextData> contexts;
    std::map<KyrBaseUnknown*, Placement> dimensions;
};

Placement& PlacementOf(KyrBaseUnknown* dimension) {
    return KyrHostSession::State<DraftingState>().dimensions[dimension ? dimension->GetImpl() : nullptr];
}

class DimensionInContext : public KyrIAnnEltInContext {
public:
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        Placement& placement = PlacementOf(this);
        if (placement.context) {
            context = KyrIAnn2DPresentationContext_var(placement.context.get());
            return context ? S_OK : E_FAIL;
        }
        return KyrAnnModelToolbox::Get2DPresentationContext(GetImpl(), context);
    }
};

void* CastInContext(KyrBaseUnknown* object) {
    auto* inContext = static_cast<DimensionInContext*>(KyrCastTo<DimensionInContext, DimensionInContext>(object));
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

KyrBaseUnknown_var NewContext() {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnDraftingContext*>(new DraftingContext)));
}

TestDraftingContextData& Of(KyrBaseUnknown* context) {
    return KyrHostSession::State<DraftingState>().contexts[context ? context->GetImpl() : nullptr];
}

void PlaceIn(KyrBaseUnknown* dimension, KyrBaseUnknown* context) {
    PlacementOf(dimension).context = context;
}

void SetAnswered(KyrBaseUnknown* dimension, bool answered) {
    PlacementOf(dimension).answered = answered;
}
}  // namespace TestDraftingContext
