// Cost of the annotation modeler's walk of a drawing's presentation containers: one design sheet whose presented
// view holds N annotations, a quarter of them labels; the walk lists the view's annotations once and filters
// each, so its cost grows linearly with N.
#include <benchmark/benchmark.h>

#include <memory>

#include "KyrIAnnPresentationContainer.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
class CountingVisitor : public KyrAnnPresentationVisitor {
public:
    void EnterContainer(KyrBaseUnknown*) override { ++containers; }
    void VisitAnnotation(KyrBaseUnknown*) override { ++annotations; }
    void LeaveContainer(KyrBaseUnknown*) override {}
    long containers = 0, annotations = 0;
};

void BM_VisitDrawingAnnotations(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        TestDrawing drawing("Bench");
        // The first two views of a sheet are its own; the third is presented.
        KyrIView_var background = KyrAdopt(drawing.sheet->CreateView("Background"));
        KyrIView_var presented = KyrAdopt(drawing.sheet->CreateView("Presented"));
        const int count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            KyrISpecObject_var made = drawing.MakeFeature(i % 4 == 0 ? "DrwAnnLabel" : "DrwText", nullptr, false);
            presented->AddComponent(made.get());
        }
        KyrIAnnPresentationContainer_var container(drawing.drawing.get());
        for (auto _ : state) {
            CountingVisitor visitor;
            benchmark::DoNotOptimize(container->Visit(&visitor));
            benchmark::DoNotOptimize(visitor.annotations);
        }
        state.SetComplexityN(count);
    }
    session.reset();
}
BENCHMARK(BM_VisitDrawingAnnotations)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
}  // namespace
