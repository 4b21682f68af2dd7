#include "GeneratedViews.h"

#include "KyrDrwViewDefinitionStandIns.h"

namespace GeneratedViews {
KyrDrwView* ViewOf(KyrBaseUnknown* view) {
    return view ? dynamic_cast<KyrDrwView*>(view->GetImpl()) : nullptr;
}

KyrDrwGenerationDataStandIn& Generate(KyrBaseUnknown* view) {
    KyrDrwView* drawn = ViewOf(view);
    KyrIDrwGenerationData_var generation = drawn->GetGenerationData();
    if (!generation) {
        generation = KyrAdopt(new KyrDrwGenerationDataStandIn).get();
        drawn->SetGenerationData(generation.get());
    }
    return *dynamic_cast<KyrDrwGenerationDataStandIn*>(generation->GetImpl());
}

KyrDrwBreakViewStandIn& Break(KyrBaseUnknown* view, bool section, bool detail) {
    KyrDrwGenerationDataStandIn& generation = Generate(view);
    KyrSmartPtr<KyrDrwBreakViewStandIn> breaks = KyrAdopt(new KyrDrwBreakViewStandIn);
    generation.SetBreakDefinition(breaks.get());
    if (section) generation.SetSectionDefinition(KyrAdopt(new KyrDrwSectionStandIn).get());
    if (detail) generation.SetDetailDefinition(KyrAdopt(new KyrDrwDetailStandIn).get());
    return *breaks;
}
}  // namespace GeneratedViews
