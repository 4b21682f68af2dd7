// A drawing's view and a 3D part whose body shows its dimensional constraints in drawings: the scene of the
// view's legacy services, with generated dimensions made through the view's legacy dimension factory.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "IDMCurve2D.h"
#include "KyrAnnDescription.h"
#include "KyrAnnSelection.h"
#include "ConstraintDYS.h"
#include "KyrCstAttributes.h"
#include "KyrDMGeometry2D.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDimContextDftDim.h"
#include "KyrDimMathDftDim.h"
#include "KyrDimRepresentationStandIn.h"
#include "KyrDimSolution.h"
#include "KyrDimVisualizationStandIn.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDetail.h"
#include "KyrDrwView.h"
#include "KyrGenDimDescription.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrICst.h"
#include "KyrIDimDimensionStyle.h"
#include "KyrIDrwBagOfItems.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwElement.h"
#include "KyrIMechanicalProperties.h"
#include "KyrIParmTolerance.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrError.h"
#include "KyrMfCst.h"
#include "KyrPnxParm.h"
#include "KyrSkmRestrictedServices.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecOwnerStandIn.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "../KyrDrwDimension.m/LiveLegacyDimensions.h"
#include "contracts/TestDimensionContracts.h"

namespace {
constexpr double kTol = 1.0e-9;

// The dimension style of a 3D constraint: the math its dimension is laid out with.
class Style : public KyrIDimDimensionStyle {
public:
    explicit Style(const KyrDimMath& math) : math(math) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDimDimensionStyle) return static_cast<KyrIDimDimensionStyle*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    KyrDimMath GetStyleDimMath() override { return math; }
    KyrDimMath math;
};

// A distance of length along x, measured at 10 above, lying at depth z.
inline KyrDimMath DistanceMath(double length, double z = 0.0) {
    KyrDimMath math;
    math.SetPoint(1, KyrMathPoint(0, 0, 0));
    math.SetPoint(2, KyrMathPoint(length, 0, z));
    math.SetPoint(4, KyrMathPoint(0, 10, 0));
    math.SetPoint(5, KyrMathPoint(length, 10, z));
    math.SetNormal(KyrMathVector(0, 0, 1));
    return math;
}

// A radius of a circle centred at (50, 0) through (50 + r, 0); seen along its axis (normal z) or edge-on
// (normal x, a cylinder seen from its side).
inline KyrDimMath RadiusMath(double r, bool edgeOn) {
    KyrDimMath math;
    math.SetPoint(1, KyrMathPoint(50 + r, 0, 0));
    math.SetPoint(2, KyrMathPoint(50 - r, 0, 0));
    math.SetPoint(3, KyrMathPoint(50, 0, 0));
    math.SetNormal(edgeOn ? KyrMathVector(1, 0, 0) : KyrMathVector(0, 0, 1));
    return math;
}

// An angle of 30 degrees at (0, 40).
inline KyrDimMath AngleMath() {
    KyrDimMath math;
    math.SetPoint(1, KyrMathPoint(10, 40, 0));
    math.SetPoint(2, KyrMathPoint(std::cos(M_PI / 6) * 10, 40 + std::sin(M_PI / 6) * 10, 0));
    math.SetPoint(3, KyrMathPoint(0, 40, 0));
    math.SetPoint(4, KyrMathPoint(10, 40, 0));
    math.SetPoint(5, KyrMathPoint(std::cos(M_PI / 6) * 10, 40 + std::sin(M_PI / 6) * 10, 0));
    math.SetNormal(KyrMathVector(0, 0, 1));
    return math;
}

class ViewLegacyServices : public VelmoraTest {
protected:
    ViewLegacyServices() {
        AttachDimensionContracts();
        services = KyrIAnnViewLegacyServices_var(drawing.view.get());
        factory = KyrIDrwViewLegacyServices_var(drawing.view.get());
        context = KyrIAnn2DPresentationContext_var(drawing.view.get());
        // The 3D model: a part whose body shows its dimensional constraints in drawings.
        part = KyrSpecDocument::New("Part1", "KyrPart");
        partContainer =
            KyrBaseUnknown_var(static_cast<KyrIContainer*>(part->CreateContainer("KyrPrtCont", "KyrPrtCont")));
        body = KyrAdopt(new KyrDimVisualizationStandIn);
        Container()->AddFeature(body.get());
    }
    KyrSpecContainer* Container() const { return KyrSpecContainer::FromComponent(partContainer.get()); }
    KyrBaseUnknown* Body() const { return static_cast<KyrSpecObject*>(body.get()); }

    // A 3D dimensional constraint of the body of that code, value and math.
    KyrSmartPtr<KyrMfCst> Constraint3D(int code, double value, const KyrDimMath& math, bool radius = true) {
        auto constraint = KyrAdopt(new KyrMfCst("DimCst3D", "Constraint", code, 1.0));
        constraint->SetRadius(radius);
        Container()->AddFeature(constraint.get());
        SetValue(constraint.get(), value);
        constraint->SetDimMath(math);
        constraint->SetDimensionStyle(KyrIDimDimensionStyle_var(KyrAdopt(new Style(math)).get()));
        body->constraints.push_back(KyrBaseUnknown_var(static_cast<KyrSpecObject*>(constraint.get())));
        return constraint;
    }
    static void SetValue(KyrMfCst* constraint, double value) {
        constraint->SetCstValueParameter(
            1, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Length", value)).get()));
    }
    static KyrBaseUnknown_var Unknown(KyrMfCst* constraint) {
        return KyrBaseUnknown_var(static_cast<KyrSpecObject*>(constraint));
    }

    // A drafting dimension of that type generated in the view from the constraint, through the view's legacy
    // dimension factory on the representation the body shows it with; its record names the body.
    KyrIDrwDimDimension_var Generate(KyrDrwDimType type, KyrMfCst* constraint) {
        KyrBaseUnknown_var found = Unknown(constraint);
        int index = -1;
        services->FindDimensionRepresentation(KyrBaseUnknown_var(drawing.view.get()), KyrBaseUnknown_var(Body()),
                                              found, &index, type, 0, nullptr, nullptr, nullptr);
        if (!found || index != 0) return nullptr;
        KyrIDrwDimDimension_var made =
            factory->CreateDimension(type, KyrIDimRepresentation_var(found.get()), KyrBaseUnknown_var(Body()), nullptr,
                                     nullptr, 0, nullptr, 0, nullptr, nullptr);
        if (made && !KyrDftGenDimInfoStandIn::Made().empty())
            KyrDftGenDimInfoStandIn::Made().back()->firstElement = KyrBaseUnknown_var(Body());
        return made;
    }

    // A segment of the view, selected at its middle.
    KyrAnnSelection* Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
        elements.push_back(line);
        const KyrMathPoint2D pick = start + (end - start) * 0.5;
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), line.get(), &pick, 0));
        selections.Append(owned.back().get());
        return owned.back().get();
    }

    struct Drawn {
        KyrMathPoint2D p1, p2;
        double value;
        int legacy;
    };
    static Drawn Read(const KyrIDrwDimDimension_var& dimension) {
        double p[3][2] = {};
        dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
        return {KyrMathPoint2D(p[0][0], p[0][1]), KyrMathPoint2D(p[1][0], p[1][1]), dimension->GetValue()->GetValue(),
                LinkedElement(dimension.get())};
    }

    TestDrawing drawing;
    KyrIAnnViewLegacyServices_var services;
    KyrIDrwViewLegacyServices_var factory;
    KyrIAnn2DPresentationContext_var context;
    KyrSmartPtr<KyrSpecDocument> part;
    KyrBaseUnknown_var partContainer;
    KyrSmartPtr<KyrDimVisualizationStandIn> body;
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
};
}  // namespace
