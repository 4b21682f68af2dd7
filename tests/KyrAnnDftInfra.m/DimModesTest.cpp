// The measuring and representation modes a command may offer for a dimension.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KyrAnnAnnotable.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwView.h"
#include "KyrEdge.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"
#include "HandledDimensionTest.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"

namespace {
// Checks which measuring and representation modes the dimension service offers, by scripting flat
// and 3D geometry onto parent elements and comparing the returned code lists. The free helpers
// build the geometry, Parent() puts it on an element or behind a connector, and Modes() runs the
// query. The type, parents, limits and view state must be set before the query, because the answer
// depends on them. The dimension and its view are shared by the steps of a test, so a step has to
// set or restore whatever the one before it changed.
std::vector<int> List(const KyrRawCollint& codes) {
    return std::vector<int>(codes.begin(), codes.end());
}

KyrAnn2DGeometry Point(double x, double y) {
    return KyrAnn2DGeometry(1, {KyrMathPoint2D(x, y)});
}
// A line from the origin along (dx, dy).
KyrAnn2DGeometry Line(double dx, double dy) {
    // A direction of (0, 0) gives two equal points, which is how the degenerate line is made.
    return KyrAnn2DGeometry(2, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(dx, dy)});
}
// Carries no points, only a kind and the closed flag; the cases built with it differ in nothing
// else.
KyrAnn2DGeometry Curve(int kind, bool closed) {
    KyrAnn2DGeometry geometry(kind, {});
    geometry.SetClosed(closed);
    return geometry;
}
// Has a kind but neither points nor a support plane; a case that needs the plane sets it
// afterwards.
KyrAnn3DGeometry Space(int kind) {
    return KyrAnn3DGeometry(kind, {});
}
KyrAnn3DGeometry Line3D(const KyrMathPoint& origin, const KyrMathVector& direction) {
    // The second point is the origin moved by the direction: (5, -2, 0) with (0, 1, 0) gives a
    // line through (5, -2, 0) and (5, -1, 0).
    return KyrAnn3DGeometry(2, {origin, origin + direction});
}

class DimModes : public HandledDimensionTest {
protected:
    void SetUp() override {
        // A fatal assertion leaves only the function it stands in. The macro passes such a failure
        // on, so that SetMeasuring does not run on a dimension that was not set up.
        ASSERT_NO_FATAL_FAILURE(HandledDimensionTest::SetUp());
        SetMeasuring(3);
    }
    // Stores the measuring mode (the write answers S_FALSE when the stored modes are already so).
    void SetMeasuring(int mode) const {
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        ASSERT_TRUE(SUCCEEDED(model->SetMeasuringRepresentationModes(mode, 1)));
        // Reads the mode back because later expectations rest on it: for many types the
        // representation list is just the current measuring mode.
        int measuring = 0, representation = 0;
        ASSERT_EQ(S_OK, model->GetMeasuringRepresentationModes(measuring, representation));
        ASSERT_EQ(mode, measuring);
    }
    // A parent element with that geometry, itself or through a connector on an edge.
    KyrBaseUnknown_var Parent(const KyrAnn2DGeometry& flat, const KyrAnn3DGeometry& space = KyrAnn3DGeometry(),
                              bool connectorOnEdge = false) {
        // The edge is replaced by a plain 2D element unless a connector is wanted. In both cases
        // the geometry is scripted on the element itself, and the connector made from it is
        // returned in its place.
        KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
        if (!connectorOnEdge) element = drawing.MakeFeature("2DElement", nullptr, false).get();
        KyrAnnAnnotable::ScriptGeometry(element.get(), flat, space);
        return connectorOnEdge ? ConnectorTo(element.get()) : element;
    }
    HRESULT Modes(KyrRawCollint& measuring, KyrRawCollint& representation) const {
        // The extra 99 would show up in the results if the service did not empty the lists first.
        // Tests also reuse the same lists for several queries, which relies on that emptying.
        measuring.Append(99);
        representation.Append(99);
        return KyrDrwDimServices::GetListOfPossibleMeasureModesAndRepModes(asDimension.get(), measuring, representation);
    }
    // Reaches the implementation behind the view to change its type and its sheet. The cast gives
    // null for another class, and callers use the result directly.
    KyrDrwView* View() const { return dynamic_cast<KyrDrwView*>(drawing.view->GetImpl()); }
};

TEST_F(DimModes, TheMeasuringModesFollowTheTypeAndTheParentsGeometry) {
    struct Case {
        const char* what;
        int type;
        KyrAnn2DGeometry first, second;
        std::vector<int> measuring;
    };
    // Points with the same y, such as (0, 0) and (10, 0), lose mode 2, and points with the same x
    // lose mode 1. The slant from (0, 0) to (3, 4) keeps both, and coincident points lose both.
    // Lines under type 2 follow the same pattern, so (5, 0) gives 1, 3 and 4. A closed circle
    // under type 2 loses mode 3 instead.
    const Case cases[] = {
        {"two points on a horizontal line", 0, Point(0.0, 0.0), Point(10.0, 0.0), {1, 3, 4}},
        {"two points on a vertical line", 0, Point(2.0, 1.0), Point(2.0, 9.0), {2, 3, 4}},
        {"two points on a slant", 0, Point(0.0, 0.0), Point(3.0, 4.0), {1, 2, 3, 4}},
        {"two points at one place", 0, Point(1.0, 1.0), Point(1.0, 1.0), {3, 4}},
        {"a point and a line", 0, Point(0.0, 0.0), Line(1.0, 0.0), {1, 2, 3, 4}},
        {"an offset distance", 1, Point(0.0, 0.0), Point(10.0, 0.0), {1, 2, 3}},
        {"a closed circle under a length", 2, Curve(3, true), KyrAnn2DGeometry(), {1, 2, 4}},
        {"an open curve under a length", 2, Curve(5, false), KyrAnn2DGeometry(), {1, 2, 3, 4}},
        {"a horizontal line under a length", 2, Line(5.0, 0.0), KyrAnn2DGeometry(), {1, 3, 4}},
        {"a degenerate line under a length", 2, Line(0.0, 0.0), KyrAnn2DGeometry(), {3, 4}},
        {"a point under a length", 2, Point(1.0, 1.0), KyrAnn2DGeometry(), {1, 2, 3, 4}},
        {"an angle", 4, Line(1.0, 0.0), Line(0.0, 1.0), {3}},
        {"a radius", 5, Curve(3, true), KyrAnn2DGeometry(), {1, 2, 3}},
        {"a diameter", 9, Curve(4, true), KyrAnn2DGeometry(), {1, 2, 3}},
        {"along a direction", 10, Line(1.0, 0.0), KyrAnn2DGeometry(), {1, 2, 3, 4}},
        {"a cylinder radius", 7, Line(1.0, 0.0), KyrAnn2DGeometry(), {3}},
        {"a chamfer", 14, Line(1.0, 0.0), KyrAnn2DGeometry(), {3}},
    };
    for (const Case& c : cases) {
        Set(DimensionInstanceBlock.DimType(), c.type);
        // Two parents are set in each case; where the row needs only one, the second has empty
        // geometry.
        SetParents({Parent(c.first), Parent(c.second)});
        KyrRawCollint measuring, representation;
        EXPECT_EQ(S_OK, Modes(measuring, representation)) << c.what;
        EXPECT_EQ(c.measuring, List(measuring)) << c.what;
        // SetUp stored measuring mode 3, and for these types the representation list holds that
        // mode alone.
        EXPECT_EQ(std::vector<int>{3}, List(representation)) << c.what << ": the current measuring mode";
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimModes, ACurvilinearLengthOffersTheRepresentationsItsCurveAllows) {
    struct Case {
        const char* what;
        int measuring;
        bool sheetless, envSwitch, partial;
        KyrAnn2DGeometry first;
        KyrAnn3DGeometry space;
        std::vector<int> measuringModes, representation;
    };
    // Differs from the bare kind 5 only in its support plane. With the switch on, this plane alone
    // decides whether representation 5 is offered.
    KyrAnn3DGeometry planar = Space(5);
    planar.SetSupportPlane(KyrMathPlane());
    // An open curve offers 7, 6, 3, 1 and 2, and a closed one only 7 and 6 unless the dimension is
    // partial. With measuring mode 5 on a sheet the list is 1, 2 and 5, and the switch puts 7, 6
    // and 3 in front. Outside any sheet, mode 5 is the only measuring mode left and representation
    // 5 disappears.
    const Case cases[] = {
        {"an open curve", 3, false, false, false, Curve(5, false), {}, {3}, {7, 6, 3, 1, 2}},
        {"a closed curve", 3, false, false, false, Curve(4, true), {}, {3}, {7, 6}},
        {"a closed curve of a partial dimension", 3, false, false, true, Curve(4, true), {}, {3}, {7, 6, 3, 1, 2}},
        {"a line", 3, false, false, false, Line(1.0, 0.0), {}, {3}, {7, 6, 3, 1, 2}},
        {"a point", 3, false, false, false, Point(0.0, 0.0), {}, {3}, {6}},
        {"true 3D", 5, false, false, false, Curve(5, false), {}, {3, 5}, {1, 2, 5}},
        {"true 3D outside any sheet", 5, true, false, false, Curve(5, false), {}, {5}, {7, 6, 3, 1, 2}},
        {"true 3D with the switch", 5, false, true, false, Curve(5, false), {}, {3, 5}, {7, 6, 3, 1, 2, 5}},
        {"a planar kind without plane", 5, false, true, false, Curve(5, false), Space(5), {3, 5}, {7, 6, 3, 1, 2}},
        {"a planar kind with its plane", 5, false, true, false, Curve(5, false), planar, {3, 5}, {7, 6, 3, 1, 2, 5}},
    };
    KyrBaseUnknown_var limit = drawing.MakeFeature("2DPoint", nullptr, false);
    // Both types must give identical lists for all rows.
    for (int type : {3, 22}) {
        Set(DimensionInstanceBlock.DimType(), type);
        for (const Case& c : cases) {
            SetMeasuring(c.measuring);
            // The view is shared by the rows, so both states are set explicitly; otherwise one
            // sheetless row would affect the rows after it.
            if (c.sheetless)
                View()->LeaveSheet();
            else
                View()->ReturnToSheet();
            KyrListValKyrBaseUnknown_var limits;
            if (c.partial) limits.Append(limit);
            // Also called with an empty list, which removes the limit left by a partial row.
            KyrIDrwDimDimensionMdl_var(dimension.feature.get())->SetLimitingElements(limits, 0);
            // Held by a pointer outside the condition so that the switch lasts until the end of
            // the iteration. A ScopedEnv declared inside the if would end before the query runs.
            std::unique_ptr<ScopedEnv> envSwitch;
            if (c.envSwitch) envSwitch = std::make_unique<ScopedEnv>("Kyr_TDE_LA");
            SetParents({Parent(c.first, c.space)});
            KyrRawCollint measuring, representation;
            EXPECT_EQ(S_OK, Modes(measuring, representation)) << c.what;
            EXPECT_EQ(c.measuringModes, List(measuring)) << c.what << " " << type;
            // The lists are compared as vectors, so the order of the codes counts as well as their
            // presence.
            EXPECT_EQ(c.representation, List(representation)) << c.what << " " << type;
        }
        View()->ReturnToSheet();
    }
}

// Begins with a setting in which mode 5 is offered: two connectors on edges, a view of type 8 and
// a sheet. The steps after it take away one condition at a time and put it back, so that each
// refusal has a single cause.
TEST_F(DimModes, TheTrue3DModeNeedsConnectorsOnEdgesInAViewThatAllowsIt) {
    auto edgePoint = [&](double x) { return Parent(Point(x, 0.0), KyrAnn3DGeometry(), true); };
    Set(DimensionInstanceBlock.DimType(), 0);
    View()->SetViewType(8);
    KyrRawCollint measuring, representation;
    SetParents({edgePoint(0.0), edgePoint(10.0)});
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    // The points share their y, so mode 2 is absent throughout; what changes from step to step is
    // the 5.
    EXPECT_EQ((std::vector<int>{1, 3, 4, 5}), List(measuring));

    View()->LeaveSheet();
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    EXPECT_EQ((std::vector<int>{1, 3, 4}), List(measuring)) << "outside any sheet";
    View()->ReturnToSheet();

    SetParents({edgePoint(0.0), Parent(Point(10.0, 0.0))});
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    EXPECT_EQ((std::vector<int>{1, 3, 4}), List(measuring)) << "a parent that is no connector";

    KyrBaseUnknown_var cut = edgePoint(10.0);
    // The section is set on the connector's implementation. The parent is still a connector on an
    // edge, so the section alone removes mode 5.
    dynamic_cast<KyrDrwConnector*>(cut->GetImpl())->SetSectionData(drawing.MakeFeature("Section", nullptr, false));
    SetParents({edgePoint(0.0), cut});
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    EXPECT_EQ((std::vector<int>{1, 3, 4}), List(measuring)) << "a connector on a section";

    SetParents({edgePoint(0.0), edgePoint(10.0)});
    View()->SetViewType(0);
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    EXPECT_EQ((std::vector<int>{1, 3, 4}), List(measuring)) << "a view that does not allow it";
    {
        // The switch overrides the view type, but only up to the closing brace of this block.
        ScopedEnv envSwitch("Kyr_TDE_LA");
        EXPECT_EQ(S_OK, Modes(measuring, representation));
        EXPECT_EQ((std::vector<int>{1, 3, 4, 5}), List(measuring)) << "the switch";
    }

    View()->SetViewType(8);
    KyrListValKyrBaseUnknown_var limits;
    // This limit has no geometry scripted on it, so no point can be taken from it and mode 5 is
    // withheld.
    limits.Append(drawing.MakeFeature("2DPoint", nullptr, false).get());
    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    model->SetLimitingElements(limits, 0);
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    EXPECT_EQ((std::vector<int>{1, 3, 4}), List(measuring)) << "a partial dimension whose limit gives no point";
    // The limits are emptied and stored again so that the dimension is no longer partial for the
    // radius and angle steps.
    limits.RemoveAll();
    model->SetLimitingElements(limits, 0);

    Set(DimensionInstanceBlock.DimType(), 5);
    // The 3D geometry of kind 3 makes the parent a circle in space, which adds 5 to the usual 1, 2
    // and 3 of a radius.
    SetParents({Parent(Curve(3, true), Space(3), true)});
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 5}), List(measuring)) << "a radius on a 3D circle";

    Set(DimensionInstanceBlock.DimType(), 4);
    const KyrMathPoint origin(0.0, 0.0, 0.0);
    // The first line runs along the x axis and the second along x = 5, so they meet at (5, 0, 0).
    // That point lies beyond both pairs of defining points, which shows that the lines count as
    // unbounded.
    SetParents({Parent(Line(1.0, 0.0), Line3D(origin, KyrMathVector(1.0, 0.0, 0.0)), true),
                Parent(Line(0.0, 1.0), Line3D(KyrMathPoint(5.0, -2.0, 0.0), KyrMathVector(0.0, 1.0, 0.0)), true)});
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    EXPECT_EQ((std::vector<int>{3, 5}), List(measuring)) << "an angle between lines that meet";
    // Here one line stays at z = 0 and the other at z = 3 with a different direction, so they
    // never meet and mode 5 is dropped.
    SetParents({Parent(Line(1.0, 0.0), Line3D(origin, KyrMathVector(1.0, 0.0, 0.0)), true),
                Parent(Line(1.0, 0.0), Line3D(KyrMathPoint(0.0, 0.0, 3.0), KyrMathVector(0.0, 1.0, 0.0)), true)});
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    EXPECT_EQ((std::vector<int>{3}), List(measuring)) << "an angle between skew lines";
}

TEST_F(DimModes, WhatIsOfferedNothingOrHasNoRulesSaysSo) {
    SetParents({Parent(Point(0.0, 0.0)), Parent(Point(10.0, 0.0))});
    KyrRawCollint measuring, representation;
    // A type without measuring rules fails, yet both lists are still maintained: the measuring
    // list is emptied and the representation list receives the current mode.
    Set(DimensionInstanceBlock.DimType(), 16);
    EXPECT_EQ(E_FAIL, Modes(measuring, representation));
    EXPECT_TRUE(List(measuring).empty());
    EXPECT_EQ(std::vector<int>{3}, List(representation));

    Set(DimensionInstanceBlock.DimType(), 0);
    // With creation type 6 the measuring modes are offered without any representation; with 0 the
    // call also succeeds, but the measuring list is empty.
    Set(DimensionInstanceBlock.CreationType(), 6);
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), List(measuring));
    EXPECT_TRUE(List(representation).empty());
    Set(DimensionInstanceBlock.CreationType(), 0);
    EXPECT_EQ(S_OK, Modes(measuring, representation));
    EXPECT_TRUE(List(measuring).empty());
    // Puts back a creation type with normal offers, so that the S_FALSE answers below come from
    // their own causes.
    Set(DimensionInstanceBlock.CreationType(), 3);

    // The attribute is added to the feature by hand. Value 1 stops the query with S_FALSE and an
    // empty measuring list, while value 2 does not.
    KyrISpecAttribute_var updateKO = KyrAdopt(dimension.feature->AddAttribute("UpdateKO", KyrSpecKindInteger));
    KyrISpecAttrAccess_var access(dimension.feature.get());
    access->SetInteger(access->GetAttrKey("UpdateKO"), 1);
    EXPECT_EQ(S_FALSE, Modes(measuring, representation)) << "an impossible update";
    EXPECT_TRUE(List(measuring).empty());
    access->SetInteger(access->GetAttrKey("UpdateKO"), 2);
    EXPECT_EQ(S_OK, Modes(measuring, representation)) << "the state 2";

    SetParents({nullptr, Parent(Point(10.0, 0.0))});
    EXPECT_EQ(S_FALSE, Modes(measuring, representation)) << "no first parent";
    // Wrapped so that a fatal failure inside the helper also ends this test instead of letting the
    // query run on a half-prepared dimension.
    ASSERT_NO_FATAL_FAILURE(HoldWithoutHandler());
    EXPECT_EQ(S_FALSE, Modes(measuring, representation)) << "no handler";
    EXPECT_TRUE(List(representation).empty());
    // None of the refusals above counts as a failed check; only the null dimension that follows
    // records one.
    EXPECT_TRUE(Checks().empty());

    EXPECT_EQ(E_UNEXPECTED,
              KyrDrwDimServices::GetListOfPossibleMeasureModesAndRepModes(nullptr, measuring, representation));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_ON_POINTER, Checks()[0].kind);
}
TEST_F(DimModes, APartialDimensionIsOfferedTheTrueModeWhenItsLimitsLieOnTheFirstParent) {
    Set(DimensionInstanceBlock.DimType(), 0);
    View()->SetViewType(8);
    // The edge runs along x from 0 to 10. Only the first parent gets it, since the limits are
    // tested against that parent.
    const KyrAnn3DGeometry edge(2, {KyrMathPoint(0.0, 0.0, 0.0), KyrMathPoint(10.0, 0.0, 0.0)});
    SetParents({Parent(Point(0.0, 0.0), edge, true), Parent(Point(10.0, 0.0), KyrAnn3DGeometry(), true)});
    // A limiting point at that place in 3D.
    auto limitAt = [&](double x, double y, double z) {
        KyrBaseUnknown_var limit = drawing.MakeFeature("2DPoint", nullptr, false).get();
        // The flat geometry stays empty, so the place can only come from the 3D point.
        KyrAnnAnnotable::ScriptGeometry(limit.get(), KyrAnn2DGeometry(), KyrAnn3DGeometry(1, {KyrMathPoint(x, y, z)}));
        return limit;
    };
    struct Case {
        const char* what;
        std::vector<KyrBaseUnknown_var> limits;
        std::vector<int> measuring;
    };
    // The point (3, 0, 0) lies on the edge and keeps mode 5, while (3, 1, 0) is 1 away from it and
    // loses the mode. With two limits both have to lie on the edge: (7, 0, 2) spoils the offer
    // although the first limit is good.
    const Case cases[] = {
        {"one limit on the edge", {limitAt(3.0, 0.0, 0.0)}, {1, 3, 4, 5}},
        {"one limit off the edge", {limitAt(3.0, 1.0, 0.0)}, {1, 3, 4}},
        {"both limits on the edge", {limitAt(3.0, 0.0, 0.0), limitAt(7.0, 0.0, 0.0)}, {1, 3, 4, 5}},
        {"the second limit off the edge", {limitAt(3.0, 0.0, 0.0), limitAt(7.0, 0.0, 2.0)}, {1, 3, 4}},
    };
    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    for (const Case& c : cases) {
        // A new list for each row replaces the limits stored before. If the point off the edge
        // from the second row remained, the third row could not be offered mode 5.
        KyrListValKyrBaseUnknown_var limits;
        for (const KyrBaseUnknown_var& limit : c.limits) limits.Append(limit);
        model->SetLimitingElements(limits, 0);
        KyrRawCollint measuring, representation;
        EXPECT_EQ(S_OK, Modes(measuring, representation)) << c.what;
        EXPECT_EQ(c.measuring, List(measuring)) << c.what;
    }
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
