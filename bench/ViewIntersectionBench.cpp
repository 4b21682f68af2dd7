// Cost of a view's nearest intersection of two lists of N lines each: every pair is intersected once through the
// view's operators, so the cost per pair stays flat (the complexity is given per pair, N x N).
#include <benchmark/benchmark.h>

#include <memory>

#include "KyrDMGeometry2D.h"
#include "KyrIAnnGeometryOps.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
KyrBaseUnknown_var Line(double x1, double y1, double x2, double y2) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({x1, y1}, {x2, y2}))));
}

void BM_NearestIntersectionOfTwoLists(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        TestDrawing drawing("Bench");
        const int count = static_cast<int>(state.range(0));
        // Vertical lines against horizontal ones: every pair crosses once.
        KyrListValKyrBaseUnknown_var first, second;
        for (int i = 0; i < count; ++i) {
            first.Append(Line(i, -1.0, i, count + 1.0));
            second.Append(Line(-1.0, i + 0.5, count + 1.0, i + 0.5));
        }
        KyrIAnnGeometryOps_var ops(drawing.view.get());
        const KyrMathPoint2D reference(count / 3.0, count / 4.0);
        for (auto _ : state) {
            KyrMathPoint2D nearest;
            benchmark::DoNotOptimize(ops->GetNearestIntersection(first, second, reference, nearest));
            benchmark::DoNotOptimize(nearest);
        }
        state.SetComplexityN(static_cast<int64_t>(count) * count);
    }
    session.reset();
}
BENCHMARK(BM_NearestIntersectionOfTwoLists)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
}  // namespace
