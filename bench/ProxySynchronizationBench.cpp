// Cost of making and synchronising the proxy connections of a drawing with the 3D annotations they stand for: P
// proxies made by a 2D-layout view, each standing for its own annotation of n = 1 to 3 linked elements.
// "Creation": making the P proxies (one pass per fresh drawing). "InStep": every proxy already has its datums,
// so each synchronisation pairs them and recomputes each datum; "FromEmpty": every proxy starts without datum
// and the synchronisation makes them (undone after each pass, outside the timing). Expected flat per proxy
// (linear in P), P = 10 to 10,000 for the synchronisations.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrHostSession.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrIBRepAccess.h"
#include "KyrISynchronizeExternal.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Builds a product with linked vertices, one annotation set and a layout view, then times making
// proxies for the annotations or synchronising them. ProxyScene holds all the objects a pass works
// on; the three benchmarks differ in what they leave outside the timing. The scene lives in an
// inner block of each benchmark, so its references are dropped before the session is reset. Its
// proxies and connections are two interface handles on the same proxy objects, in the same order.
struct ProxyScene {
    // Makes everything up to the annotations and their descriptors, and the proxies too unless
    // withProxies is false, which leaves that step for the creation benchmark to time.
    ProxyScene(int count, int elements, bool withProxies = true) {
        product = KyrPLMStructure::NewReference("Product");
        part = KyrPLMStructure::NewReference("Part");
        instance = KyrPLMStructure::NewInstance(product.get(), part.get(), "Part.1",
                                                KyrMathTransformation::Translation(KyrMathVector(0, 0, 10)));
        KyrListPtrPLMIOmbVirtualObjectDescriptor list;
        for (int i = 0; i < elements; ++i) {
            KyrSmartPtr<KyrBRepAccessStandIn> access = KyrAdopt(new KyrBRepAccessStandIn);
            // Vertices lie along x at 0, 1, 2, so three elements give (0, 0, 0), (1, 0, 0) and (2,
            // 0, 0) in the part; the instance is placed 10 higher in z.
            KyrBaseUnknown_var vertex = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(KyrMathPoint(i, 0, 0)));
            access->AppendCell(vertex.get());
            access->SetCellDimension(0);
            accesses.push_back(access);
            targets.push_back(KyrPLMStructure::NewDescriptor({instance.get()}, access.get()));
            // The list is filled from raw pointers, while targets holds the references. Growth of
            // the vector moves the handles, not the descriptors they point at.
            list.Append(targets.back().get());
        }
        KyrBaseUnknown_var linkObject;
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), list, linkObject);
        KyrIAnnAnnotationSet_var set;
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
        // One link object carries one set, and the set's factory makes all the annotations of the
        // scene.
        KyrIAnnAssFactory_var factory(set.get());
        view = drawing.MakeFeature("ViewTlv", "Layout", false);
        context = KyrPLMStructure::NewDescriptor({}, view.get(), product.get());
        for (int p = 0; p < count; ++p) {
            KyrIAnnAssAnnotation_var annotation;
            factory->CreateDimension(annotation);
            // The list counts from 1, unlike the vectors. All annotations link the same elements,
            // yet each is a separate object with its own descriptor in pointed.
            for (int i = 1; i <= list.Size(); ++i) annotation->AddGeometry(list[i]);
            annotations.push_back(KyrBaseUnknown_var(annotation.get()));
            pointed.push_back(KyrPLMStructure::NewDescriptor({}, annotation.get(), product.get()));
        }
        if (withProxies) MakeProxies();
    }
    // Appends one entry to both vectors for each descriptor, whatever CreateProxy answers, so a
    // proxy that was not made shows as a null handle and not as a shorter vector. A second call
    // would add a second set of proxies.
    void MakeProxies() {
        KyrIAnnGeometryConnectionProxyProvider_var provider(view.get());
        for (auto& target : pointed) {
            KyrIAnnGeometryConnection_var proxy;
            provider->CreateProxy(target.get(), context.get(), proxy);
            proxies.push_back(KyrISynchronizeExternal_var(proxy.get()));
            connections.push_back(proxy);
        }
    }
    void SynchronizeAll() {
        for (auto& proxy : proxies) benchmark::DoNotOptimize(proxy->SynchronizeExternal());
    }
    void EmptyAll() {
        for (auto& connection : connections) connection->RemoveAllTargets();
    }

    // First member, so it exists before the constructor body asks it for the view and is destroyed
    // after all the handles below.
    TestDrawing drawing;
    KyrISpecObject_var view;
    KyrBaseUnknown_var product, part, instance;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> pointed;
    std::vector<KyrSmartPtr<KyrBRepAccessStandIn>> accesses;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> targets;
    PLMIOmbVirtualObjectDescriptor_var context;
    std::vector<KyrBaseUnknown_var> annotations;
    std::vector<KyrISynchronizeExternal_var> proxies;
    std::vector<KyrIAnnGeometryConnection_var> connections;
};

void BM_ProxyCreation(benchmark::State& state, int elements) {
    VelmoraEnsureRegistered();
    for (auto _ : state) {
        // Timing covers MakeProxies alone: building the session and the scene before it, and
        // tearing them down after it, happen while the clock is stopped. The clock runs again at
        // the end of the pass, as the loop expects.
        state.PauseTiming();
        {
            auto session = std::make_unique<KyrHostSession>();
            {
                ProxyScene scene(static_cast<int>(state.range(0)), elements, false);
                state.ResumeTiming();
                scene.MakeProxies();
                state.PauseTiming();
                // The size matches whenever MakeProxies ran once, so the last handle is tested as
                // well. back() needs at least one proxy; the registered counts start at 10.
                if (static_cast<int>(scene.connections.size()) != state.range(0) || !scene.connections.back())
                    state.SkipWithError("a proxy was not made");
            }
            session.reset();
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    // An inverted rate gives seconds per proxy: a pass of 1000 proxies that takes 2 ms shows as 2
    // microseconds.
    state.counters["per_proxy"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ProxySynchronizeInStep(benchmark::State& state, int elements) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        ProxyScene scene(static_cast<int>(state.range(0)), elements);
        // An untimed first pass makes the datums, so the loop below measures only proxies that
        // already have them.
        scene.SynchronizeAll();
        for (auto _ : state) scene.SynchronizeAll();
        state.SetComplexityN(state.range(0));
        state.counters["per_proxy"] =
            benchmark::Counter(static_cast<double>(state.range(0)),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    session.reset();
}

void BM_ProxySynchronizeFromEmpty(benchmark::State& state, int elements) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        ProxyScene scene(static_cast<int>(state.range(0)), elements);
        for (auto _ : state) {
            scene.SynchronizeAll();
            state.PauseTiming();
            // Puts the proxies back to no targets with the clock stopped; without it, the second
            // pass would time the in-step case.
            scene.EmptyAll();
            state.ResumeTiming();
        }
        state.SetComplexityN(state.range(0));
        state.counters["per_proxy"] =
            benchmark::Counter(static_cast<double>(state.range(0)),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    session.reset();
}

// The last argument of the capture is the number of linked elements; the range sets the number of
// proxies, here 10, 100 and 1000.
BENCHMARK_CAPTURE(BM_ProxyCreation, one_element, 1)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ProxyCreation, two_elements, 2)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ProxyCreation, three_elements, 3)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ProxySynchronizeInStep, one_element, 1)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ProxySynchronizeInStep, two_elements, 2)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ProxySynchronizeInStep, three_elements, 3)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ProxySynchronizeFromEmpty, one_element, 1)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ProxySynchronizeFromEmpty, two_elements, 2)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ProxySynchronizeFromEmpty, three_elements, 3)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
}  // namespace
