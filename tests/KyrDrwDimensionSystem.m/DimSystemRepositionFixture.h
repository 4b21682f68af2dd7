// Systems of built distances whose lines the build places through the point their value is moved to, in a
// view's dress-up; the members' host behaviours (observers, graphic properties, view) attached.
#pragma once
#include <cmath>

#include "CCPTestDoubles.h"
#include "DimSystemFixture.h"
#include "KyrDMGeometry2D.h"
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
    // A distance as Distance makes it, built: the library's representation of the view's constraint measures the
    // anchors, and the build places its line through the point its value is moved to.
    KyrISpecObject_var BuiltDistance(double x0, double x1, double y, double lineY, int type = 0) {
        return Built(Distance(x0, x1, y, lineY, type), KyrMathPoint2D((x0 + x1) / 2, lineY));
    }
    // An offset distance (type 1) built between two vertical lines of the view at x0 and x1 (from y = -50 to 50),
    // on the view's distance constraint between them; the build moves its value to ((x0 + x1) / 2, at): the
    // library's offset expert measures across the two curves, from the foot of that point on the first line along
    // the normal there.
    KyrISpecObject_var BuiltOffsetDistance(double x0, double x1, double at) {
        KyrBaseUnknown_var first = ViewLine({x0, -50}, {x0, 50}), second = ViewLine({x1, -50}, {x1, 50});
        KyrBaseUnknown_var made = KyrICstFactory_var(view->GetImpl())
                                      ->CreateConstraint(2, first.get(), second.get(), nullptr,
                                                         KyrCstVal_Mode_Measured, 0.0);
        KyrISpecObject_var feature = DistanceOn(KyrISpecObject_var(made.get()), x0, x1, at, at, 1);
        return Built(feature, KyrMathPoint2D((x0 + x1) / 2, at));
    }
    // A line of the view's sketch from start to end.
    KyrBaseUnknown_var ViewLine(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        auto made = KyrAdopt(new KyrDMLine2D(start, end));
        made->SetView(drawing->view.get());
        return KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(made.get()));
    }
    // Builds the distance with its value moved to the point.
    static KyrISpecObject_var Built(const KyrISpecObject_var& feature, const KyrMathPoint2D& at) {
        TestDimension dimension = DimensionBuilder::DimensionOf(feature);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        KyrIDrwDimDimension_var(feature.get())->GetDimensionLine()->SetPositioningMode(KyrDimPositioningMode(0));
        KyrIDrwDimDimension_var(feature.get())->MoveDimLine(at, 1);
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
