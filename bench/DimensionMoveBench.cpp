// Cost of moving the dimensions of one view in one move (the host's BeforeMove, Move, AfterMove on each): N
// built distances turned by 30 degrees and translated, each rebuilt from its moved points and then built again,
// per dimension. The cost per dimension should not grow with N.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "DistanceBenchSession.h"
#include "KyrIMove2D.h"
#include "KyrMathTransformation2D.h"

static void BM_MoveDimensionsOfOneView(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto session = std::make_unique<BuildSession>();
    for (int index = 0; index < count; ++index) session->AddDistance(index);
    session->BuildAll(10);
    std::vector<KyrIMove2D_var> moves;
    for (const TestDimension& dimension : session->dimensions) moves.emplace_back(dimension.feature.get());
    const KyrMathTransformation2D t =
        KyrMathTransformation2D::Translation(KyrMathVector2D(5.0, -3.0)) *
        KyrMathTransformation2D::Rotation(std::acos(-1.0) / 6.0, KyrMathPoint2D(25.0, 0.0));
    for (auto _ : state) {
        for (const KyrIMove2D_var& move : moves) benchmark::DoNotOptimize(move->BeforeMove());
        for (const KyrIMove2D_var& move : moves) move->Move(t);
        for (const KyrIMove2D_var& move : moves) benchmark::DoNotOptimize(move->AfterMove());
    }
    state.SetItemsProcessed(state.iterations() * count);
    moves.clear();
    session.reset();
}
BENCHMARK(BM_MoveDimensionsOfOneView)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
