// Whether the limiting points of a partial dimension lie on the measured element in 3D.
#include <gtest/gtest.h>

#include "KyrAnnAnnotable.h"
#include "KyrAnnPartialDimManager.h"
#include "KyrDrwConnector.h"
#include "KyrInternalCheck.h"
#include "VelmoraTest.h"

namespace {
// These tests call the static CheckPartialPointsForTrueDim with a measured edge and one or two
// limits, all connectors with scripted 3D geometry. S_OK means that the limits lie on the edge,
// S_FALSE that one does not, and E_UNEXPECTED that a required argument is null.
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnPartialDimManager";

// A connector whose 3D geometry is of that kind through those points.
KyrBaseUnknown_var On(int type, std::vector<KyrMathPoint> points) {
    KyrBaseUnknown_var connector = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDrwConnector(3)));
    // The 2D geometry is left empty, so the answers can rest on the 3D geometry alone.
    KyrAnnAnnotable::ScriptGeometry(connector.get(), KyrAnn2DGeometry(), KyrAnn3DGeometry(type, std::move(points)));
    return connector;
}

KyrBaseUnknown_var Point(double x, double y, double z) {
    return On(1, {KyrMathPoint(x, y, z)});
}

class PartialPointsTrueDim : public VelmoraTest {
protected:
    // The edge is bounded: it runs along x from 0 to 10.
    KyrBaseUnknown_var edge = On(2, {KyrMathPoint(0.0, 0.0, 0.0), KyrMathPoint(10.0, 0.0, 0.0)});
};

TEST_F(PartialPointsTrueDim, BothLimitsMustLieOnTheMeasuredElement) {
    struct Case {
        const char* what;
        KyrBaseUnknown_var limit1, limit2;
        HRESULT answer;
    };
    // At 0.0009 from the edge a limit still counts as on it, at 0.01 it does not. x = 10.5 is in
    // line with the edge but past its end at 10. The limits are not treated alike: a first limit
    // that is no point gives S_FALSE, a second one is ignored.
    const Case cases[] = {
        {"limit 1 on the edge, no limit 2", Point(3.0, 0.0, 0.0), nullptr, S_OK},
        {"limit 1 just within the resolution", Point(3.0, 0.0009, 0.0), nullptr, S_OK},
        {"limit 1 off the edge", Point(3.0, 0.01, 0.0), nullptr, S_FALSE},
        {"limit 1 beyond the bounded edge", Point(10.5, 0.0, 0.0), nullptr, S_FALSE},
        {"limit 1 no point", On(2, {KyrMathPoint(3, 0, 0), KyrMathPoint(4, 0, 0)}), nullptr, S_FALSE},
        {"limit 1 without geometry", On(0, {}), nullptr, S_FALSE},
        {"both on the edge", Point(3.0, 0.0, 0.0), Point(7.0, 0.0, 0.0), S_OK},
        {"limit 2 off the edge", Point(3.0, 0.0, 0.0), Point(7.0, 0.0, 1.0), S_FALSE},
        {"limit 2 no point", Point(3.0, 0.0, 0.0), On(3, {KyrMathPoint(), KyrMathPoint(1, 0, 0)}), S_OK},
        {"limit 2 on, limit 1 off", Point(3.0, 1.0, 0.0), Point(7.0, 0.0, 0.0), S_FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, KyrAnnPartialDimManager::CheckPartialPointsForTrueDim(edge, c.limit1, c.limit2)) << c.what;
    // S_FALSE is an ordinary answer and reports nothing.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PartialPointsTrueDim, ANullElementOrFirstLimitIsReported) {
    EXPECT_EQ(E_UNEXPECTED, KyrAnnPartialDimManager::CheckPartialPointsForTrueDim(nullptr, Point(0, 0, 0), nullptr));
    // A usable second limit does not replace the missing first one.
    EXPECT_EQ(E_UNEXPECTED, KyrAnnPartialDimManager::CheckPartialPointsForTrueDim(edge, nullptr, Point(0, 0, 0)));
    const CheckReport report{"ON POINTER ", KYR_CHECK_NULL_HANDLER, kSource};
    EXPECT_EQ(std::vector<CheckReport>({report, report}), Checks());
}
}  // namespace
