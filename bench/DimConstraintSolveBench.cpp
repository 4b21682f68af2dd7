// Cost of solving after one driving distance constraint of M independent point pairs changed: the solver takes
// only the changed component, so the cost stays flat in M.
#include <benchmark/benchmark.h>

#include <vector>

#include "ConstraintDRW.h"
#include "KyrCstModes.h"
#include "KyrDMGeometry2D.h"
#include "KyrSketchSolver.h"

namespace {
struct Pair {
    KyrSmartPtr<KyrDMPoint2D> first, second;
    KyrSmartPtr<ConstraintDRW> distance;
};

void BM_DimConstraintSolve(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Pair> pairs(count);
    for (int i = 0; i < count; ++i) {
        Pair& pair = pairs[i];
        pair.first = KyrAdopt(new KyrDMPoint2D({100.0 * i, 0.0}));
        pair.second = KyrAdopt(new KyrDMPoint2D({100.0 * i + 30.0, 0.0}));
        pair.distance = KyrAdopt(new ConstraintDRW("Distance", 2));
        pair.distance->SetCstElement(1, static_cast<KyrI2DWFGeometry*>(pair.first.get()));
        pair.distance->SetCstElement(2, static_cast<KyrI2DWFGeometry*>(pair.second.get()));
        pair.distance->SetCstMode(KyrCstVal_Mode_Constrained);
    }
    KyrSketchSolver::SolveChanged();
    ConstraintDRW& changed = *pairs[count / 2].distance;
    double value = 30.0;
    for (auto _ : state) {
        value = value == 30.0 ? 40.0 : 30.0;
        changed.SetCstValue(1, value);
        benchmark::DoNotOptimize(KyrSketchSolver::SolveChanged());
    }
}
BENCHMARK(BM_DimConstraintSolve)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
}  // namespace
