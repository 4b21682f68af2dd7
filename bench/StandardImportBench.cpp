// Cost of carrying a drawing's annotations over to a new standard: AfterImport of the legacy standard import
// over N texts in custom frames of an old standard, per annotation (each frame is found by its type's position,
// not by a scan of the frames, so the cost per annotation stays flat).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "KyrDrwAnnotationStandIn.h"
#include "KyrIDftLegacyStdImportOpFactory.h"
#include "KyrIDrwStandard.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"
#include "KyrDrwStandardAnnData.h"

namespace {
constexpr int kFrameTypes = 20;

void Apply(TestStandard& standard, TestDrawing& drawing) {
    standard.ApplyTo(drawing);
    KyrIDrwStandard_var(KyrAdopt(drawing.drawing->GetStandard()).get())->ResetCache();
}

void BM_AfterImportPerAnnotation(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        KyrDrwAnnotationStandIn::Attach("BenchFramedText", KyrStandInAnnotation | KyrStandInTextProperties);
        TestDrawing drawing("Bench");
        KyrDrwStandardAnnDataScript& old = KyrDrwStandardAnnData::Script("ISO");
        KyrDrwStandardAnnDataScript& next = KyrDrwStandardAnnData::Script("ANSI");
        old.version = 180;
        next.version = 200;
        for (int k = 1; k <= kFrameTypes; ++k) {
            old.frames.push_back({"Old" + std::to_string(k), 50 + k, 0, {double(k), 1.0}});
            next.frames.push_back({"New" + std::to_string(k), 50 + k, 0, {double(k), 1.0}});
        }
        TestStandard iso("ISO"), ansi("ANSI");
        iso.Parent("ISO");
        ansi.Parent("ANSI");
        const int count = static_cast<int>(state.range(0));
        std::vector<KyrISpecObject_var> texts;
        for (int i = 0; i < count; ++i) {
            texts.push_back(drawing.MakeFeature("BenchFramedText"));
            KyrDrwAnnotationStandIn::Of(texts.back().get()).frameType = 51 + i % kFrameTypes;
        }
        KyrIDftLegacyStdImportOpFactory_var factory(drawing.container);
        for (auto _ : state) {
            state.PauseTiming();
            for (int i = 0; i < count; ++i)
                KyrDrwAnnotationStandIn::Of(texts[i].get()).frameName =
                    ("Old" + std::to_string(1 + i % kFrameTypes)).c_str();
            Apply(iso, drawing);
            std::unique_ptr<KyrDftStdImportOp> op(factory->CreateStdImportOp());
            op->BeforeImport();
            Apply(ansi, drawing);
            state.ResumeTiming();
            benchmark::DoNotOptimize(op->AfterImport());
        }
        state.SetItemsProcessed(state.iterations() * count);
        state.SetComplexityN(count);
    }
    session.reset();
}
BENCHMARK(BM_AfterImportPerAnnotation)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
}  // namespace
