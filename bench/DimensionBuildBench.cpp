// Cost of building distance dimensions, their legacy elements included: N dimensions of one drawing built, then
// rebuilt in mode 10, per dimension; and one build of one dimension (the unit a host pays for every edit).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DistanceBenchSession.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

// The first build of N new dimensions (each makes its legacy element), per dimension.
static void BM_BuildDistances(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<BuildSession>();
        for (int index = 0; index < count; ++index) session->AddDistance(index);
        state.ResumeTiming();
        session->BuildAll(10);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BuildDistances)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Rebuilding N built dimensions in mode 10, per dimension: each replaces its legacy element.
static void BM_RebuildDistances(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BuildSession session;
    for (int index = 0; index < count; ++index) session.AddDistance(index);
    session.BuildAll(10);
    for (auto _ : state) session.BuildAll(10);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RebuildDistances)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One full build of one distance dimension: the case measured under callgrind (collect KyrDrwDimDimensionMdl::Build).
static void BM_BuildOneDistance(benchmark::State& state) {
    BuildSession session;
    session.AddDistance(0);
    for (auto _ : state) session.BuildAll(10);
}
BENCHMARK(BM_BuildOneDistance);

// N dimensions built once, then rebuilt in mode 10 a given number of passes, all in one iteration: the runs
// tools/callgrind-build-share.sh counts (the difference of two pass counts gives a rebuild, the rest the first
// build). Not timed for itself.
static void BM_BuildPasses(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int passes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<BuildSession>();
        for (int index = 0; index < count; ++index) session->AddDistance(index);
        state.ResumeTiming();
        for (int pass = 0; pass <= passes; ++pass) session->BuildAll(10);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count * (passes + 1));
}
BENCHMARK(BM_BuildPasses)
    ->ArgsProduct({{100, 1000, 10000}, {1, 3}})
    ->ArgNames({"n", "passes"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

namespace {
// The process's resident memory in bytes, read from /proc/self/statm (0 where it cannot be read). Memory freed
// stays resident for reuse, so it shows growth only beyond what the process held before.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}
// The bytes the allocator has handed out and not had back, whatever ran before in the process.
double HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}
// Growth of resident and heap memory from a starting point, per unit.
struct MemoryGrowth {
    double rss = ResidentBytes(), heap = HeapBytes();
    void Report(benchmark::State& state, const char* what, double units) const {
        state.counters[std::string("rss_") + what] = (ResidentBytes() - rss) / units;
        state.counters[std::string("heap_") + what] = (HeapBytes() - heap) / units;
    }
};
}  // namespace

// Memory of N built distances, their legacy elements included: bytes per built dimension, counted
// from before the dimensions are made to after their first build; then bytes kept per rebuild, counted over a
// second pass of mode-10 rebuilds, with the legacy model's garbage collector run after each pass (collect 1)
// or never (0). Counted as resident memory (rss_) and as heap in use (heap_): the resident figures hold for a
// benchmark run alone (--benchmark_filter), since memory an earlier one freed is reused.
static void BM_BuiltDistancesMemory(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool collect = state.range(1) != 0;
    for (auto _ : state) {
        auto session = std::make_unique<BuildSession>();
        KyrvaModel* legacy = session->drawing->LegacyModel();
        const MemoryGrowth built;
        for (int index = 0; index < count; ++index) session->AddDistance(index);
        session->BuildAll(10);
        built.Report(state, "bytes_per_dimension", count);
        for (int pass = 0; pass < 2; ++pass) {
            const MemoryGrowth rebuilt;
            session->BuildAll(10);
                if (collect) legacy->GarbageCollector(1);
            rebuilt.Report(state, "bytes_per_rebuild", count);
        }
        session.reset();
    }
}
BENCHMARK(BM_BuiltDistancesMemory)
    ->ArgsProduct({{10000}, {0, 1}})
    ->ArgNames({"n", "collect"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Memory kept by rebuilds of one distance (mode 10, each replacing its legacy element), with the
// legacy model's garbage collector run after each rebuild (argument 1) or never (0): growth in bytes per
// rebuild, and in all, over the run after a warm-up of 100 rebuilds.
static void BM_RebuildMemory(benchmark::State& state) {
    const bool collect = state.range(0) != 0;
    BuildSession session;
    session.AddDistance(0);
    KyrvaModel* legacy = session.drawing->LegacyModel();
    auto rebuild = [&] {
        session.BuildAll(10);
        if (collect) legacy->GarbageCollector(1);
    };
    for (int warmUp = 0; warmUp < 100; ++warmUp) rebuild();
    const MemoryGrowth growth;
    for (auto _ : state) rebuild();
    growth.Report(state, "bytes_per_rebuild", static_cast<double>(state.iterations()));
    growth.Report(state, "growth_bytes", 1.0);
    state.counters["stored_elements"] = static_cast<double>(legacy->Numbers().size());
    // The stand-in's record of dispatched events, kept for the session's tests, grows with every rebuild.
    state.counters["dispatch_records"] = static_cast<double>(KyrAnnModelToolbox::Dispatched().size());
}
BENCHMARK(BM_RebuildMemory)->ArgName("collect")->Arg(0)->Arg(1)->Iterations(10000)->Unit(benchmark::kMicrosecond);
