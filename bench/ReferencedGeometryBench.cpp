// Cost of computing a referenced geometry datum whose target holds N cells (vertices and circular edges in turn,
// all copied through an instance's placement): expected linear in N. The library's part is; the stand-in's copy
// adds each cell to a body that first looks for it among the cells it holds, which makes the whole quadratic past
// a few hundred cells (the stand-in is not tuned for this benchmark).
#include <benchmark/benchmark.h>

#include <memory>

#include "KyrHostSession.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrIBRepAccess.h"
#include "KyrISpecObject.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
void BM_ComputeReferencedGeometry(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        TestDrawing drawing;
        const int n = static_cast<int>(state.range(0));
        KyrSmartPtr<KyrBRepAccessStandIn> access = KyrAdopt(new KyrBRepAccessStandIn);
        for (int i = 0; i < n; ++i) {
            KyrBaseUnknown_var cell;
            if (i % 2 == 0) {
                cell = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(KyrMathPoint(i, 0, 0)));
            } else {
                KyrBaseUnknown_var circle =
                    KyrAdopt<KyrBaseUnknown>(new KyrScriptedCircle(KyrMathPoint(i, 0, 0), KyrMathVector(0, 0, 1), 1));
                cell = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(circle.get()));
            }
            access->AppendCell(cell.get());
        }
        KyrBaseUnknown_var product = KyrPLMStructure::NewReference("Product");
        KyrBaseUnknown_var part = KyrPLMStructure::NewReference("Part");
        KyrBaseUnknown_var instance = KyrPLMStructure::NewInstance(
            product.get(), part.get(), "Part.1", KyrMathTransformation::Translation(KyrMathVector(0, 0, 10)));
        PLMIOmbVirtualObjectDescriptor_var context = KyrPLMStructure::NewDescriptor({}, nullptr, product.get());
        PLMIOmbVirtualObjectDescriptor_var target = KyrPLMStructure::NewDescriptor({instance.get()}, access.get());
        KyrISpecObject_var feature = drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
        KyrIAnnReferencedGeometryDatum_var datum(feature.get());
        for (auto _ : state)
            benchmark::DoNotOptimize(datum->ComputeReferencedGeometry(context.get(), target.get()));
        state.SetComplexityN(state.range(0));
    }
    session.reset();
}
BENCHMARK(BM_ComputeReferencedGeometry)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
}  // namespace
