#include "GeneratedViews.h"

#include <vector>

#include "KyrDrwHlrViewStandIn.h"
#include "KyrDrwViewDefinitionStandIns.h"
#include "KyrHostSession.h"

namespace {
// The break definitions of views of unbroken kinds, kept for the session.
struct AsideState : KyrSessionState {
    std::vector<KyrSmartPtr<KyrDrwBreakViewStandIn>> aside;
};
}  // namespace

namespace GeneratedViews {
KyrDrwView* ViewOf(KyrBaseUnknown* view) {
    return view ? dynamic_cast<KyrDrwView*>(view->GetImpl()) : nullptr;
}

// The view must resolve to a KyrDrwView, as the pointer is used without a test.
KyrDrwGenerationDataStandIn& Generate(KyrBaseUnknown* view) {
    KyrDrwView* drawn = ViewOf(view);
    KyrIDrwGenerationData_var generation = drawn->GetGenerationData();
    if (!generation) {
        generation = KyrAdopt(new KyrDrwGenerationDataStandIn).get();
        drawn->SetGenerationData(generation.get());
    }
    return *dynamic_cast<KyrDrwGenerationDataStandIn*>(generation->GetImpl());
}

// Each call replaces the break definition, but a section or detail definition set earlier stays
// when its flag is false.
KyrDrwBreakViewStandIn& Break(KyrBaseUnknown* view, bool section, bool detail) {
    KyrDrwGenerationDataStandIn& generation = Generate(view);
    KyrSmartPtr<KyrDrwBreakViewStandIn> breaks = KyrAdopt(new KyrDrwBreakViewStandIn);
    generation.SetBreakDefinition(breaks.get());
    if (section) generation.SetSectionDefinition(KyrAdopt(new KyrDrwSectionStandIn).get());
    if (detail) generation.SetDetailDefinition(KyrAdopt(new KyrDrwDetailStandIn).get());
    return *breaks;
}
KyrDrwBreakViewStandIn& BreakOfKind(KyrBaseUnknown* view, int kind) {
    KyrDrwGenerationDataStandIn& generation = Generate(view);
    // Kind 20 is thus both broken and a section, kind 7 a section alone.
    const bool broken = kind == 5 || kind == 20 || kind == 21;
    const bool section = kind == 7 || kind == 20, detail = kind == 9 || kind == 21;
    generation.SetSectionDefinition(section ? KyrAdopt(new KyrDrwSectionStandIn).get() : nullptr);
    generation.SetDetailDefinition(detail ? KyrAdopt(new KyrDrwDetailStandIn).get() : nullptr);
    KyrSmartPtr<KyrDrwBreakViewStandIn> breaks = KyrAdopt(new KyrDrwBreakViewStandIn);
    generation.SetBreakDefinition(broken ? breaks.get() : nullptr);
    // The generation does not hold the object here, so without this extra owner it would be
    // destroyed on return and leave the caller a dangling reference.
    if (!broken) KyrHostSession::State<AsideState>().aside.push_back(breaks);
    return *breaks;
}
void SetHiddenLineView(KyrBaseUnknown* view, bool present) {
    ViewOf(view)->SetHlrView(present ? KyrAdopt(new KyrDrwHlrViewStandIn).get() : nullptr);
}
}  // namespace GeneratedViews

void GeneratedViews::MakeFreeViewOfKind(KyrBaseUnknown* view, int kind) {
    // Does nothing for an object that is no KyrDrwView.
    if (KyrDrwView* drawn = ViewOf(view)) drawn->SetViewType(kind == 2 ? 14 : 0);
}

void GeneratedViews::ShowApproximatedGeometry(KyrBaseUnknown* view, bool approximated) {
    KyrDrwGenerationDataStandIn& generation = Generate(view);
    generation.SetMode(approximated ? 2 : 0);
    generation.SetSubMode(0);
}
