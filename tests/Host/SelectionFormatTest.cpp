// Formatting the reliant data of a 3D element seen in a view: the request is journalled, the host's pending mark
// cleared and the 2D data computed again from the 3D data, in the plane given or in the view plane.
#include <gtest/gtest.h>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotable.h"
#include "KyrMathTransformation.h"
#include "VelmoraTest.h"

namespace {
class SelectionFormat : public VelmoraTest {
protected:
    // A selection of a 3D segment from (0, 0, 2) to (10, 0, 12), shown in the view as a stale point.
    KyrAnn3D2DSelection& Selection() {
        element = KyrAdopt(new KyrBaseUnknown);
        selection.SetGeometry(element.get());
        selection.Set2DGeometry(KyrAnn2DGeometry(1, {KyrMathPoint2D(-1, -1)}));
        selection.Set3DWireframeGeometry(KyrAnn3DGeometry(2, {KyrMathPoint(0, 0, 2), KyrMathPoint(10, 0, 12)}));
        return selection;
    }
    static std::vector<KyrMathPoint2D> Points2D(const KyrAnn3D2DSelection& seen) {
        KyrAnn2DGeometry geometry;
        seen.Get2DGeometry(geometry, 0);
        return geometry.GetPoints();
    }

    KyrBaseUnknown_var element;
    KyrAnn3D2DSelection selection;
};

TEST_F(SelectionFormat, TheRequestIsJournalledAndThePendingMarkCleared) {
    KyrAnn3D2DSelection& seen = Selection();
    seen.SetFormatPending(true);
    ASSERT_TRUE(seen.IsFormatPending());
    const KyrMathPlane plane;
    EXPECT_EQ(S_OK, seen.FormatReliantData(5, 1, KyrAnn3DType(7), 1, &plane, 0));
    EXPECT_FALSE(seen.IsFormatPending());
    const auto requests = KyrAnn3D2DSelection::GetFormatRequests(element.get());
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(5, requests[0].measuringMode);
    EXPECT_EQ(1, requests[0].secondPass);
    EXPECT_EQ(7, requests[0].hint);
    EXPECT_EQ(1, requests[0].formatOption);
    EXPECT_TRUE(requests[0].withPlane);
}

TEST_F(SelectionFormat, TheDataAreSeenAgainInTheViewPlaneBroughtBackThroughThePlacements) {
    KyrAnn3D2DSelection& seen = Selection();
    // The view looks along y: its plane is XZ.
    seen.SetViewPlane(KyrMathPlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 0, 1)));
    seen.FormatReliantData(3, 0, KyrAnn3DType(0), 0, nullptr, 0);
    EXPECT_EQ((std::vector<KyrMathPoint2D>{KyrMathPoint2D(0, 2), KyrMathPoint2D(10, 12)}), Points2D(seen));

    // A view placed 5 up: its plane brought back through the placement lies 5 down, the element 5 higher in it.
    seen.SetAlignedTransformation(KyrMathTransformation::Translation(KyrMathVector(0, 0, 5)));
    seen.FormatReliantData(3, 0, KyrAnn3DType(0), 0, nullptr, 0);
    EXPECT_EQ((std::vector<KyrMathPoint2D>{KyrMathPoint2D(0, 7), KyrMathPoint2D(10, 17)}), Points2D(seen));
}

TEST_F(SelectionFormat, ThePlaneGivenIsTheOneTheDataAreSeenIn) {
    KyrAnn3D2DSelection& seen = Selection();
    const KyrMathPlane plane(KyrMathPoint(0, 0, 2), KyrMathVector(0, 0, 1), KyrMathVector(0, 1, 0));
    seen.FormatReliantData(5, 0, KyrAnn3DType(0), 0, &plane, 0);
    EXPECT_EQ((std::vector<KyrMathPoint2D>{KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)}), Points2D(seen));
}

TEST_F(SelectionFormat, WithoutThreeDDataTheTwoDDataStay) {
    KyrAnn3D2DSelection seen;
    KyrBaseUnknown_var bare = KyrAdopt(new KyrBaseUnknown);
    seen.SetGeometry(bare.get());
    seen.Set2DGeometry(KyrAnn2DGeometry(1, {KyrMathPoint2D(4, 5)}));
    EXPECT_EQ(S_OK, seen.FormatReliantData(3, 0, KyrAnn3DType(0), 0, nullptr, 0));
    EXPECT_EQ(std::vector<KyrMathPoint2D>{KyrMathPoint2D(4, 5)}, Points2D(seen));
}
}  // namespace
