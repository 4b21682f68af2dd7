// Cost of recomputing dimensions through their representations: N distance dimensions on 2D constraints of one
// view, each recomputed in turn (the cost per dimension stays flat in N); and the thread representation's feature
// search over a part of N features and a pattern chain N deep (linear in N), its cylinder read again afterwards
// (constant: the cylinder is made once).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ConstraintDRW.h"
#include "KyrAnnDescription.h"
#include "KyrDMGeometry2D.h"
#include "KyrDftVolatileFeatureDimRep.h"
#include "KyrHostSession.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIDrwThread.h"
#include "KyrIView.h"
#include "KyrPrtThread.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"
#include "TestThreadFace.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestViewSketch.h"

namespace {
// Times the computing of dimension representations and the search for a thread's feature. Session
// sets up the host session, the contract handlers, the view sketch and a drawing, in that order,
// and the scenes of all three benchmarks rest on it. The first benchmark fills the drawing's view
// with constraints and computes them through their representation interface. The other two build a
// ThreadScene, whose features hang either in the face's list or in a chain of patterns, and hand
// its thread to CreateVolatileThreadDimRep. Scene building stays outside the timed loops, so those
// hold only the calls under study.
struct Session {
    Session() {
        VelmoraEnsureRegistered();
        session = std::make_unique<KyrHostSession>();
        AttachDimensionContractsWithLibraryHandler();
        TestViewSketch::Attach();
        TestViewSketch::Data().sketch = true;
        drawing = std::make_unique<TestDrawing>();
    }
    ~Session() {
        // The held points go while the drawing still stands, and the drawing goes before the host
        // session it was made under. Keep this order if a member is added.
        held.clear();
        drawing.reset();
        session.reset();
    }
    std::unique_ptr<KyrHostSession> session;
    std::unique_ptr<TestDrawing> drawing;
    std::vector<KyrBaseUnknown_var> held;
};

void BM_DimRecomputeOnConstraints(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Session scene;
    // Declared after scene, so these handles are released before Session's destructor takes the
    // drawing and the session down.
    std::vector<KyrIDrwDimRepresentation_var> representations;
    for (int i = 0; i < count; ++i) {
        auto p = KyrAdopt(new KyrDMPoint2D({0.0, 20.0 * i})), q = KyrAdopt(new KyrDMPoint2D({50.0, 20.0 * i}));
        auto constraint = KyrAdopt(new ConstraintDRW("Distance", 2));
        KyrSpecContainer::FromComponent(scene.drawing->container.get())->AddFeature(constraint.get());
        constraint->SetCstElement(1, static_cast<KyrI2DWFGeometry*>(p.get()));
        constraint->SetCstElement(2, static_cast<KyrI2DWFGeometry*>(q.get()));
        scene.drawing->view->AddComponent(static_cast<KyrSpecObject*>(constraint.get()));
        // The handles p and q end with this pass of the loop; held keeps a reference to both
        // points for as long as the scene lives.
        scene.held.emplace_back(static_cast<KyrI2DWFGeometry*>(p.get()));
        scene.held.emplace_back(static_cast<KyrI2DWFGeometry*>(q.get()));
        representations.emplace_back(static_cast<KyrSpecObject*>(constraint.get()));
    }
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            KyrAnnDescription description(0);
            // The position is midway between the two points and 8 above them: for i = 2 the points
            // are (0, 40) and (50, 40), and at is (25, 48).
            KyrMathPoint2D at(25.0, 20.0 * i + 8.0);
            representations[i]->SetLocationData(&at, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3),
                                                nullptr, nullptr, 5.0);
            representations[i]->SetMoveData(AnnPositioningMode(0), KyrDimPositioningDomain(2), 5.0);
            benchmark::DoNotOptimize(representations[i]->Compute(description, KyrDrwDimBuildOrigin(10)));
        }
    }
    // One iteration computes count dimensions, so the items rate is per dimension and can be
    // compared between the runs for 10, 100 and 1000.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DimRecomputeOnConstraints)->Arg(10)->Arg(100)->Arg(1000);

// A 2D thread of the view on a plain feature: the thread standard found among the part's N features (chain
// false, the last of them) or at the end of a pattern chain N deep (chain true).
struct ThreadScene {
    // Makes count + 1 features: top, which the thread refers to, and count more, of which just the
    // last is a thread standard. With count 3 and chain true, top leads to the first, that to the
    // second and that to the third, the standard one. With chain false, top stays a plain feature
    // and the three go into the face's list, the standard one at its end, so a search from the
    // front passes all the others first.
    ThreadScene(int count, bool chain) {
        auto make = [&](bool standard) {
            features.push_back(KyrAdopt(new KyrPrtScriptedFeature("Feature")));
            // The raw pointer stays good when the vector grows, since growth moves the smart
            // pointers and not the features they hold.
            KyrPrtScriptedFeature* feature = features.back().get();
            feature->isThreadStandard = feature->isHole = standard;
            feature->defined = 1;
            feature->holeType = 1;
            feature->holeDiameter = 8.0;
            feature->holeLength = 12.0;
            return feature;
        };
        KyrPrtScriptedFeature* top = make(false);
        KyrPrtScriptedFeature* link = top;
        for (int i = 0; i < count; ++i) {
            const bool last = i + 1 == count;
            KyrPrtScriptedFeature* next = make(last);
            if (chain) {
                // A feature becomes a pattern only once it has a successor, so the last one ends
                // the chain.
                link->isPattern = true;
                link->patterned = KyrBaseUnknown_var(static_cast<KyrISpecObject*>(next));
                link = next;
            } else {
                face.access->features.Append(KyrBaseUnknown_var(static_cast<KyrISpecObject*>(next)));
            }
        }
        thread = KyrAdopt(new KyrDrwThreadStandIn);
        thread->context = KyrIAnn2DPresentationContext_var(scene.drawing->view.get());
        thread->feature = KyrBaseUnknown_var(static_cast<KyrISpecObject*>(top));
        thread->cell = face.Cell();
        thread->body = face.Body();
    }
    ~ThreadScene() {
        // The links are cut while the vector still holds the features, so no release runs down a
        // chain up to 1000 deep. The face's list is emptied next, before the members themselves
        // are destroyed.
        for (auto& feature : features) feature->patterned = nullptr;
        face.access->features = KyrListValKyrBaseUnknown_var();
    }
    KyrBaseUnknown_var Element() const { return KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(thread.get())); }

    Session scene;
    TestThreadFace face;
    std::vector<KyrSmartPtr<KyrPrtScriptedFeature>> features;
    KyrSmartPtr<KyrDrwThreadStandIn> thread;
};

void BM_ThreadFeatureSearch(benchmark::State& state) {
    ThreadScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        // A new empty handle for each iteration, so every call starts without a representation
        // from the one before.
        KyrIDrwDimRepresentation_var representation;
        benchmark::DoNotOptimize(
            KyrDftVolatileFeatureDimRep::CreateVolatileThreadDimRep(scene.Element(), 52000, representation));
    }
}
BENCHMARK(BM_ThreadFeatureSearch)->ArgsProduct({{10, 100, 1000}, {0, 1}});

void BM_ThreadCylinderReread(benchmark::State& state) {
    ThreadScene scene(static_cast<int>(state.range(0)), false);
    KyrIDrwDimRepresentation_var representation;
    KyrDftVolatileFeatureDimRep::CreateVolatileThreadDimRep(scene.Element(), 52000, representation);
    auto* implementation = KyrSysDynamicCast<KyrDftVolatileFeatureDimRep>(representation->GetImpl());
    KyrBaseUnknown_var cylinder;
    // This first call, outside the loop, takes the cost of making the cylinder, which leaves only
    // rereads to be timed. The raw implementation pointer relies on representation staying in
    // scope.
    implementation->GetThreadCylinder(cylinder);
    for (auto _ : state) benchmark::DoNotOptimize(implementation->GetThreadCylinder(cylinder));
}
BENCHMARK(BM_ThreadCylinderReread)->Arg(10)->Arg(100)->Arg(1000);
}  // namespace
