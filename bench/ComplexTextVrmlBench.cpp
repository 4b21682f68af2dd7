// Cost of writing a complex text of N primitives to VRML 2 (lines in groups of ten, every group placed), the
// maker found as the export finds it: expected linear in N.
#include <benchmark/benchmark.h>

#include <memory>

#include "KyrDrwComplexTextRep.h"
#include "KyrGraphicPrimitive.h"
#include "KyrHostSession.h"
#include "KyrProtocolVrmlMaker.h"
#include "KyrVrmlOptions.h"
#include "VelmoraTest.h"

namespace {
void BM_ComplexTextVrml2(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    const int n = static_cast<int>(state.range(0));
    auto* rep = new KyrDrwComplexTextRep();
    for (int g = 0; g < n / 10; ++g) {
        const Kyr3x3Matrix placement(0.8f, 0.6f, -0.6f, 0.8f, static_cast<float>(g), 1.0f);
        rep->AddGroup(10, &placement);
    }
    for (int k = 0; k < n; ++k) {
        const float points[4] = {static_cast<float>(k), 0.0f, static_cast<float>(k) + 1.0f, 2.0f};
        rep->AddPrimitive(new Kyr2DLineGP(points, 2), KyrGraphicAttributeSet(0xFF040400u, 0x336699FFu + k));
    }
    for (auto _ : state) {
        KyrVrml2Options options;
        auto* maker = static_cast<KyrProtocolVrml2Maker*>(
            KyrVizBaseCodeExtension::GetExt(rep, KyrProtocolVrml2Maker::ClassID()));
        benchmark::DoNotOptimize(maker->Write(&options));
        maker->Release();
        benchmark::DoNotOptimize(options.Text().size());
    }
    state.SetComplexityN(state.range(0));
    rep->Destroy();
    session.reset();
}
BENCHMARK(BM_ComplexTextVrml2)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
}  // namespace
