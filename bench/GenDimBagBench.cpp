// Cost of the generated-dimension roads: the bag of a connector's draw items over N generated items, half of
// them silhouettes (expected linear in N), and N generated distances made in one view through the views' legacy
// services (expected flat per dimension).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrBagOfItemToolbox.h"
#include "KyrMfCst.h"
#include "KyrDimRepresentationStandIn.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwConnector.h"
#include "KyrIDimVisualization.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrLgcState.h"
#include "KyrPnxParm.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestBuildDoubles.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// Times two separate roads on the same kind of session: collecting a connector's items into a bag,
// and making dimensions through the view's legacy services. The bag benchmark sets up once and
// repeats a single call over unchanged items. The creation benchmark adds to its view, so it
// builds a new session in each iteration and keeps set-up and teardown out of the measured time.
// Both depend on the constructor's order: registration, session, contracts and doubles, and then
// the drawing whose legacy model is made current.
struct Session {
    Session() {
        VelmoraEnsureRegistered();
        session = std::make_unique<KyrHostSession>();
        AttachDimensionContracts();
        TestBuildDoubles::Attach();
        drawing = std::make_unique<TestDrawing>();
        KyrvaModel::SetCurrent(drawing->LegacyModel());
        KyrLgcState::Get().journalling = false;
    }
    // Releases the drawing while the session still stands; the member order would give the same
    // result, and the resets spell it out.
    ~Session() {
        drawing.reset();
        session.reset();
    }
    std::unique_ptr<KyrHostSession> session;
    std::unique_ptr<TestDrawing> drawing;
};

void BagOfItemsFromConnector(benchmark::State& state) {
    Session s;
    const int count = static_cast<int>(state.range(0));
    auto connector = KyrAdopt(new KyrDrwConnector(3));
    std::vector<KyrBaseUnknown_var> items;
    for (int k = 0; k < count; ++k) {
        auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
        // Item k runs from (k, 0) to (k + 1, 0), so the items form a chain along the x axis and
        // item 0, from (0, 0) to (1, 0), is the one that coincides with the connector's reference
        // below.
        item->start = KyrMathPoint2D(k, 0);
        item->end = KyrMathPoint2D(k + 1, 0);
        // Kinds alternate from 'v' at k = 0, so the even counts used here split exactly: 10 items
        // give five of each.
        item->kind = k % 2 ? 's' : 'v';
        items.emplace_back(static_cast<KyrIDrawItem*>(item.get()));
    }
    connector->SetGenItemsOfFilter(0xF3, items);
    // The connector's reference is the first item's segment: every item is looked at.
    KyrAnnAnnotable::ScriptGeometry(connector.get(), KyrAnn2DGeometry(2, {{0, 0}, {1, 0}}), KyrAnn3DGeometry());
    auto position =
        KyrAdopt(new KyrDrwAssociativePosition(nullptr, KyrAssPositioningBehavior(0), KyrAssProjectingMode(0)));
    position->version = 20;
    KyrIAnnViewSpec_var spec(s.drawing->view.get());
    KyrIDrwConnector_var asConnector(static_cast<KyrIDrwConnector*>(connector.get()));
    for (auto _ : state) {
        // A new empty handle in each pass, so no bag from the pass before is handed in.
        KyrIDrwBagOfItems_var bag;
        benchmark::DoNotOptimize(KyrBagOfItemToolbox::ComputeBagOfItemsFromConnector(
            static_cast<KyrSpecObject*>(position.get()), spec, asConnector, bag));
    }
    state.SetComplexityN(count);
}
// No curve is named, so the library fits its own candidates to the four sizes and reports the best
// one.
BENCHMARK(BagOfItemsFromConnector)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// An element of a 3D dimension, shown as a dimension visualisation.
class Element : public KyrSpecObject, public KyrIDimVisualization {
public:
    Element() : KyrSpecObject("Edge3D", "Edge") {}
    // The cast to the interface has to come before the conversion to void*: with two bases, that
    // part of the object may lie at another address than the object itself. Other identifiers go
    // to the base class.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDimVisualization) return static_cast<KyrIDimVisualization*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
};

// Pauses the clock, builds a session with count constraints, and resumes it just for the loop of
// CreateDimension calls. The view therefore starts each iteration without dimensions from the last
// one, and the cost per dimension is not mixed with that of a view that keeps filling.
void GeneratedDimensionsInOneView(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            Session s;
            auto part = KyrSpecDocument::New("Part1", "KyrPart");
            KyrBaseUnknown_var container(
                static_cast<KyrIContainer*>(part->CreateContainer("KyrPrtCont", "KyrPrtCont")));
            auto representation = KyrAdopt(new KyrDimRepresentationStandIn);
            std::vector<KyrSmartPtr<KyrMfCst>> constraints;
            // Constraint k is a 40 long distance at height k, with its second pair of points 10
            // higher. For k = 3 the points are (0, 3, 0) and (40, 3, 0), then (0, 13, 0) and (40,
            // 13, 0); the length agrees with the 40.0 of the parameter.
            for (int k = 0; k < count; ++k) {
                auto constraint = KyrAdopt(new KyrMfCst("DimCst3D", "Constraint", 2, 1.0));
                constraint->SetRadius(true);
                KyrSpecContainer::FromComponent(container.get())->AddFeature(constraint.get());
                constraint->SetCstValueParameter(
                    1, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 40.0)).get()));
                KyrDimMath math;
                math.SetPoint(1, KyrMathPoint(0, k, 0));
                math.SetPoint(2, KyrMathPoint(40, k, 0));
                math.SetPoint(4, KyrMathPoint(0, k + 10, 0));
                math.SetPoint(5, KyrMathPoint(40, k + 10, 0));
                math.SetNormal(KyrMathVector(0, 0, 1));
                math.SetElements(static_cast<KyrSpecObject*>(constraint.get()), nullptr, nullptr, nullptr);
                // Pushed in the order of k, the same number the timed loop later passes to
                // CreateDimension; keep the two loops in step.
                representation->maths.push_back(math);
                constraints.push_back(constraint);
            }
            auto element = KyrAdopt(new Element);
            KyrIDrwViewLegacyServices_var services(s.drawing->view.get());
            state.ResumeTiming();
            for (int k = 0; k < count; ++k)
                benchmark::DoNotOptimize(
                    services->CreateDimension(KyrDrwDimType(0), KyrIDimRepresentation_var(representation.get()),
                                              element.get(), nullptr, nullptr, 0, nullptr, k, nullptr, nullptr));
            // Stops the clock before the block closes, so destroying the session, the part and the
            // constraints is not measured. The clock must run again before the next pass, hence
            // the resume after the block.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(GeneratedDimensionsInOneView)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
}  // namespace
