// Cost of the 2D-layout export data of drafting dimensions: N distances built by the library, copied by the
// host, then each copy repaired through its export data (a rebuild that gives back its source's look, the frame
// and drawn-element checks). The cost per dimension stays flat as N grows (the rate is reported per dimension).
#include <benchmark/benchmark.h>

#include <vector>

#include "DistanceBenchSession.h"
#include "KyrBaseUnknown_Associations.h"
#include "KyrCheckJournal.h"
#include "KyrDrwDimPropertiesStandIn.h"
#include "KyrITlvPDFExportData.h"
#include "KyrSpecContainer.h"
#include "KyrSpecCopyEngine.h"

namespace {
void BM_ExportData(benchmark::State& state) {
    BuildSession build;
    KyrDrwDimPropertiesStandIn::Attach();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) build.AddDistance(i);
    build.BuildAll(10);
    auto context = KyrAdopt(new KyrTlvExportContext);
    const KyrITlvExportContext_var handle(static_cast<KyrITlvExportContext*>(context.get()));
    KyrSpecContainer* container = KyrSpecContainer::FromComponent(build.drawing->container);
    for (auto _ : state) {
        state.PauseTiming();
        KyrListValKyrBaseUnknown_var sources;
        for (const TestDimension& dimension : build.dimensions) sources.Append(KyrBaseUnknown_var(dimension.feature.get()));
        KyrListValKyrBaseUnknown_var* copies = KyrSpecCopyEngine::Paste(sources, container);
        KyrBaseUnknown_Associations associations;
        std::vector<KyrITlvPDFExportData_var> data;
        for (int i = 1; copies && i <= copies->Size(); ++i) {
            associations.Associate(sources[i].get(), (*copies)[i].get());
            data.emplace_back((*copies)[i].get());
        }
        state.ResumeTiming();
        for (KyrITlvPDFExportData_var& one : data) benchmark::DoNotOptimize(one->ExportData(&associations, handle));
        state.PauseTiming();
        data.clear();
        for (int i = 1; copies && i <= copies->Size(); ++i) KyrISpecObject_var((*copies)[i].get())->remove();
        delete copies;
        KyrCheckJournalClear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_ExportData)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
}  // namespace
