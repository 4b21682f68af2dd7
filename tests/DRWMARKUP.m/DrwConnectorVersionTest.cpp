// The element a drafting connector designates in a view of drawn geometry follows its 2D geometry, computed by the
// annotation version of its associativity record: from the first version whose connectors' records give their 2D
// geometry back, by the library (a 3D connector's geometry projected into the view plane; none for a connector not
// in computed mode, an empty one when there is nothing to compute); before it, as the host keeps it. Without
// geometry the connector's first element is taken.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "BagSupport.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrDrwConnector.h"
#include "KyrDrwView.h"
#include "KyrIDrwDrwConnector.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kDimServices = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices";

// A point of the model seen in a view plane: its coordinates along the plane's two directions.
KyrMathPoint2D Seen(const KyrMathPlane& plane, const KyrMathPoint& point) {
    const KyrMathVector along = point - plane.GetOrigin();
    return KyrMathPoint2D(along.Dot(plane.GetFirstDirection()), along.Dot(plane.GetSecondDirection()));
}

class DrwConnectorVersion : public VelmoraTest {
protected:
    DrwConnectorVersion()
        // A front view: model Y across, Z up, through (0, 0, 1).
        : plane(KyrMathPoint(0, 0, 1), KyrMathVector(0, 1, 0), KyrMathVector(0, 0, 1)) {
        auto* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
        EXPECT_TRUE(view);
        if (view) view->SetViewPlane(plane);
    }

    TestDrawing drawing;
    KyrMathPlane plane;
    // The connector's geometry as the host keeps it in 2D, and the model edge it stands for.
    const KyrMathPoint2D kept2DStart{1, 2}, kept2DEnd{4, 6};
    const KyrMathPoint edgeStart{7, 2, 3}, edgeEnd{7, 8, 5};
};

TEST_F(DrwConnectorVersion, TheRecordsVersionPicksHowTheGeometryIsComputed) {
    enum class Designated { Kept2D, ProjectedEdge, FirstElement, Nothing };
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        int kind;
        bool computed;  // the connector computes its annotation 2D geometry
        double version;
        Designated designated;
        std::vector<CheckReport> reports;
        bool kept = true;  // the host keeps 2D and 3D geometry for the connector
    };
    const std::vector<Case> cases = {
        {"3D, the first version of the library's road", 3, false, 62135, Designated::ProjectedEdge, {}},
        {"3D, a later version", 3, false, 70000, Designated::ProjectedEdge, {}},
        {"3D, just before that version", 3, false, 62134.999, Designated::Kept2D, {}},
        {"3D, an older version", 3, false, 62000, Designated::Kept2D, {}},
        {"3D, no version", 3, false, 0, Designated::Kept2D, {}},
        {"3D, a version that is no number", 3, false, kNaN, Designated::Kept2D, {}},
        // Beyond any version the library knows: reported, no geometry, the first element.
        {"3D, a version beyond the integers", 3, false, 1e12, Designated::FirstElement,
         {{"BOOL IS FALSE", "", kDimServices}}},
        {"2D not computed, the first version of the library's road", 2, false, 62135, Designated::FirstElement, {}},
        {"2D not computed, just before it", 2, false, 62134, Designated::Kept2D, {}},
        {"2D computed, the library's road", 2, true, 62135, Designated::Kept2D, {}},
        // Nothing kept: the library's road still computes a geometry, an empty one that designates nothing; the
        // host's gives none, so the first element is taken.
        {"2D computed, nothing kept, the library's road", 2, true, 62135, Designated::Nothing, {}, false},
        {"2D computed, nothing kept, the host's road", 2, true, 62134, Designated::FirstElement, {}, false},
        {"axis connector not computed, the library's road", 4, false, 64000, Designated::FirstElement, {}},
        {"axis connector not computed, the host's road", 4, false, 61000, Designated::Kept2D, {}},
    };
    for (const Case& c : cases) {
        ClearChecks();
        auto connector = KyrAdopt(new KyrDrwConnectorFeature(c.kind));
        KyrIDrwConnector* asConnector = connector.get();
        connector->SetView(KyrIAnn2DPresentationContext_var(drawing.view.get()).get());
        connector->SetComputeAnn2DGeomMode(c.computed);
        KyrAnnAssociativity record;
        record.SetReal(1, c.version);
        connector->SetAssociativity(record);
        if (c.kept)
            KyrAnnAnnotable::ScriptGeometry(asConnector, KyrAnn2DGeometry(2, {kept2DStart, kept2DEnd}),
                                            KyrAnn3DGeometry(2, {edgeStart, edgeEnd}));
        auto bag = BagOf(drawing.view.get(), Segment({0, 0}, {1, 0}));
        connector->AppendElement(static_cast<KyrIDrwBagOfItems*>(bag.get()));

        KyrIDrwOrientable_var element;
        unsigned char failed = 7;
        const HRESULT answer =
            KyrIDrwDrwConnector_var(asConnector)->GetOrientableReference(drawing.view.get(), nullptr, element, failed);
        EXPECT_EQ(0, failed) << c.what;
        EXPECT_EQ(c.reports, Checks()) << c.what;
        if (c.designated == Designated::Nothing) {
            EXPECT_EQ(E_FAIL, answer) << c.what;
            EXPECT_FALSE(element) << c.what;
            continue;
        }
        ASSERT_EQ(S_OK, answer) << c.what;
        if (c.designated == Designated::FirstElement) {
            EXPECT_TRUE(element->IsEqual(bag.get())) << c.what;
            continue;
        }
        IDMCurve2D_var curve(element.get());
        ASSERT_TRUE(curve) << c.what;
        KyrMathPoint2D start, end;
        ASSERT_EQ(S_OK, curve->GetEndPoints(start, end)) << c.what;
        const bool projected = c.designated == Designated::ProjectedEdge;
        EXPECT_TRUE(Near(projected ? Seen(plane, edgeStart) : kept2DStart, start, 1e-9)) << c.what;
        EXPECT_TRUE(Near(projected ? Seen(plane, edgeEnd) : kept2DEnd, end, 1e-9)) << c.what;
    }
}
}  // namespace
