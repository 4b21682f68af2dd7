// The 2D curve of the element a curvilinear dimension measures: a draw item's own curve, a connector's geometry
// in its context, relimited between the limiting points of a partial dimension (mode 2 for a curve shorter than
// twice the value); failures leave no curve in the factory.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwConnector.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrGeoFactory.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrPCircle.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
constexpr double Pi = 3.14159265358979323846;

class PCurveFromItem : public VelmoraTest {
protected:
    void SetUp() override {
        factory = drawing.GeometryFactory();
        ASSERT_NE(nullptr, factory);
    }
    // A connector on the half circle of radius 10 round the origin, from (10, 0) to (-10, 0).
    KyrBaseUnknown_var Connector(bool inView) {
        auto* connector = new KyrDrwConnector(1);
        if (inView) connector->SetView(KyrIAnn2DPresentationContext_var(drawing.view.get()).get());
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
        const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default;
        KyrAnnAnnotable::ScriptGeometry(
            held.get(), KyrAnn2DGeometry(KyrAnnCircle2D({0, 0}, 10.0, 0.0, Pi, configuration)), KyrAnn3DGeometry());
        return held;
    }
    KyrPCurve* Get(const KyrBaseUnknown_var& item, const KyrMathPoint2D* limits, double value, HRESULT expected) {
        KyrPCurve* curve = nullptr;
        EXPECT_EQ(expected, KyrDrwDimLocalServices::GetPCurveFromItem(factory, item, curve, limits, 0, value,
                                                                      KyrAnnConfiguration::Default, nullptr));
        return curve;
    }
    TestDrawing drawing;
    KyrGeoFactory* factory = nullptr;
};

TEST_F(PCurveFromItem, AConnectorInItsViewGivesItsCurveRelimitedByTheValue) {
    const KyrMathPoint2D limits[2] = {{0, 10}, {10, 0}};
    struct Case {
        const char* what;
        double value;
        double length;
    } cases[] = {
        // The half circle is 10 pi long: shorter than twice 20 (mode 2, from the first point round to the
        // second), longer than twice 10 (mode 1, the shorter arc between them).
        {"mode 2", 20.0, 10.0 * 1.5 * Pi},
        {"mode 1", 10.0, 10.0 * 0.5 * Pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrPCurve* curve = Get(Connector(true), limits, c.value, S_OK);
        ASSERT_NE(nullptr, curve);
        EXPECT_NEAR(c.length, curve->GetLength(), 1.0e-9);
        factory->Remove(curve);
    }
    KyrPCurve* whole = Get(Connector(true), nullptr, 10.0, S_OK);
    ASSERT_NE(nullptr, whole);
    EXPECT_NEAR(10.0 * Pi, whole->GetLength(), 1.0e-9);
    factory->Remove(whole);
}

// Every connector stands in a context: one that does not is reported and gives no curve.
TEST_F(PCurveFromItem, AConnectorOutsideAContextIsReportedAndGivesNothing) {
    const int objects = factory->GetObjectCount();
    ClearChecks();
    EXPECT_EQ(nullptr, Get(Connector(false), nullptr, 10.0, E_FAIL));
    EXPECT_FALSE(Checks().empty());
    EXPECT_EQ(objects, factory->GetObjectCount());
}

// A curve of a sketch without equivalent geometry.
class BareSketchCurve : public KyrI2DCurve {
public:
    int GetOrientation() override { return 0; }
    HRESULT GetStartPoint(KyrBaseUnknown_var& point) override {
        point = nullptr;
        return E_FAIL;
    }
    HRESULT GetEndPoint(KyrBaseUnknown_var& point) override {
        point = nullptr;
        return E_FAIL;
    }
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrI2DCurve ? static_cast<KyrI2DCurve*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }
};

// A sketch curve gives a copy of its equivalent geometry, the only curve it leaves in the factory, relimited as
// any other: a segment 10 long cut between x = 2 and x = 7, a half circle of radius 5 cut at a quarter turn.
TEST_F(PCurveFromItem, ASketchCurveGivesACopyOfItsEquivalentGeometry) {
    struct Case {
        const char* what;
        KyrBaseUnknown_var item;
        const char* className;
        double whole;
        KyrMathPoint2D limits[2];
        double value, cut;
    };
    const Case cases[] = {
        {"a segment",
         KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {10, 0})))),
         "KyrPLine",
         10.0,
         {{2, 0}, {7, 0}},
         5.0,
         5.0},
        {"a half circle",
         KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMCircle2D({0, 0}, 5.0, 0.0, Pi)))),
         "KyrPCircle",
         5.0 * Pi,
         {{5, 0}, {0, 5}},
         2.0,
         2.5 * Pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int objects = factory->GetObjectCount();
        KyrPCurve* whole = Get(c.item, nullptr, 1.0, S_OK);
        ASSERT_NE(nullptr, whole);
        EXPECT_STREQ(c.className, whole->ClassName());
        EXPECT_NEAR(c.whole, whole->GetLength(), 1.0e-9);
        EXPECT_EQ(objects + 1, factory->GetObjectCount());
        factory->Remove(whole);
        KyrPCurve* cut = Get(c.item, c.limits, c.value, S_OK);
        ASSERT_NE(nullptr, cut);
        EXPECT_NEAR(c.cut, cut->GetLength(), 1.0e-9);
        factory->Remove(cut);
        EXPECT_EQ(objects, factory->GetObjectCount());
    }
    auto bare = KyrAdopt(static_cast<KyrBaseUnknown*>(new BareSketchCurve));
    const int objects = factory->GetObjectCount();
    EXPECT_EQ(nullptr, Get(bare, nullptr, 1.0, E_FAIL));
    EXPECT_EQ(objects, factory->GetObjectCount());
}

TEST_F(PCurveFromItem, WhatGivesNoCurveFails) {
    auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemCurve"));
    EXPECT_EQ(nullptr, Get(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(item.get())), nullptr, 1.0, E_FAIL));
    EXPECT_EQ(nullptr, Get(drawing.container, nullptr, 1.0, E_FAIL));
    EXPECT_EQ(nullptr, Get(nullptr, nullptr, 1.0, E_INVALIDARG));
    KyrPCurve* curve = nullptr;
    EXPECT_EQ(E_INVALIDARG,
              KyrDrwDimLocalServices::GetPCurveFromItem(nullptr, KyrBaseUnknown_var(item.get()), curve, nullptr, 0, 1.0,
                                                        KyrAnnConfiguration::Default, nullptr));
}
}  // namespace
