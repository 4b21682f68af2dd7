// Cost of the graphic limits of a dimension and of the relimitation of its extension lines, with N drawn items
// or N faces behind its connector (62190 off): each item or face is visited once, cells and duplicate faces are
// matched through sets, so the cost grows as N log N at most.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "KyrAnnDescription.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimExtLineRelimit.h"
#include "KyrDrwDimGraphicLimit.h"
#include "KyrDrwHlrViewStandIn.h"
#include "KyrGeoFactory.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrPLine.h"
#include "KyrScriptedCell.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "ConstraintDRW.h"
#include "GeneratedViews.h"

namespace {
// Measures the relimitation of extension lines in two ways over the same horizontal segments and
// the same distance description. One benchmark hands the segments over directly as lists. The
// other lets the limits reach them from a constraint, through its connector and the faces behind
// it, to the items the view's HLR double holds for those faces. Each pass starts from a new
// description and reads a point back from it, which keeps the work from being optimized away.
KyrSmartPtr<KyrDrawItemStandIn> Segment(KyrGeoFactory* factory, double y) {
    auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
    item->curve = factory->CreatePLine(KyrSurParam(0.0, y), KyrSurParam(20.0, y), factory->GetViewPlane());
    return item;
}

// A distance 20 long, from (0, 0) to (20, 0), with its second pair of points 10 higher; the empty
// entries stay at the default point. The segments span the same 0 to 20 in x.
KyrAnnDescription Distance() {
    KyrAnnDescription description(0);
    KyrMathPoint2D points[7] = {{0, 0}, {20, 0}, {}, {0, 10}, {20, 10}, {}, {}};
    description.SetPoints(points);
    description.SetConfiguration(KyrAnnConfiguration(0, 0, 1.0, 0));
    return description;
}

void BM_RelimitExtLines(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        TestDrawing drawing("Bench");
        KyrGeoFactory* factory = drawing.GeometryFactory();
        const int n = static_cast<int>(state.range(0));
        KyrListValKyrIDrawItem_var items;
        // Segment i lies at y = 1 + i, so no two coincide. With n = 10 they fill heights 1 to 10,
        // up to the description's second pair of points; with larger n the rest lie beyond it.
        for (int i = 0; i < n; ++i) items.Append(KyrIDrawItem_var(Segment(factory, 1.0 + i).get()));
        // Both entries point to the same list, so the n segments are offered twice in a pass. The
        // array holds bare pointers, so items must outlive the loop.
        const KyrListValKyrIDrawItem_var* lists[2] = {&items, &items};
        for (auto _ : state) {
            // Made anew because the result is written into it: a description kept from the last
            // pass would already be relimited.
            KyrAnnDescription description = Distance();
            RelimitDescriptionExtLines(drawing.container, description, lists);
            benchmark::DoNotOptimize(description.GetPoint(4));
        }
        state.SetComplexityN(n);
    }
    session.reset();
}
BENCHMARK(BM_RelimitExtLines)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oNLogN);

void BM_GraphicLimitsOverFaces(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        TestDrawing drawing("Bench");
        KyrGeoFactory* factory = drawing.GeometryFactory();
        auto hlr = KyrAdopt(new KyrDrwHlrViewStandIn);
        GeneratedViews::ViewOf(drawing.view.get())->SetHlrView(hlr.get());
        // The view's 2D constraint on the connector.
        auto constraint = KyrAdopt<KyrMfCst>(new ConstraintDRW("Limit"));
        const int n = static_cast<int>(state.range(0));
        auto* connector = new KyrDrwConnector(1);
        connector->SetConnectorFeature(true);
        // Adopts the reference from new, so held owns the connector from here on and the bare
        // pointer stays valid for the loop below. The cast goes through one named interface to
        // settle which base is meant.
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
        std::vector<KyrBaseUnknown_var> faces;
        // Ties face i to one segment at y = 1 + i in both directions: the item names the face as
        // its generating cell, and the HLR double lists the item under that face. The connector
        // points to the face, which completes the path from constraint to segment.
        for (int i = 0; i < n; ++i) {
            faces.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrFace*>(new KyrScriptedCell(2)))));
            connector->AppendPointed(faces.back().get());
            auto item = Segment(factory, 1.0 + i);
            KyrListValKyrBaseUnknown_var generating;
            generating.Append(faces.back());
            item->generatingCells = generating;
            hlr->AddItemOf(faces.back().get(), KyrIDrawItem_var(item.get()));
        }
        constraint->SetCstElement(1, held.get());
        KyrIAnnDimConstraintGeomHandler_var handler(static_cast<KyrICst*>(constraint.get()));
        for (auto _ : state) {
            KyrAnnDescription description = Distance();
            // Built inside the loop, so the time covers constructing the limits as well as
            // applying them.
            KyrDrwDimGraphicLimit limits(KyrBaseUnknown_var(drawing.view.get()), handler);
            limits(description);
            benchmark::DoNotOptimize(description.GetPoint(4));
        }
        state.SetComplexityN(n);
    }
    session.reset();
}
BENCHMARK(BM_GraphicLimitsOverFaces)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oNLogN);
}  // namespace
