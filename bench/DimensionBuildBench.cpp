// Cost of building distance dimensions, their legacy elements included: N dimensions of one drawing built, then
// rebuilt in mode 10, per dimension; and one build of one dimension (the unit a host pays for every edit).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"
#include "contracts/TestDimRepresentation.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// A session with a drawing whose legacy model is current, and the doubles a distance dimension asks.
struct BuildSession {
    BuildSession() {
        VelmoraEnsureRegistered();
        session = std::make_unique<KyrHostSession>();
        AttachDimensionContracts();
        TestDimRepresentation::Attach();
        drawing = std::make_unique<TestDrawing>();
        KyrvaModel::SetCurrent(drawing->LegacyModel());
        // No benchmark reads the legacy routines' journal.
        KyrLgcState::Get().journalling = false;
    }
    ~BuildSession() {
        models.clear();
        dimensions.clear();
        constraints.clear();
        drawing.reset();
        session.reset();
    }

    // A distance over two points 50 apart, its constraint holding the representation that measures them.
    void AddDistance(int index) {
        TestDimension dimension = DimensionBuilder::NewDressedDimension(*drawing, 0, true);
        KyrISpecObject_var constraint = drawing->MakeFeature("TestGeometryConnection", nullptr, false);
        TestConnectionData& connection = TestGeometryConnection::Of(constraint.get());
        connection.constraintType = 2;
        connection.geometries = {MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry),
                                 MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry)};
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        attributes->SetConstraint(constraint.get());
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
        dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        model->SetMeasuringRepresentationModes(3, 3);
        TestRepresentationData& representation = TestDimRepresentation::Of(constraint.get());
        const double y = 20.0 * index;
        representation.measuresDistance = true;
        representation.measured[0] = KyrMathPoint2D(0.0, y);
        representation.measured[1] = KyrMathPoint2D(50.0, y);
        KyrIDrwDimDimension_var object(dimension.feature.get());
        double d1[2] = {0.0, y + 5.0}, d2[2] = {50.0, y + 5.0}, d3[2] = {25.0, y + 5.0};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        double e1[2] = {0.0, y}, e2[2] = {50.0, y}, ec[2] = {25.0, y};
        object->GetExtensionLine()->SetPoints(e1, e2, ec);
        models.push_back(model);
        dimensions.push_back(dimension);
        constraints.push_back(constraint);
    }
    void BuildAll(int mode) {
        for (const KyrIDrwDimDimensionMdl_var& model : models) benchmark::DoNotOptimize(model->Build(mode));
    }

    std::unique_ptr<KyrHostSession> session;
    std::unique_ptr<TestDrawing> drawing;
    std::vector<TestDimension> dimensions;
    std::vector<KyrISpecObject_var> constraints;
    std::vector<KyrIDrwDimDimensionMdl_var> models;
};
}  // namespace

// The first build of N new dimensions (each makes its legacy element), per dimension.
static void BM_BuildDistances(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<BuildSession>();
        for (int index = 0; index < count; ++index) session->AddDistance(index);
        state.ResumeTiming();
        session->BuildAll(10);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BuildDistances)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Rebuilding N built dimensions in mode 10, per dimension: each replaces its legacy element.
static void BM_RebuildDistances(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BuildSession session;
    for (int index = 0; index < count; ++index) session.AddDistance(index);
    session.BuildAll(10);
    for (auto _ : state) session.BuildAll(10);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RebuildDistances)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One full build of one distance dimension: the case measured under callgrind (collect KyrDrwDimDimensionMdl::Build).
static void BM_BuildOneDistance(benchmark::State& state) {
    BuildSession session;
    session.AddDistance(0);
    for (auto _ : state) session.BuildAll(10);
}
BENCHMARK(BM_BuildOneDistance);
