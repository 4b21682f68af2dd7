// The distance dimension the build tests make: the fixture's dimension measuring two points 50 apart, on a
// constraint of two parents whose representation measures the distance.
#pragma once
#include <gtest/gtest.h>

#include "EarlyBlockAccess.h"
#include "KyrI2DWFGeometry.h"
#include "TestElements.h"
#include "contracts/TestDimRepresentation.h"
#include "contracts/TestDimensionFixture.h"

// Makes the dimension a distance and answers the constraint that holds its references.
inline KyrISpecObject_var MakeDistanceDimension(TestDrawing& drawing, const TestDimension& dimension,
                                                KyrIDrwDimDimensionMdl* model, KyrIDrwDimDimension* object) {
    KyrISpecObject_var constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
    TestConnectionData& connection = TestGeometryConnection::Of(constraint.get());
    connection.constraintType = 2;
    connection.geometries = {MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry),
                             MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry)};
    SetDimensionHolder(dimension.feature.get(), constraint.get());
    dimension.dimensionEarly->SelectBlock("DimInst");
    dimension.dimensionEarly->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
    dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
    EXPECT_EQ(S_OK, model->SetMeasuringRepresentationModes(3, 3));
    TestRepresentationData& representation = TestDimRepresentation::Of(constraint.get());
    representation.measuresDistance = true;
    representation.measured[0] = KyrMathPoint2D(0.0, -10.0);
    representation.measured[1] = KyrMathPoint2D(50.0, -10.0);
    double d1[2] = {0.0, 5.0}, d2[2] = {50.0, 5.0}, d3[2] = {25.0, 5.0};
    object->GetDimensionLine()->SetPoints(d1, d2, d3);
    double e1[2] = {0.0, -10.0}, e2[2] = {50.0, -10.0}, ec[2] = {25.0, -10.0};
    object->GetExtensionLine()->SetPoints(e1, e2, ec);
    return constraint;
}
