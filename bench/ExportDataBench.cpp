// Cost of the 2D-layout export data of drafting dimensions: N distances built by the library, copied by the
// host, then each copy repaired through its export data (a rebuild that gives back its source's look, the frame
// and drawn-element checks). The cost per dimension should stay flat as N grows (the rate is reported per
// dimension); a second run gives each copy a table of its own, leaving out the host's search of one shared table.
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
// ownTables: each copy's export gets a table holding its own pair only, so that the host's search of the table
// (a list scanned per copy) is left out and what remains is the export's own cost.
void ExportCopies(benchmark::State& state, bool ownTables) {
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
        const size_t copied = copies ? static_cast<size_t>(copies->Size()) : 0;
        std::vector<KyrBaseUnknown_Associations> own(ownTables ? copied : 0);
        std::vector<KyrITlvPDFExportData_var> data;
        for (int i = 1; copies && i <= copies->Size(); ++i) {
            KyrBaseUnknown_Associations& table = ownTables ? own[static_cast<size_t>(i - 1)] : associations;
            table.Associate(sources[i].get(), (*copies)[i].get());
            data.emplace_back((*copies)[i].get());
        }
        state.ResumeTiming();
        for (size_t i = 0; i < data.size(); ++i)
            benchmark::DoNotOptimize(data[i]->ExportData(ownTables ? &own[i] : &associations, handle));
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
void BM_ExportData(benchmark::State& state) {
    ExportCopies(state, false);
}
BENCHMARK(BM_ExportData)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);

// The same with one table per copy: the export's own cost, without the host's table search.
void BM_ExportDataOwnTables(benchmark::State& state) {
    ExportCopies(state, true);
}
BENCHMARK(BM_ExportDataOwnTables)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
}  // namespace
