// Cost of moving points across the breaks of a broken view: a view of N bands, points spread over the whole
// view mapped to the shown view, per point (the walk visits the breaks in order, so the cost grows with N).
#include <benchmark/benchmark.h>

#include <memory>

#include "GeneratedViews.h"
#include "KyrIAnnViewSpec.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
void BM_BreakPointAcrossBands(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        TestDrawing drawing("Bench");
        const int bands = static_cast<int>(state.range(0));
        KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
        for (int i = 0; i < bands; ++i) breaks.AddBand(20.0 * i, 20.0 * i + 10.0, 4.0);
        KyrIAnnViewSpec_var spec(drawing.view.get());
        double x = 0.0;
        const double span = 20.0 * bands;
        for (auto _ : state) {
            KyrMathPoint2D shown;
            benchmark::DoNotOptimize(spec->BreakPoint(KyrMathPoint2D(x, 1.0), shown));
            benchmark::DoNotOptimize(shown);
            x += 7.3;
            if (x > span) x -= span;
        }
        state.SetComplexityN(bands);
    }
    session.reset();
}
BENCHMARK(BM_BreakPointAcrossBands)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
}  // namespace
