// A drafting connector as the reference annotations are attached through: the markupable geometry it designates
// in a view, its 2D curves and the projection onto its items.
#include <gtest/gtest.h>

#include "IDMCurve2D.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrCntrUtilities.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwConnector.h"
#include "KyrDrwGenerationDataStandIn.h"
#include "KyrDrwMarkupableElement.h"
#include "KyrDrwView.h"
#include "KyrIAnnReference.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The third field of the check reports the cases expect; reports are compared whole, so one
// changed character here fails every case that compares a non-empty list of them.
const char* const kSource = "Velmora\\Quillmark.m\\src\\KyrEDrwConnectorAnnReference";

// Each case makes a connector, which lands in held, and then asks for its annotation interface
// through Reference(). The calls under test take the position as the associative reference and the
// drawing's view as the context, so SetUp prepares both once.
class ConnectorReference : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        position = KyrAdopt(static_cast<KyrIDrwAssociativePosition*>(
            new KyrDrwAssociativePosition(nullptr, KyrAssPositioningFree, KyrAssProjectingNone)));
        view = KyrIAnn2DPresentationContext_var(drawing.view.get());
        // A fatal failure in SetUp makes gtest skip the test body, so no case runs with an empty
        // view.
        ASSERT_TRUE(view);
    }
    void TearDown() override {
        // gtest destroys the fixture's members only after TearDown has returned, so the handles
        // are emptied by hand to let go of their objects before the base class tears down.
        held = nullptr;
        element = nullptr;
        generation = nullptr;
        position = nullptr;
        view = nullptr;
        VelmoraTest::TearDown();
    }

    // A connector feature of the kind in the drawing's view, of that annotation version, its 2D geometry the
    // segment (1, 2)-(4, 6) when given one, and the markupable element at (7, 8) as its first element.
    KyrDrwConnectorFeature* Connector(int kind, double version = 60000.0, bool withGeometry = true) {
        // The local pointer ends with this function and held takes over the object. The raw
        // pointer returned is therefore good only until held changes, which the next call of
        // Connector() does.
        KyrSmartPtr<KyrDrwConnectorFeature> made = KyrAdopt(new KyrDrwConnectorFeature(kind));
        KyrDrwConnectorFeature* connector = made.get();
        held = KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(connector));
        KyrAnnAssociativity record;
        // The version goes in as real number 1 of the associativity record.
        record.SetReal(1, version);
        connector->SetAssociativity(record);
        connector->SetView(drawing.view.get());
        if (withGeometry)
            KyrAnnAnnotable::ScriptGeometry(
                held.get(), KyrAnn2DGeometry(2, {KyrMathPoint2D(1.0, 2.0), KyrMathPoint2D(4.0, 6.0)}),
                KyrAnn3DGeometry());
        // The inner cast picks the base through which KyrBaseUnknown is reached.
        element = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrIDrwMarkupable*>(new KyrDrwMarkupableElement(7.0, 8.0))));
        connector->AppendElement(element.get());
        return connector;
    }
    // Queries whatever connector held has at the moment of the call, so a connector must be made
    // first.
    KyrIAnnReference_var Reference() const { return KyrIAnnReference_var(held.get()); }
    KyrIDrwAssociativeReference_var AsReference() const { return KyrIDrwAssociativeReference_var(position.get()); }
    // The anchor of a markupable element of the stand-in (its view point of local (0, 0)).
    static KyrMathPoint2D Anchor(const KyrIDrwMarkupable_var& markupable) {
        // Starts at a point that no case expects, so a computation that leaves it untouched can't
        // pass for an x of 1 or 7.
        KyrMathPoint2D point(-1.0, -1.0);
        markupable->ComputeViewPointFromReferenceData(point, KyrMathPoint2D(0.0, 0.0), 0.0, 0.0,
                                                      KyrAssPositioningFree, KyrAssProjectingNone, 0);
        return point;
    }
    // Changes the drawing's own view, which the connectors are placed in, and so applies to the
    // whole rest of the case. The member keeps a hold on the generation data meanwhile.
    void MakeViewGenerated() {
        generation = KyrAdopt(static_cast<KyrIDrwGenerationData*>(new KyrDrwGenerationDataStandIn));
        dynamic_cast<KyrDrwView*>(drawing.view->GetImpl())->SetGenerationData(generation.get());
    }

    // Declared first, hence destroyed last, after the handles below it.
    TestDrawing drawing;
    KyrBaseUnknown_var held, element;
    KyrIDrwAssociativePosition_var position;
    KyrIAnn2DPresentationContext_var view;
    KyrIDrwGenerationData_var generation;
};

TEST_F(ConnectorReference, WhatEachKindStateAndVersionDesignates) {
    struct Case {
        const char* what;
        int kind;
        int state;
        double version;
        bool withGeometry;
        bool computed;
        HRESULT expected;
        // Not read in the rows that expect a failure.
        double anchorX;  // the geometry's (1) or the first element's (7)
    };
    const Case cases[] = {
        {"kind 1", 1, 0, 60000.0, true, false, E_FAIL, 0.0},
        {"kind 5", 5, 0, 60000.0, true, false, E_FAIL, 0.0},
        {"kind 2 through its geometry", 2, 0, 60000.0, true, false, S_OK, 1.0},
        {"kind 3 through its geometry", 3, 0, 60000.0, true, false, S_OK, 1.0},
        {"kind 4 through its geometry", 4, 0, 60000.0, true, false, S_OK, 1.0},
        {"state 1 in a view of drawn geometry", 2, 1, 60000.0, true, false, S_OK, 1.0},
        {"no geometry: the first element", 2, 0, 60000.0, false, false, S_OK, 7.0},
        {"just below 62135: the host's geometry", 2, 0, 62134.999, true, false, S_OK, 1.0},
        // From 62135 on the library computes it, which it does only in that mode; else the first element.
        {"exactly 62135, not computed", 2, 0, 62135.0, true, false, S_OK, 7.0},
        {"exactly 62135, computed", 2, 0, 62135.0, true, true, S_OK, 1.0},
        {"state 2", 2, 2, 60000.0, true, false, E_FAIL, 0.0},
    };
    for (const Case& c : cases) {
        // A new connector for each row, so no version, state or mode carries over from the row
        // before.
        KyrDrwConnectorFeature* connector = Connector(c.kind, c.version, c.withGeometry);
        connector->SetComputeAnn2DGeomMode(c.computed);
        KyrCntrUtilities::SetReferenceState(held.get(), c.state);
        // Declared inside the loop to start empty; a result of an earlier row would otherwise
        // spoil the check for an empty handle.
        KyrIDrwMarkupable_var markupable;
        EXPECT_EQ(c.expected, Reference()->GetMarkupableGeometry(AsReference(), view, markupable)) << c.what;
        if (c.expected != S_OK) {
            EXPECT_FALSE(markupable) << c.what;
            continue;
        }
        // Ends the whole case, not just the row, because Anchor() goes through the handle.
        ASSERT_TRUE(markupable) << c.what;
        // The x alone tells the two sources apart: at version 62135 the uncomputed row gives 7,
        // from the element at (7, 8), and the computed one gives 1, from the segment's start (1,
        // 2).
        EXPECT_EQ(c.anchorX, Anchor(markupable).GetX()) << c.what;
    }
}

TEST_F(ConnectorReference, NeitherGeometryNorElementsDesignatesNothing) {
    // Built by hand because Connector() always appends an element.
    KyrSmartPtr<KyrDrwConnectorFeature> made = KyrAdopt(new KyrDrwConnectorFeature(2));
    KyrDrwConnectorFeature* connector = made.get();
    held = KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(connector));
    connector->SetView(drawing.view.get());
    KyrIDrwMarkupable_var markupable;
    EXPECT_EQ(E_FAIL, Reference()->GetMarkupableGeometry(AsReference(), view, markupable));
    EXPECT_FALSE(markupable);
    KyrListValKyrBaseUnknown_var curves;
    // Having nothing to designate is a failure for the markupable geometry, but for the curves it
    // is a success with an empty list.
    EXPECT_EQ(S_OK, Reference()->Get2DCurves(AsReference(), view, &curves));
    EXPECT_EQ(0, curves.Size());
}

TEST_F(ConnectorReference, OverGeneratedGeometryAStateOneConnectorTakesTheBagRoad) {
    MakeViewGenerated();
    Connector(2);
    KyrIDrwMarkupable_var markupable;
    // State 0 stays on its 2D geometry in a generated view too.
    ASSERT_EQ(S_OK, Reference()->GetMarkupableGeometry(AsReference(), view, markupable));
    EXPECT_EQ(1.0, Anchor(markupable).GetX());
    // State 1 asks for the bag of the view's items that trace the connector's element instead (none here), and
    // its 2D geometry is not used.
    KyrCntrUtilities::SetReferenceState(held.get(), 1);
    // Drops the result of the state 0 call, so that the check for an empty handle speaks of the
    // second call alone.
    markupable = nullptr;
    EXPECT_EQ(E_FAIL, Reference()->GetMarkupableGeometry(AsReference(), view, markupable));
    EXPECT_FALSE(markupable);
    KyrMathPoint2D first, second;
    EXPECT_EQ(E_FAIL, Reference()->ComputeProjection(AsReference(), view, first, second));
}

TEST_F(ConnectorReference, TheCurveOfItsGeometryIsItsOneCurve) {
    Connector(2);
    KyrListValKyrBaseUnknown_var curves;
    ASSERT_EQ(S_OK, Reference()->Get2DCurves(AsReference(), view, &curves));
    ASSERT_EQ(1, curves.Size());
    // The list counts from 1.
    IDMCurve2D_var curve(curves[1].get());
    ASSERT_TRUE(curve);
    KyrMathPoint2D start, end;
    ASSERT_EQ(S_OK, curve->GetEndPoints(start, end));
    // One coordinate from each end is enough to fix the direction: a reversed segment would give a
    // start x of 4 and an end y of 2.
    EXPECT_EQ(KyrMathPoint2D(1.0, 2.0).GetX(), start.GetX());
    EXPECT_EQ(6.0, end.GetY());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ConnectorReference, GeometryThatIsNeitherACurveNorABagIsAFailedCheck) {
    // The first element, a markupable element that is no curve.
    Connector(2, 60000.0, false);
    KyrListValKyrBaseUnknown_var curves;
    // Unlike a connector with nothing to designate, one that designates something of the wrong
    // type raises a check.
    EXPECT_EQ(E_UNEXPECTED, Reference()->Get2DCurves(AsReference(), view, &curves));
    EXPECT_EQ(0, curves.Size());
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(ConnectorReference, AProjectionNeedsABag) {
    // Kinds 1 and 5 designate nothing and kind 2 designates a single curve; all of them fail
    // quietly, without a check.
    for (int kind : {1, 2, 5}) {
        Connector(kind);
        // No geometry of the fixture has an x of 3, so a value written despite the failure would
        // show.
        KyrMathPoint2D first(3.0, 3.0), second(3.0, 3.0);
        EXPECT_EQ(E_FAIL, Reference()->ComputeProjection(AsReference(), view, first, second)) << kind;
        EXPECT_EQ(3.0, first.GetX());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ConnectorReference, MissingArgumentsAreFailedChecks) {
    Connector(2);
    KyrListValKyrBaseUnknown_var curves;
    const std::vector<CheckReport> one{{"ON POINTER ", "NULL handler", kSource}};
    EXPECT_EQ(E_UNEXPECTED, Reference()->Get2DCurves(nullptr, view, &curves));
    EXPECT_EQ(one, Checks());
    // Reports pile up until cleared, and each comparison wants exactly one.
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, Reference()->Get2DCurves(AsReference(), nullptr, &curves));
    EXPECT_EQ(one, Checks());
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, Reference()->Get2DCurves(AsReference(), view, nullptr));
    EXPECT_EQ(one, Checks());
    ClearChecks();
    KyrIDrwMarkupable_var markupable;
    EXPECT_EQ(E_UNEXPECTED, Reference()->GetMarkupableGeometry(AsReference(), nullptr, markupable));
    EXPECT_EQ(one, Checks());
    EXPECT_FALSE(markupable);
    EXPECT_EQ(0, curves.Size());
}

TEST_F(ConnectorReference, AConnectorThatIsNoFeatureIsAFailedCheck) {
    auto* connector = new KyrDrwConnector(2);
    held = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
    connector->SetView(drawing.view.get());
    KyrIAnnReference_var reference = Reference();
    // The interface itself is there, so the failure below comes from the call and not from the
    // query.
    ASSERT_TRUE(reference);
    KyrIDrwMarkupable_var markupable;
    // With the same kind and no elements, a connector feature gives E_FAIL; here the result is
    // E_UNEXPECTED with a report.
    EXPECT_EQ(E_UNEXPECTED, reference->GetMarkupableGeometry(AsReference(), view, markupable));
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", "NULL handler", kSource}}), Checks());
}
}  // namespace
