// Partial dimensions seen by their manager: a drawing whose view answers KyrIAnnViewSpec, selections of
// points placed in it, and a dimension of the drawing (its own objects) whose limiting elements are features that
// are 2D points or drafting connectors (TestLimitingElements).
#pragma once
#include <memory>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnPartialDimManager.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "TestDrawing.h"
#include "TestLimitingElements.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionObjects.h"
#include "GeneratedViews.h"

namespace partial {
inline const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnPartialDimManager";

inline KyrAnn2DGeometry Point2D(double x, double y) {
    return KyrAnn2DGeometry(1, {KyrMathPoint2D(x, y)});
}
inline KyrAnn3DGeometry Point3D(double x, double y, double z) {
    return KyrAnn3DGeometry(1, {KyrMathPoint(x, y, z)});
}
inline KyrAnn2DGeometry Line2D() {
    return KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)});
}

class PartialDimManagerTest : public VelmoraTest {
protected:
    void SetUp() override {
        TestDimensionObjects::Attach();
        ASSERT_EQ(S_OK, TestLimitingElements::Attach());
    }

    // --- Selections ------------------------------------------------------------------------------------------

    // A selection of an element with that geometry (made for it, kept by the fixture).
    KyrAnnSelection* Picked(const KyrAnn2DGeometry& geometry2D, const KyrAnn3DGeometry& geometry3D = {}) {
        auto selection = std::make_unique<KyrAnnSelection>();
        selection->SetGeometry(Element(geometry2D, geometry3D).get());
        held.push_back(std::move(selection));
        return held.back().get();
    }
    // A selection of the element, whose geometry is the one scripted for it.
    KyrAnnSelection* PickedOn(const KyrBaseUnknown_var& element) {
        held.push_back(std::make_unique<KyrAnnSelection>());
        held.back()->SetGeometry(element.get());
        return held.back().get();
    }
    // A 2D point of the legacy 2D modeler at (x, y), lying in the fixture's view, with that point as its geometry.
    KyrBaseUnknown_var PointAt(double x, double y) {
        KyrSmartPtr<KyrDMPoint2D> point = KyrAdopt(new KyrDMPoint2D(KyrMathPoint2D(x, y)));
        point->SetView(View());
        KyrBaseUnknown_var element(point->GetImpl());
        KyrAnnAnnotable::ScriptGeometry(element.get(), Point2D(x, y), {});
        return element;
    }
    // A selection of 3D geometry seen in the view, with that 2D and wireframe geometry.
    KyrAnn3D2DSelection* Seen(const KyrAnn2DGeometry& geometry2D, const KyrAnn3DGeometry& geometry3D = {}) {
        auto selection = std::make_unique<KyrAnn3D2DSelection>();
        selection->SetGeometry(Element({}, {}).get());
        selection->Set2DGeometry(geometry2D);
        selection->Set3DWireframeGeometry(geometry3D);
        KyrAnn3D2DSelection* seen = selection.get();
        held.push_back(std::move(selection));
        return seen;
    }
    KyrBaseUnknown_var Element(const KyrAnn2DGeometry& geometry2D, const KyrAnn3DGeometry& geometry3D) {
        KyrBaseUnknown_var element = KyrAdopt(new KyrBaseUnknown);
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry2D, geometry3D);
        return element;
    }
    // The measured element first, then the limiting selections.
    KyrListPtrKyrAnnSelection Selections(const std::vector<KyrAnnSelection*>& limiting) {
        KyrListPtrKyrAnnSelection list;
        list.Append(Picked(Line2D()));
        for (KyrAnnSelection* selection : limiting) list.Append(selection);
        return list;
    }
    std::unique_ptr<KyrAnnPartialDimManager> FromSelections(const std::vector<KyrAnnSelection*>& limiting, int type = 2,
                                                            unsigned char associative = 1) {
        return std::make_unique<KyrAnnPartialDimManager>(KyrDrwDimType(type), Selections(limiting),
                                                         KyrAnnConfiguration::Default, associative);
    }

    // --- An existing dimension -------------------------------------------------------------------------------

    // The fixture's dimension as a partial length of that style version with those limiting elements.
    void MakeDimension(const std::vector<KyrISpecObject_var>& limiting, int type = 2, int version = 51800) {
        dimension = DimensionBuilder::NewDimension(drawing);
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        ASSERT_TRUE(attributes);
        ASSERT_EQ(S_OK, attributes->SetDimType(type));
        ASSERT_EQ(S_OK, attributes->SetVersion(version));
        KyrListValKyrBaseUnknown_var elements;
        for (const KyrISpecObject_var& element : limiting) elements.Append(KyrBaseUnknown_var(element.get()));
        ASSERT_EQ(S_OK, Model()->SetLimitingElements(elements, 1));
    }
    KyrIDrwDimDimensionMdl_var Model() { return KyrIDrwDimDimensionMdl_var(dimension.feature.get()); }
    KyrIDrwDimDimension_var Dimension() { return KyrIDrwDimDimension_var(dimension.feature.get()); }

    // A 2D point feature of the drawing at (x, y).
    KyrISpecObject_var PointFeatureAt(double x, double y) {
        KyrISpecObject_var feature = drawing.MakeFeature(TestLimitingElements::kPoint, nullptr, false);
        TestLimitingElements::SetCoordinates(feature.get(), KyrMathPoint2D(x, y));
        return feature;
    }
    // A connector feature of the drawing of that late type, on a point of that 2D and 3D geometry.
    KyrISpecObject_var ConnectorAt(const char* lateType, const KyrAnn2DGeometry& geometry2D,
                                   const KyrAnn3DGeometry& geometry3D = {}) {
        KyrISpecObject_var feature = drawing.MakeFeature(lateType, nullptr, false);
        KyrAnnAnnotable::ScriptGeometry(feature.get(), geometry2D, geometry3D);
        return feature;
    }

    // --- Limiting points -------------------------------------------------------------------------------------

    // What the manager answers for the view, with the points it gave (none on failure).
    struct Answer {
        HRESULT status = E_FAIL;
        std::unique_ptr<KyrAnnLimitingPoints> points;
    };
    Answer LimitingPoints(KyrAnnPartialDimManager& manager, KyrBaseUnknown* view) {
        KyrAnnLimitingPoints* points = nullptr;
        Answer answer;
        answer.status = manager.GetLimitingPoints(view, &points);
        answer.points.reset(points);
        return answer;
    }
    KyrBaseUnknown* View() { return drawing.view.get(); }

    // The reports of the manager since the last ClearChecks.
    std::vector<CheckReport> ManagerChecks() const {
        std::vector<CheckReport> reports;
        for (const CheckReport& report : Checks())
            if (report.source == kSource) reports.push_back(report);
        return reports;
    }

    void TearDown() override {
        dimension = TestDimension();
        held.clear();
        VelmoraTest::TearDown();
    }

    TestDrawing drawing;
    TestDimension dimension;
    std::vector<std::unique_ptr<KyrAnnSelection>> held;
};
}  // namespace partial
