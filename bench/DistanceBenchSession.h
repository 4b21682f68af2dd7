// A session with a drawing whose legacy model is current, and N distance dimensions on constraints whose
// representation doubles measure them: what the dimension benchmarks start from.
#pragma once
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrAnnModelToolbox.h"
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
    // Empties what the constraints' representation doubles recorded of the builds (so that a memory figure
    // counts the library and the host only).
    void ForgetRecordedCalls() {
        for (const KyrISpecObject_var& constraint : constraints)
            TestDimRepresentation::Of(constraint.get()).ForgetCalls();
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
