// Selections of a drafting view handed to the decision expert: elements whose geometry is scripted, selected in the
// view of a drawing (2D selections) or seen in it from 3D data (KyrAnn3D2DSelection), and the expert made on them.
#pragma once
#include <memory>
#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnDecisionExpert.h"
#include "KyrAnnSelection.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class DecisionExpertScene : public VelmoraTest {
protected:
    static constexpr const char* kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnDecisionExpert";

    KyrIAnn2DPresentationContext_var View() const { return KyrIAnn2DPresentationContext_var(drawing.view.get()); }

    // A new element of the session with that geometry.
    KyrBaseUnknown_var Element(const KyrAnn2DGeometry& geometry2D, const KyrAnn3DGeometry& geometry3D = {}) {
        KyrBaseUnknown_var element = KyrAdopt(new KyrBaseUnknown);
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry2D, geometry3D);
        elements.push_back(element);
        return element;
    }
    // A 2D element of the view with that geometry, selected with that info.
    KyrAnnSelection* Select(const KyrAnn2DGeometry& geometry, int info = 2) {
        held.push_back(std::make_unique<KyrAnnSelection>(View().get(), Element(geometry).get(), nullptr, info));
        return held.back().get();
    }
    // An element seen in the view from 3D data: that 2D and wireframe geometry.
    KyrAnn3D2DSelection* Seen(const KyrAnn2DGeometry& geometry2D, const KyrAnn3DGeometry& geometry3D = {},
                              int info = 2) {
        auto selection = std::make_unique<KyrAnn3D2DSelection>();
        selection->SetGeometry(Element({}, {}).get());
        selection->SetInfo(info);
        selection->Set2DGeometry(geometry2D);
        selection->Set3DWireframeGeometry(geometry3D);
        KyrAnn3D2DSelection* seen = selection.get();
        held.push_back(std::move(selection));
        return seen;
    }

    std::unique_ptr<KyrAnnDecisionExpert> Expert(
        const std::vector<KyrAnnSelection*>& selections,
        const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default) {
        KyrListPtrKyrAnnSelection list;
        for (KyrAnnSelection* selection : selections) list.Append(selection);
        return std::unique_ptr<KyrAnnDecisionExpert>(
            KyrAnnDecisionExpert::sCreateInstance(View(), list, configuration));
    }

    static KyrAnn2DGeometry Point(double x, double y) { return KyrAnn2DGeometry(1, {KyrMathPoint2D(x, y)}); }
    static KyrAnn2DGeometry Segment(double x1, double y1, double x2, double y2) {
        return KyrAnn2DGeometry(2, {KyrMathPoint2D(x1, y1), KyrMathPoint2D(x2, y2)});
    }

    TestDrawing drawing;
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> held;
};
