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
#include "contracts/TestDimRepresentation.h"
#include "TestElements.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestDimensionFixture.h"

class DimSystemRepositionFixture : public DimSystemFixture {
protected:
    void SetUp() override {
        DimSystemFixture::SetUp();
        AttachDimensionContracts();
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwDimension",
                                                        KyrStandInAssociativeObservable | KyrStandInProperties));
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwEltInView, KyrEDrwAnnotationEltInView>("DrwDimension")));
        KyrvaModel::SetCurrent(drawing->LegacyModel());
    }
    // A distance as Distance makes it, built: the library's representation of the view's constraint (or, once
    // attached, the representation double of a connection double) measures the anchors, and the build places its
    // line through the point its value is moved to.
    KyrISpecObject_var BuiltDistance(double x0, double x1, double y, double lineY, int type = 0) {
        KyrISpecObject_var feature = TestDimRepresentation::Attached() ? ConnectionDistance(x0, x1, y, lineY, type)
                                                                       : Distance(x0, x1, y, lineY, type);
        TestDimension dimension = DimensionBuilder::DimensionOf(feature);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        KyrIDrwDimDimension_var(feature.get())->GetDimensionLine()->SetPositioningMode(KyrDimPositioningMode(0));
        if (TestDimRepresentation::Attached()) {
            // The representation double in place of the library's: it measures the anchors.
            TestRepresentationData& representation = TestDimRepresentation::Of(constraints.back().get());
            representation.measuresDistance = true;
            representation.measured[0] = KyrMathPoint2D(x0, y);
            representation.measured[1] = KyrMathPoint2D(x1, y);
        }
        KyrIDrwDimDimension_var(feature.get())->MoveDimLine(KyrMathPoint2D((x0 + x1) / 2, lineY), 1);
        return feature;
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
};
