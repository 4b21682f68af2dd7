// A scene for the decision expert's case analysis: elements of a drafting view with their 2D geometry (and, for a
// 3D element, its 3D type, surface type, edge type and 3D geometry), selected in a view of a context kind, and
// the candidates and preferred index that the expert traces on "Ann_DecisionExpert" after its first case analysis.
#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DecisionExpertTrace.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnn3DElement.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnDecisionExpert.h"
#include "KyrAnnDirection.h"
#include "KyrAnnLine2D.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "GeneratedViews.h"
#include "KyrDrwView.h"
#include "KyrGkxObject.h"
#include "KyrMathConstants.h"
#include "KyrTrace.h"
#include "TestDrawing.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"

// What the first case analysis of a GetTypeList proposed.
struct DecisionCandidates {
    bool traced = false;
    std::vector<int> candidates;
    int preferred = 0;
    // What GetTypeList answered.
    HRESULT result = S_OK;
};

class DecisionCaseScene;

// One row of a candidate table: the selections the scene makes, the measuring mode and the view's context kind,
// whether the torus switch is on, and the candidates and preferred index the first case analysis proposes.
struct DecisionCaseRow {
    const char* what;
    int mode;
    std::function<std::vector<KyrAnnSelection*>(DecisionCaseScene&)> select;
    std::vector<int> candidates;
    int preferred;
    int contextKind = 2;
    bool torus = false;
};

class DecisionCaseScene : public VelmoraTest {
public:
    // 2D geometries of the view.
    static KyrAnn2DGeometry Point(double x, double y) { return KyrAnn2DGeometry(KyrAnnPoint2D({x, y})); }
    static KyrAnn2DGeometry Segment(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        return KyrAnn2DGeometry(KyrAnnLine2D::Segment(start, end));
    }
    static KyrAnn2DGeometry HalfLine(const KyrMathPoint2D& start, const KyrMathVector2D& direction) {
        return KyrAnn2DGeometry(KyrAnnLine2D::HalfLine(start, direction, true));
    }
    static KyrAnn2DGeometry Infinite(const KyrMathPoint2D& origin, const KyrMathVector2D& direction) {
        return KyrAnn2DGeometry(KyrAnnLine2D::Infinite(origin, direction));
    }
    static KyrAnn2DGeometry Axis(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        return KyrAnn2DGeometry(KyrAnnAxis2D(KyrAnnLine2D::Segment(start, end)));
    }
    static KyrAnn2DGeometry Circle(const KyrMathPoint2D& centre, double radius) {
        return KyrAnn2DGeometry(KyrAnnCircle2D(centre, radius));
    }
    // A counter-clockwise arc over a quarter turn from angle 0.
    static KyrAnn2DGeometry Arc(const KyrMathPoint2D& centre, double radius) {
        return KyrAnn2DGeometry(KyrAnnCircle2D(centre, radius, 0.0, KyrPIBY2));
    }
    static KyrAnn2DGeometry Ellipse(const KyrMathPoint2D& centre, double major = 20.0, double minor = 10.0) {
        return KyrAnn2DGeometry(KyrAnnEllipse2D(centre, {1.0, 0.0}, major, minor, 0.0, Kyr2PI));
    }
    static KyrAnn2DGeometry EllipseArc(const KyrMathPoint2D& centre) {
        return KyrAnn2DGeometry(KyrAnnEllipse2D(centre, {1.0, 0.0}, 20.0, 10.0, 0.0, KyrPI));
    }
    static KyrAnn2DGeometry Curve(const KyrMathPoint2D& origin, bool closed) {
        return KyrAnn2DGeometry(KyrAnnCurve2D(
            {origin, origin + KyrMathVector2D(10, 5), origin + KyrMathVector2D(20, 0), origin + KyrMathVector2D(30, 8)},
            closed));
    }
    // 3D geometries: a circle about the model's z axis, a bounded line.
    static KyrAnn3DGeometry Circle3D(double radius = 10.0) {
        return KyrAnn3DGeometry::Circle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, radius);
    }
    static KyrAnn3DGeometry Line3D() { return KyrAnn3DGeometry(2, {{0, 0, 0}, {10, 0, 0}}); }

    // The 3D segment lying in the model's XY plane that the view shows as the 2D segment.
    static KyrAnn3DGeometry Lifted(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        return KyrAnn3DGeometry(2, {{start.GetX(), start.GetY(), 0}, {end.GetX(), end.GetY(), 0}});
    }
    // A circle of the model's XY plane, whole or a quarter arc from angle 0.
    static KyrAnn3DGeometry Circle3DAt(const KyrMathPoint2D& centre, double radius, bool closed = true) {
        return KyrAnn3DGeometry::Circle({centre.GetX(), centre.GetY(), 0}, {0, 0, 1}, {1, 0, 0}, radius, closed, 0,
                                        closed ? 0.0 : KyrPIBY2);
    }

    // An element with only 2D geometry (a 2D element of the view).
    KyrBaseUnknown* Flat(const KyrAnn2DGeometry& geometry) {
        KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry, {});
        elements.push_back(element);
        return element.get();
    }
    // A 3D element seen in the view as the 2D geometry, with its 3D codes and 3D geometry.
    KyrBaseUnknown* Seen(const KyrAnn2DGeometry& geometry, int type3D, int surfaceType = 0, int edgeType = 0,
                         const KyrAnn3DGeometry& geometry3D = Line3D()) {
        KyrBaseUnknown* element = Flat(geometry);
        KyrAnn3DElement data;
        data.type3D = type3D;
        data.surfaceType = surfaceType;
        data.edgeType = edgeType;
        data.geometry = geometry3D;
        KyrAnn3DElement::Script(element, data);
        return element;
    }
    // The element selected in the scene's view (made by Analyse's caller through UseView, kind 2 by default).
    KyrAnnSelection* Select(KyrBaseUnknown* element) {
        selections.push_back(std::make_unique<KyrAnnSelection>(View(), element, nullptr, 0));
        return selections.back().get();
    }
    // The selection cut by a section's profile answering the flag.
    KyrAnnSelection* Profiled(KyrAnnSelection* selection, int flag) {
        KyrISpecObject_var profile = drawing.MakeFeature("TestFeature");
        selection->SetCuttingProfile(profile.get(), flag);
        return selection;
    }

    // Selections of 2D elements of the geometries, in order.
    std::vector<KyrAnnSelection*> Flats(const std::vector<KyrAnn2DGeometry>& geometries) {
        std::vector<KyrAnnSelection*> selected;
        for (const KyrAnn2DGeometry& geometry : geometries) selected.push_back(Select(Flat(geometry)));
        return selected;
    }

    // The view the selections are made in and the expert works in, of the context kind (2 or 3).
    void UseView(int kind) {
        KyrBaseUnknown_var held =
            KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIView*>(new KyrDrwView("View"))));
        GeneratedViews::MakeFreeViewOfKind(held.get(), kind);
        views.push_back(held);
    }
    KyrIAnn2DPresentationContext* View() {
        if (views.empty()) UseView(2);
        // The view keeps its presentation context, so the pointer lives as long as the view.
        return KyrIAnn2DPresentationContext_var(views.back().get()).get();
    }

    // Runs GetTypeList on the selections in the measuring mode (4: along a direction at 30 degrees) and reads the
    // candidates and preferred index of its first case analysis from the trace.
    DecisionCandidates Analyse(const std::vector<KyrAnnSelection*>& selected, int mode) {
        KyrListPtrKyrAnnSelection list;
        for (KyrAnnSelection* selection : selected) list.Append(selection);
        KyrTrace::SetActive("Ann_DecisionExpert", 1);
        KyrTrace::ClearSessionOutput();
        std::unique_ptr<KyrAnnDecisionExpert> expert(
            KyrAnnDecisionExpert::sCreateInstance(View(), list, KyrAnnConfiguration::Default));
        DecisionCandidates traced;
        if (!expert) return traced;
        auto directing = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(
            new KyrDMLine2D(KyrMathPoint2D(0, 0), KyrMathPoint2D(std::cos(KyrPI / 6), std::sin(KyrPI / 6))))));
        KyrAnnDirection direction(directing.get(), 0.0, 0, KyrAnnConfiguration::Default);
        if (FAILED(expert->SetMeasuringMode(KyrDrwDimMeasuringMode(mode), &direction))) return traced;
        int preferred = 0;
        KyrRawCollint types;
        const HRESULT result = expert->GetTypeList(preferred, types, 0, 0);
        const std::vector<DecisionExpertCandidates> analyses = TracedDecisionCandidates();
        if (analyses.empty()) return traced;
        traced.traced = true;
        traced.result = result;
        traced.candidates = analyses.front().types;
        traced.preferred = analyses.front().preferred;
        return traced;
    }

    // Each row in a view of its context kind (with the torus switch when asked): the first analysis proposes its
    // candidates and preferred index.
    void Run(const std::vector<DecisionCaseRow>& rows) {
        for (const DecisionCaseRow& row : rows) {
            SCOPED_TRACE(row.what);
            UseView(row.contextKind);
            std::unique_ptr<ScopedEnv> torus;
            if (row.torus) torus = std::make_unique<ScopedEnv>("TORUSDIMR17");
            const DecisionCandidates traced = Analyse(row.select(*this), row.mode);
            ASSERT_TRUE(traced.traced);
            EXPECT_EQ(row.candidates, traced.candidates);
            EXPECT_EQ(row.preferred, traced.preferred);
        }
    }

    TestDrawing drawing;
    std::vector<KyrBaseUnknown_var> views, elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> selections;
    std::vector<std::unique_ptr<KyrAnn3D2DSelection>> seenSelections;
};
