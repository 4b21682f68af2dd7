// The fixture's dimension made a distance over two points 50 apart measured at y = -10, its dimension line at
// y = 5, on a constraint of two parents holding the representation that measures them.
#pragma once
#include "DimensionObjectFixture.h"
#include "KyrI2DWFGeometry.h"
#include "KyrvaModel.h"
#include "TestElements.h"
#include "contracts/TestDimRepresentation.h"

class DistanceDimensionFixture : public DimensionObjectFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        TestDimRepresentation::Attach();
        KyrvaModel::SetCurrent(drawing.LegacyModel());
        ASSERT_NO_FATAL_FAILURE(MakeDistance());
    }
    void TearDown() override {
        constraint = nullptr;
        DimensionObjectFixture::TearDown();
    }
    void MakeDistance() {
        constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
        TestConnectionData& connection = TestGeometryConnection::Of(constraint.get());
        connection.constraintType = 2;
        connection.geometries = {MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry),
                                 MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry)};
        SetHolder(constraint.get());
        SetDimType(0);
        Dimension("DimInst")->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        ASSERT_EQ(S_OK, model->SetMeasuringRepresentationModes(3, 3));
        TestRepresentationData& representation = TestDimRepresentation::Of(constraint.get());
        representation.measuresDistance = true;
        representation.measured[0] = KyrMathPoint2D(0.0, -10.0);
        representation.measured[1] = KyrMathPoint2D(50.0, -10.0);
        double d1[2] = {0.0, 5.0}, d2[2] = {50.0, 5.0}, d3[2] = {25.0, 5.0};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        double e1[2] = {0.0, -10.0}, e2[2] = {50.0, -10.0}, ec[2] = {25.0, -10.0};
        object->GetExtensionLine()->SetPoints(e1, e2, ec);
    }

    KyrISpecObject_var constraint;
};
