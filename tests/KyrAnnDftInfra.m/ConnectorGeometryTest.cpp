// The 2D geometry a drafting connector designates in its view.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwView.h"
#include "KyrInternalCheck.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The origin expected of the service's reports; one test also expects a report from another source
// and spells that one out.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices";

// Connector builds a connector whose 2D and 3D geometry are both scripted, so the kind and the
// mode decide which one the service uses. Geometry then asks the service for the result.
class ConnectorGeometry : public VelmoraTest {
protected:
    // A connector of the kind in the drawing's view, its record of that annotation version.
    KyrDrwConnector* Connector(int kind, double version) {
        // Stays valid through held, which owns it. The next call to Connector replaces held, so a
        // test must not use the pointer from an earlier call.
        auto* connector = new KyrDrwConnector(kind);
        held = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
        KyrAnnAssociativity record;
        // Slot 1 of the record is where the service reads the annotation version.
        record.SetReal(1, version);
        connector->SetAssociativity(record);
        connector->SetView(KyrIAnn2DPresentationContext_var(drawing.view.get()).get());
        KyrAnnAnnotable::ScriptGeometry(
            held.get(), KyrAnn2DGeometry(2, {KyrMathPoint2D(1.0, 2.0), KyrMathPoint2D(4.0, 6.0)}),
            // A circle in the plane x = 0, about (0, 0, 5) through (0, 2, 5).
            KyrAnn3DGeometry(3,
                             {KyrMathPoint(0.0, 0.0, 5.0), KyrMathPoint(0.0, 2.0, 5.0), KyrMathPoint(0.0, 0.0, 7.0)}));
        return connector;
    }
    // The service gives its result to the caller to delete, so it goes straight into a unique_ptr;
    // null stands for no geometry.
    static std::unique_ptr<KyrAnn2DGeometry> Geometry(KyrDrwConnector* connector) {
        return std::unique_ptr<KyrAnn2DGeometry>(
            KyrDrwDimServices::Get2DGeomFromConnector(static_cast<KyrIDrwConnector*>(connector)));
    }

    TestDrawing drawing;
    KyrBaseUnknown_var held;
};

TEST_F(ConnectorGeometry, A2DConnectorGivesWhatItsParentComputesInThatModeOnly) {
    // The lowest version accepted: the test of older versions shows 62134.999 refused.
    KyrDrwConnector* connector = Connector(1, 62135.0);
    // Without the mode the scripted 2D geometry is there but not given, and no check is reported
    // for it.
    EXPECT_EQ(nullptr, Geometry(connector));
    connector->SetComputeAnn2DGeomMode(true);
    std::unique_ptr<KyrAnn2DGeometry> geometry = Geometry(connector);
    ASSERT_TRUE(geometry);
    EXPECT_EQ(2, geometry->GetGeometryType());
    ASSERT_EQ(2u, geometry->GetPoints().size());
    EXPECT_EQ(4.0, geometry->GetPoints()[1].GetX());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ConnectorGeometry, A3DConnectorIsProjectedIntoTheViewPlane) {
    auto* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    ASSERT_TRUE(view);
    // A front view: model Y across, Z up.
    view->SetViewPlane(
        KyrMathPlane(KyrMathPoint(0.0, 0.0, 1.0), KyrMathVector(0.0, 1.0, 0.0), KyrMathVector(0.0, 0.0, 1.0)));
    std::unique_ptr<KyrAnn2DGeometry> geometry = Geometry(Connector(3, 64240.0));
    ASSERT_TRUE(geometry);
    EXPECT_EQ(3, geometry->GetGeometryType());
    // The three points that script the 3D circle become two, its centre and the point it passes
    // through.
    ASSERT_EQ(2u, geometry->GetPoints().size());
    EXPECT_DOUBLE_EQ(0.0, geometry->GetPoints()[0].GetX());
    // The centre (0, 0, 5) less the origin (0, 0, 1) is 0 along Y and 4 along Z, hence (0, 4). The
    // point (0, 2, 5) gives 2 across in the same way.
    EXPECT_DOUBLE_EQ(4.0, geometry->GetPoints()[0].GetY());
    EXPECT_DOUBLE_EQ(2.0, geometry->GetPoints()[1].GetX());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ConnectorGeometry, AnOlderOrUnreadableVersionGivesNoGeometry) {
    // Just under the limit, zero, negative, far too large and not a number. The last two would
    // pass a check that merely refused values below the limit.
    const double versions[] = {62134.999, 0.0, -1.0, 1e12, std::numeric_limits<double>::quiet_NaN()};
    for (double version : versions) {
        ClearChecks();
        KyrDrwConnector* connector = Connector(1, version);
        // Switched on so that the version is the one thing left that can stop the geometry.
        connector->SetComputeAnn2DGeomMode(true);
        EXPECT_EQ(nullptr, Geometry(connector)) << version;
        EXPECT_EQ(std::vector<CheckReport>({{"BOOL IS FALSE", "", kSource}}), Checks()) << version;
    }
}

TEST_F(ConnectorGeometry, AConnectorOutsideAnyViewOrNoneGivesNoGeometry) {
    KyrDrwConnector* connector = Connector(3, 64240.0);
    // Connector places it in the view, so the view is taken away again here; the kind and version
    // would otherwise give a geometry.
    connector->SetView(nullptr);
    EXPECT_EQ(nullptr, Geometry(connector));
    // The connector answers that it is in no view, then the geometry reports that it has no context.
    EXPECT_EQ(std::vector<CheckReport>(
                  {{"ON POINTER ", KYR_CHECK_NULL_HANDLER, "Velmora\\Quillmark.m\\src\\KyrEAnnEltInContext"},
                   {"ON POINTER ", KYR_CHECK_NULL_HANDLER, kSource}}),
              Checks());
    ClearChecks();
    // Called directly because the Geometry helper takes a concrete connector; the plain pointer
    // report has no null handler text.
    EXPECT_EQ(nullptr, KyrDrwDimServices::Get2DGeomFromConnector(nullptr));
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", "", kSource}}), Checks());
}
}  // namespace
