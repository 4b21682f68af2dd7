// Cost of pasting drafting dimensions into one view: N dimensions without constraint element, as pasted (out of
// any view), each aggregated in the view, isolated and connected to the display. The cost per dimension stays
// flat as N grows (the rate is reported per dimension).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrCheckJournal.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrIDrwElement.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

namespace {
void BM_PasteDimensionsIntoOneView(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        TestDrawing drawing("Bench");
        AttachDimensionContracts();
        const int count = static_cast<int>(state.range(0));
        for (auto _ : state) {
            state.PauseTiming();
            KyrIView_var view = KyrAdopt(drawing.sheet->CreateView("target"));
            KyrISpecObject_var target(view.get());
            std::vector<KyrIDrwElement_var> pasted;
            for (int i = 0; i < count; ++i)
                pasted.emplace_back(DimensionBuilder::NewDimension(drawing, false).feature.get());
            state.ResumeTiming();
            for (KyrIDrwElement_var& element : pasted) element->AdjustForPaste(target);
            state.PauseTiming();
            pasted.clear();
            KyrISpecObject_var(view.get())->remove();
            KyrDibVisuEventsToolbox::ClearRecords();
            KyrCheckJournalClear();
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations() * count);
        state.SetComplexityN(count);
    }
    session.reset();
}
BENCHMARK(BM_PasteDimensionsIntoOneView)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
}  // namespace
