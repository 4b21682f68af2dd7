// Selections of a drafting view handed to the decision expert: elements whose geometry is scripted, selected in the
// view of a drawing (2D selections) or seen in it from 3D data (KyrAnn3D2DSelection), and the expert made on them.
#pragma once
#include <memory>
#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnn2DElement.h"
#include "KyrAnnDecisionExpert.h"
#include "KyrAnnExpert.h"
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
    // A 2D element of the view with that geometry, selected with that info (at the point, when given).
    KyrAnnSelection* Select(const KyrAnn2DGeometry& geometry, int info = 2, const KyrMathPoint2D* pick = nullptr) {
        held.push_back(std::make_unique<KyrAnnSelection>(View().get(), Element(geometry).get(), pick, info));
        return held.back().get();
    }
    // An element seen in the view from 3D data: that 2D and wireframe geometry, scripted for its element too.
    KyrAnn3D2DSelection* Seen(const KyrAnn2DGeometry& geometry2D, const KyrAnn3DGeometry& geometry3D = {},
                              int info = 2) {
        auto selection = std::make_unique<KyrAnn3D2DSelection>();
        selection->SetGeometry(Element(geometry2D, geometry3D).get());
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
    static KyrAnn3DGeometry Point3D(double x, double y, double z) {
        return KyrAnn3DGeometry(1, {KyrMathPoint(x, y, z)});
    }
    static KyrAnn3DGeometry Segment3D(const KyrMathPoint& a, const KyrMathPoint& b) {
        return KyrAnn3DGeometry(2, {a, b});
    }
    // The formats asked for the selection's element so far.
    static std::vector<KyrAnn3D2DSelection::FormatRequest> Formats(const KyrAnnSelection* selection) {
        return KyrAnn3D2DSelection::GetFormatRequests(selection->GetElement());
    }
    // One pass of the expert's analysis: its answer, the preferred position and the types.
    struct Pass {
        HRESULT result = S_OK;
        int preferred = 0;
        std::vector<int> types;
    };
    static Pass Analyse(KyrAnnDecisionExpert& expert, unsigned char secondPass = 0, unsigned char formatOption = 0) {
        Pass pass;
        KyrRawCollint types;
        pass.result = expert.GetTypeList(pass.preferred, types, secondPass, formatOption);
        for (int type : types) pass.types.push_back(type);
        return pass;
    }
    // An arc of circle from angle start over the sweep (radians, counter-clockwise).
    static KyrAnn2DGeometry Arc(const KyrMathPoint2D& centre, double radius, double start, double sweep) {
        return KyrAnn2DGeometry(KyrAnnCircle2D(centre, radius, start, sweep));
    }

    // The expert of the type run on the selections as a feasibility test runs it (offset 5, positioning domain 1,
    // mode 1, performance mode, the measuring mode as representation mode too, along x): null when it is not
    // made, or when its run fails.
    static std::unique_ptr<KyrAnnExpert> ProvedRun(int type, const std::vector<KyrAnnSelection*>& selections,
                                                   int measuringMode = 3) {
        const KyrMathPlane viewPlane;
        KyrAnnAnnotable* annotables[3] = {nullptr, nullptr, nullptr};
        for (size_t i = 0; i < selections.size() && i < 3; ++i) annotables[i] = selections[i];
        std::unique_ptr<KyrAnnExpert> expert(
            KyrAnnExpert::Create(KyrDrwDimType(type), viewPlane, int(selections.size()), annotables, 5.0,
                                 KyrDimPositioningDomain(1), AnnPositioningMode(1), KyrAnnConfiguration::Default));
        if (!expert) return nullptr;
        expert->SetPerfoMode();
        const double direction[2] = {1.0, 0.0};
        if (FAILED(expert->SetLineDirection(measuringMode, measuringMode, direction, nullptr)) || !expert->Run())
            return nullptr;
        return expert;
    }
    // The types among the candidates whose expert run succeeds, in order.
    static std::vector<int> ProvedAmong(const std::vector<int>& candidates,
                                        const std::vector<KyrAnnSelection*>& selections, int measuringMode = 3) {
        std::vector<int> proved;
        for (int type : candidates)
            if (ProvedRun(type, selections, measuringMode)) proved.push_back(type);
        return proved;
    }

    static KyrAnn2DGeometry Segment(double x1, double y1, double x2, double y2) {
        return KyrAnn2DGeometry(2, {KyrMathPoint2D(x1, y1), KyrMathPoint2D(x2, y2)});
    }

    TestDrawing drawing;
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> held;
};
