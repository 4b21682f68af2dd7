// Cost of a dimension system's membership: one dimension taken into a system of n members, all members of such a
// system released to its owner, and the key sort of n random keys.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrDrwSystemEngineServices.h"
#include "KyrDrwView.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrLgcState.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimSystem.h"

namespace {
// A session with a drawing whose view holds its annotations in a dress-up, and a system of the type with n
// distance members.
struct SystemSession {
    SystemSession(int type, int n) {
        VelmoraEnsureRegistered();
        session = std::make_unique<KyrHostSession>();
        KyrLgcState::Get().journalling = false;
        TestDimSystem::AttachLineUp();
        drawing = std::make_unique<TestDrawing>();
        dynamic_cast<KyrDrwView*>(drawing->view->GetImpl())->CreateDressUp();
        system = drawing->Instanciate("DrwDimSystem");
        KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(static_cast<unsigned char>(type));
        for (int i = 0; i < n; ++i) Take(NewDistance());
    }
    ~SystemSession() {
        system = nullptr;
        drawing.reset();
        session.reset();
    }
    KyrISpecObject_var NewDistance() {
        KyrISpecObject_var feature = DimensionBuilder::NewDressedDimension(*drawing, 0, true).feature;
        KyrIDrwDimDimensionMdl_var(feature.get())->SetMeasuringRepresentationModes(3, 3);
        return feature;
    }
    HRESULT Take(const KyrISpecObject_var& dimension) {
        KyrBaseUnknown* created = nullptr;
        const HRESULT status =
            KyrIDrwDimSystem_var(system.get())->CreateSystemDimensions(dimension.get(), &created, nullptr, false, 1);
        if (created) created->Release();
        return status;
    }
    std::unique_ptr<KyrHostSession> session;
    std::unique_ptr<TestDrawing> drawing;
    KyrISpecObject_var system;
};

// One more distance into a basic system of n members, given back after each take.
void BM_TakeOneMember(benchmark::State& state) {
    SystemSession session(0, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        KyrISpecObject_var dimension = session.NewDistance();
        state.ResumeTiming();
        benchmark::DoNotOptimize(session.Take(dimension));
        state.PauseTiming();
        KyrIDrwDimSystem_var(session.system.get())->RemoveDimension(dimension.get());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TakeOneMember)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every member of a basic system of n members given back to the dress-up: linear in n.
void BM_ReleaseAllMembers(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<SystemSession>(0, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(KyrIDrwDimSystemMdl_var(session->system.get())->ReleaseDimensions(false));
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
// A few iterations: each one makes its system of n members anew.
BENCHMARK(BM_ReleaseAllMembers)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The key sort of n random keys with ties.
void BM_SortByKey(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 random(45);
    std::vector<KyrBaseUnknown_var> objects;
    std::vector<double> keys;
    for (int i = 0; i < n; ++i) {
        objects.push_back(KyrAdopt(new KyrBaseUnknown));
        keys.push_back(double(random() % (n / 4 + 1)));
    }
    for (auto _ : state) {
        state.PauseTiming();
        KyrListValKyrBaseUnknown_var list;
        for (auto& object : objects) list.Append(object);
        std::vector<double> sorting = keys;
        state.ResumeTiming();
        KyrDrwSystemEngineServices::SortByKey(list, sorting);
        benchmark::DoNotOptimize(sorting.data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_SortByKey)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oNLogN);
}  // namespace
