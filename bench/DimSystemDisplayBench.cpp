// Cost of a dimension system in the drawing: one member's change reaching the drawn system (its child replaced,
// whatever the number of members) and a text-property read over all n members.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrDrwView.h"
#include "Kyr2DRep.h"
#include "KyrExtIVisu.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrIDrwTextProperties.h"
#include "KyrLgcState.h"
#include "KyrModify.h"
#include "KyrModifySystemChild.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimSystem.h"
#include "contracts/TestDimTextProperties.h"

namespace {
// A session with a drawing whose view holds its annotations in a dress-up, and a basic system of n distances.
struct DisplaySession {
    explicit DisplaySession(int n) {
        VelmoraEnsureRegistered();
        session = std::make_unique<KyrHostSession>();
        KyrLgcState::Get().journalling = false;
        TestDimSystem::AttachLineUp();
        TestDimTextProperties::Attach();
        drawing = std::make_unique<TestDrawing>();
        dynamic_cast<KyrDrwView*>(drawing->view->GetImpl())->CreateDressUp();
        system = drawing->Instanciate("DrwDimSystem");
        KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(0);
        for (int i = 0; i < n; ++i) {
            KyrISpecObject_var feature = DimensionBuilder::NewDressedDimension(*drawing, 0, true).feature;
            KyrIDrwDimDimensionMdl_var(feature.get())->SetMeasuringRepresentationModes(3, 3);
            KyrBaseUnknown* created = nullptr;
            KyrIDrwDimSystem_var(system.get())->CreateSystemDimensions(feature.get(), &created, nullptr, false, 1);
            if (created) created->Release();
            members.push_back(feature);
        }
    }
    ~DisplaySession() {
        members.clear();
        system = nullptr;
        drawing.reset();
        session.reset();
    }
    KyrExtIVisu* Visu() {
        KyrI2DGeoVisu_var geo(system.get());
        return dynamic_cast<KyrExtIVisu*>(geo.get());
    }
    std::unique_ptr<KyrHostSession> session;
    std::unique_ptr<TestDrawing> drawing;
    KyrISpecObject_var system;
    std::vector<KyrISpecObject_var> members;
};

// A change of the middle member of a drawn system of n members: its child replaced by its new representation.
void BM_MemberChangeReachesTheDrawnSystem(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DisplaySession session(n);
    KyrExtIVisu* visu = session.Visu();
    if (!visu || !visu->GiveRep()) {
        state.SkipWithError("no drawn system");
        return;
    }
    KyrBaseUnknown* member = session.members[static_cast<size_t>(n / 2)]->GetImpl();
    // The change must replace the member's child, the others staying.
    auto* drawn = dynamic_cast<Kyr2DBagRep*>(visu->GetRep());
    KyrI2DGeoVisu_var memberGeo(member);
    auto* memberVisu = dynamic_cast<KyrExtIVisu*>(memberGeo.get());
    KyrRep* before = memberVisu ? memberVisu->GetRep() : nullptr;
    if (before) before->AddRef();
    {
        KyrModify modify(member, 1);
        KyrModifySystemChild change(session.system->GetImpl(), &modify);
        visu->ModifyRep(&change);
    }
    const bool replaced = drawn && before && memberVisu->GetRep() && memberVisu->GetRep() != before &&
                          drawn->GetChildren().size() == static_cast<size_t>(n);
    if (before) before->Release();
    if (!replaced) {
        state.SkipWithError("the member's child was not replaced");
        return;
    }
    for (auto _ : state) {
        KyrModify modify(member, 1);
        KyrModifySystemChild change(session.system->GetImpl(), &modify);
        benchmark::DoNotOptimize(visu->ModifyRep(&change));
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_MemberChangeReachesTheDrawnSystem)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::o1);

// The font size of a system of n members that all agree: every member read.
void BM_TextPropertyRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DisplaySession session(n);
    KyrIDrwTextProperties_var properties(session.system.get());
    if (!properties) {
        state.SkipWithError("no text properties");
        return;
    }
    int reads = 0;
    for (auto _ : state) {
        double size = 0.0;
        benchmark::DoNotOptimize(properties->GetFontSize(size));
        // The double records every call: forget them now and then, outside the timing.
        if (++reads % 256 == 0) {
            state.PauseTiming();
            for (const KyrISpecObject_var& each : session.members)
                TestDimTextProperties::Of(each->GetImpl()).calls.clear();
            state.ResumeTiming();
        }
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_TextPropertyRead)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
}  // namespace
