// Systems of built distances whose lines the build places through the point their value is moved to, in a
// view's dress-up; the members' host behaviours (observers, graphic properties, view) attached.
#pragma once
#include <cmath>

#include "CCPTestDoubles.h"
#include "DimSystemFixture.h"
#include "KyrDibTolerances.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIDrwAnnotation.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrEDrwAnnotationEltInView.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrvaModel.h"
#include "TestElements.h"
#include "contracts/TestDimRepresentation.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestDimensionFixture.h"
#include "contracts/TestGeometryConnection.h"

class DimSystemRepositionFixture : public DimSystemFixture {
protected:
    void SetUp() override {
        DimSystemFixture::SetUp();
        AttachDimensionContracts();
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwDimension",
                                                        KyrStandInAssociativeObservable | KyrStandInProperties));
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwEltInView, KyrEDrwAnnotationEltInView>("DrwDimension")));
        TestDimRepresentation::Attach();
        KyrvaModel::SetCurrent(drawing->LegacyModel());
    }
    void TearDown() override {
        constraints.clear();
        DimSystemFixture::TearDown();
    }
    // A built distance (type 0, or 1 for an offset distance) measuring (x0, y) to (x1, y), its line at lineY.
    KyrISpecObject_var BuiltDistance(double x0, double x1, double y, double lineY, int type = 0) {
        TestDimension dimension = DimensionBuilder::NewDressedDimension(*drawing, type, true);
        KyrISpecObject_var constraint = drawing->MakeFeature("TestGeometryConnection", nullptr, false);
        TestConnectionData& connection = TestGeometryConnection::Of(constraint.get());
        connection.constraintType = 2;
        connection.geometries = {MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry),
                                 MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry)};
        SetDimensionHolder(dimension.feature.get(), constraint.get());
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        EXPECT_EQ(S_OK, model->SetMeasuringRepresentationModes(3, 3));
        TestRepresentationData& representation = TestDimRepresentation::Of(constraint.get());
        representation.measuresDistance = true;
        representation.measured[0] = KyrMathPoint2D(x0, y);
        representation.measured[1] = KyrMathPoint2D(x1, y);
        KyrIDrwDimDimension_var object(dimension.feature.get());
        double d1[2] = {x0, lineY}, d2[2] = {x1, lineY}, d3[2] = {(x0 + x1) / 2, lineY};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        double e1[2] = {x0, y}, e2[2] = {x1, y}, ec[2] = {(x0 + x1) / 2, y};
        object->GetExtensionLine()->SetPoints(e1, e2, ec);
        object->MoveDimLine(KyrMathPoint2D((x0 + x1) / 2, lineY), 1);
        constraints.push_back(constraint);
        return dimension.feature;
    }
    static double LineY(KyrBaseUnknown* member) {
        double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
        KyrIDrwDimDimension_var(member)->GetDimensionLine()->GetPoints(a, b, c);
        EXPECT_NEAR(a[1], b[1], 1e-9);
        return a[1];
    }
    HRESULT Reposition(KyrBaseUnknown* system, double offset, int mode = 2, const KyrMathPoint2D* point = nullptr) {
        const double offsets[2] = {0.0, offset};
        return KyrIDrwDimSystemMdl_var(system)->RepositionMembers(offsets, mode, 0, point);
    }
    std::vector<KyrISpecObject_var> constraints;
};
