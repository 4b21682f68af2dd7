// Cost of finding a ditto's leader: its leaders are found by walking the components of its view, so one call of
// GetLeader for the ditto's only leader, last in a view of N components (the others leaders of another ditto),
// grows linearly with N.
#include <benchmark/benchmark.h>

#include <memory>

#include "KyrCheckJournal.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwDittoStandIn.h"
#include "KyrIDrwEltWithLeader.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
void BM_DittoGetLeader(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        TestDrawing drawing("Bench");
        KyrDrwDittoStandIn::Attach();
        KyrDrwAnnotationStandIn::Attach("DrwLeader", KyrStandInLeader);
        KyrIView_var view = KyrAdopt(drawing.sheet->CreateView("dittos"));
        KyrISpecObject_var other = drawing.MakeFeature("DrwDetail", "other", false);
        KyrISpecObject_var ditto = drawing.MakeFeature("DrwDetail", "ditto", false);
        view->AddComponent(other.get());
        view->AddComponent(ditto.get());
        const int count = static_cast<int>(state.range(0));
        auto Leader = [&](KyrBaseUnknown* owner) {
            KyrISpecObject_var leader = drawing.MakeFeature("DrwLeader", "leader", false);
            view->AddComponent(leader.get());
            KyrIDrwLeader_var(leader.get())->SetOwnerElement(owner);
        };
        for (int i = 3; i < count; ++i) Leader(other.get());
        Leader(ditto.get());
        KyrIDrwEltWithLeader_var leaders(ditto.get());
        for (auto _ : state) {
            benchmark::DoNotOptimize(leaders->GetLeader(1));
            // The two dittos are components that are no leaders: reported at every walk.
            KyrCheckJournalClear();
        }
        state.SetComplexityN(count);
    }
    session.reset();
}
BENCHMARK(BM_DittoGetLeader)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
}  // namespace
