// A session with a drawing whose legacy model is current, and N distance dimensions on the view's measured 2D
// distance constraints over two points of the view, each the geometry connection of its dimension (the library's
// extension of 2D constraints, attached on "ConstraintDRW"), which the library's representation of a connection
// in a view measures: what the dimension benchmarks start from.
#pragma once
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrDMGeometry2D.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDictionary.h"
#include "KyrEConstraintAnnGeometryConnection.h"
#include "KyrI2DConstraintFactory.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrLgcState.h"
#include "KyrRegistration.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

// A session with a drawing whose legacy model is current, and the doubles a distance dimension asks.
struct BuildSession {
    BuildSession() {
        VelmoraEnsureRegistered();
        session = std::make_unique<KyrHostSession>();
        AttachDimensionContracts();
        if (!KyrDictionary::Find("ConstraintDRW", IID_KyrIAnnGeometryConnection))
            KyrDictionary::AttachFake(
                "ConstraintDRW", IID_KyrIAnnGeometryConnection,
                [] { return static_cast<KyrBaseUnknown*>(new KyrEConstraintAnnGeometryConnection); },
                &KyrCastTo<KyrIAnnGeometryConnection, KyrEConstraintAnnGeometryConnection>, false);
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

    // A distance over two points 50 apart.
    void AddDistance(int index) {
        TestDimension dimension = DimensionBuilder::NewDressedDimension(*drawing, 0, true);
        const double y = 20.0 * index;
        KyrBaseUnknown_var points[2];
        for (int i = 0; i < 2; ++i) {
            auto point = KyrAdopt(new KyrDMPoint2D(KyrMathPoint2D(50.0 * i, y)));
            points[i] = KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(point.get()));
        }
        KyrI2DConstraintFactory_var factory(drawing->view.get());
        KyrISpecObject_var constraint(
            factory->CreateConstraint(points[0].get(), nullptr, points[1].get(), nullptr, nullptr, nullptr, nullptr, 2,
                                      0, 0)
                .get());
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        attributes->SetConstraint(constraint.get());
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
        dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        model->SetMeasuringRepresentationModes(3, 3);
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
