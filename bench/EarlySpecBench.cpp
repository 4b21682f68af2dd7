// Cost of an early-object slot read and write on the current block.
#include <benchmark/benchmark.h>

#include "KyrDrwDrawing.h"
#include "KyrHostSession.h"
#include "KyrIEarlySpec.h"

namespace {
// Gives both benchmarks one early object whose open block already holds 1.5 in slot 3, so the
// timed loops do nothing but one slot access a pass through a raw pointer the fixture keeps alive.
struct EarlyFixture {
    EarlyFixture() {
        drawing = KyrDrwDrawing::Create("Bench");
        container = KyrAdopt(drawing->GetDrawingContainer());
        early = KyrCreateEarlySpec("BenchEarly", "BenchEarly", container);
        early->CreateBlock("BasicEasy", "DimStyle", 1024, 1, 0);
        early->SetDouble(1.5, 3);
    }
    // Declared first, so it is destroyed last, after the early object, the container and the
    // drawing have been released.
    KyrHostSession session;
    KyrIDrawing_var drawing;
    KyrBaseUnknown_var container;
    KyrIEarlySpec_var early;
};
}  // namespace

static void BM_EarlySlotRead(benchmark::State& state) {
    EarlyFixture fixture;
    KyrIEarlySpec* early = fixture.early;
    for (auto _ : state) benchmark::DoNotOptimize(early->GetDouble(3));
}
BENCHMARK(BM_EarlySlotRead);

static void BM_EarlySlotWrite(benchmark::State& state) {
    EarlyFixture fixture;
    KyrIEarlySpec* early = fixture.early;
    // Grows by 1.0 a pass (1.0, 2.0, 3.0), so a write never stores the number already in the slot.
    double value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(early->SetDouble(value += 1.0, 3));
}
BENCHMARK(BM_EarlySlotWrite);
