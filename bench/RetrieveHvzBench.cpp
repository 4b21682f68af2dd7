// Cost of finding a product's link object for a set of targets among N link objects, the one that matches made
// last (each of the others links another instance): expected linear in N.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrHostSession.h"
#include "KyrPLMStructure.h"
#include "VelmoraTest.h"

namespace {
void BM_RetrieveHvz(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        const int n = static_cast<int>(state.range(0));
        KyrBaseUnknown_var product = KyrPLMStructure::NewReference("Product");
        KyrBaseUnknown_var part = KyrPLMStructure::NewReference("Part");
        KyrIPLMNavReference_var reference(product.get());
        std::vector<PLMIOmbVirtualObjectDescriptor_var> targets;
        for (int i = 0; i < n; ++i) {
            KyrBaseUnknown_var instance =
                KyrPLMStructure::NewInstance(product.get(), part.get(), ("Part." + std::to_string(i)).c_str());
            targets.push_back(KyrPLMStructure::NewDescriptor({instance.get()}, nullptr));
            KyrListPtrPLMIOmbVirtualObjectDescriptor one;
            one.Append(targets.back().get());
            KyrBaseUnknown_var linkObject;
            KyrAnnHvzToolbox::CreateHvz(reference.get(), one, linkObject);
        }
        KyrListPtrPLMIOmbVirtualObjectDescriptor wanted;
        wanted.Append(targets.back().get());
        for (auto _ : state) {
            KyrBaseUnknown_var found;
            benchmark::DoNotOptimize(KyrAnnHvzToolbox::RetrieveHvz(reference.get(), wanted, found));
        }
        state.SetComplexityN(state.range(0));
    }
    session.reset();
}
BENCHMARK(BM_RetrieveHvz)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
}  // namespace
