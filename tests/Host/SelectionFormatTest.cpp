// Formatting the reliant data of a 3D element seen in a view: the request is journalled, the host's pending mark
// cleared and the 2D data computed again from the 3D data, in the plane given or in the view plane.
#include <gtest/gtest.h>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnApplicativeConnectorStandIn.h"
#include "KyrMathTransformation.h"
#include "VelmoraTest.h"

namespace {
// Supplies a selection whose 2D data are deliberately out of date, so that any recomputation from
// the 3D segment shows in its points.
class SelectionFormat : public VelmoraTest {
protected:
    // A selection of a 3D segment from (0, 0, 2) to (10, 0, 12), shown in the view as a stale point.
    KyrAnn3D2DSelection& Selection() {
        element = KyrAdopt(new KyrBaseUnknown);
        selection.SetGeometry(element.get());
        // (-1, -1) lies on no projection of the segment used in these tests, so finding it again
        // would mean that nothing was computed.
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
    // The journal is kept per element, not per selection, so the element is enough to find the
    // request.
    const auto requests = KyrAnn3D2DSelection::GetFormatRequests(element.get());
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(5, requests[0].measuringMode);
    EXPECT_EQ(1, requests[0].secondPass);
    EXPECT_EQ(7, requests[0].hint);
    EXPECT_EQ(1, requests[0].formatOption);
    // Only whether a plane was passed is checked here; the plane itself is a default one.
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
    // The axes are z, then y, and the origin is at height 2, so the first coordinate is z - 2,
    // that is 0 and 10, and the second is y, which is 0 for both points.
    const KyrMathPlane plane(KyrMathPoint(0, 0, 2), KyrMathVector(0, 0, 1), KyrMathVector(0, 1, 0));
    seen.FormatReliantData(5, 0, KyrAnn3DType(0), 0, &plane, 0);
    EXPECT_EQ((std::vector<KyrMathPoint2D>{KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)}), Points2D(seen));
}

// With no 3D data there is nothing to compute from; the call still succeeds and the existing point
// is kept, not cleared.
TEST_F(SelectionFormat, WithoutThreeDDataTheTwoDDataStay) {
    KyrAnn3D2DSelection seen;
    KyrBaseUnknown_var bare = KyrAdopt(new KyrBaseUnknown);
    seen.SetGeometry(bare.get());
    seen.Set2DGeometry(KyrAnn2DGeometry(1, {KyrMathPoint2D(4, 5)}));
    EXPECT_EQ(S_OK, seen.FormatReliantData(3, 0, KyrAnn3DType(0), 0, nullptr, 0));
    EXPECT_EQ(std::vector<KyrMathPoint2D>{KyrMathPoint2D(4, 5)}, Points2D(seen));
}
}  // namespace

TEST_F(SelectionFormat, AFormatAsTwoDMakesTheFormattedTypeZeroUntilAFormatInThreeD) {
    KyrAnn3D2DSelection& seen = Selection();
    seen.SetType(1);
    KyrAnnType formatted{}, own{};
    // The second argument, 1, asks for the format as 2D. GetType then answers 0 for the formatted
    // type when its own last argument is 0, and the unchanged type 1 when it is 1.
    seen.FormatReliantData(3, 1, KyrAnn3DType(0), 0, nullptr, 0);
    ASSERT_EQ(S_OK, seen.GetType(formatted, 0));
    ASSERT_EQ(S_OK, seen.GetType(own, 1));
    EXPECT_EQ(0, int(formatted));
    EXPECT_EQ(1, int(own));
    // The selection is still no draw item of its own: its element is a 3D one.
    KyrBaseUnknown_var item;
    EXPECT_EQ(E_FAIL, seen.GetDrawItem(item));

    // The effect is not permanent: a format with 0 as second argument makes the formatted type
    // follow the selection's own type again.
    seen.FormatReliantData(3, 0, KyrAnn3DType(0), 0, nullptr, 0);
    ASSERT_EQ(S_OK, seen.GetType(formatted, 0));
    EXPECT_EQ(1, int(formatted));
}

TEST_F(SelectionFormat, SelectionsTellTheirClassByName) {
    KyrAnnSelection plain;
    // Held through its base class, the selection must still answer for its actual class and for
    // each base in between.
    const KyrAnnAnnotable& seen = Selection();
    EXPECT_EQ(1, seen.IsAKindOf(KyrAnn3D2DSelection::ClassName()));
    EXPECT_EQ(1, seen.IsAKindOf(KyrAnnSelection::ClassName()));
    EXPECT_EQ(1, seen.IsAKindOf("KyrAnnAnnotable"));
    EXPECT_EQ(0, plain.IsAKindOf(KyrAnn3D2DSelection::ClassName()));
    EXPECT_EQ(1, plain.IsAKindOf("KyrAnnSelection"));
    EXPECT_EQ(0, plain.IsAKindOf(nullptr));
}

TEST_F(SelectionFormat, ASelectionKeepsTheConfigurationItWasMadeUnder) {
    const KyrAnnConfiguration older(63000, 0, 2.0, 0);
    KyrBaseUnknown_var point = KyrAdopt(new KyrBaseUnknown);
    KyrAnn3D2DSelection made(nullptr, point.get(), nullptr, 0, older);
    // Starts from the default, so that 63000 can only have come from the selection.
    KyrAnnConfiguration read = KyrAnnConfiguration::Default;
    ASSERT_EQ(S_OK, made.GetAnnConfig(read));
    EXPECT_EQ(63000, read.GetVersion());
    // A selection made without a configuration answers the default one, overwriting the 63000 left
    // in read.
    KyrAnnSelection plain;
    ASSERT_EQ(S_OK, plain.GetAnnConfig(read));
    EXPECT_EQ(KyrAnnConfiguration::Default.GetVersion(), read.GetVersion());
}

TEST_F(SelectionFormat, AnApplicativeConnectorIsOpenUntilItsCreationEnds) {
    KyrAnnSelection plain;
    KyrBaseUnknown_var element = KyrAdopt(new KyrBaseUnknown);
    plain.SetGeometry(element.get());
    KyrBaseUnknown_var base;
    EXPECT_EQ(E_FAIL, plain.GetAnnApplicativeConnectorBase(base));
    // The failed request must not have made a connector on the side.
    EXPECT_EQ(0, KyrAnnApplicativeConnectorStandIn::Made());

    // From here on a request makes the connector; the second one gets the same object back, so the
    // count of those made stays at 1.
    plain.MakeAnnApplicativeConnectorBase(true);
    ASSERT_EQ(S_OK, plain.GetAnnApplicativeConnectorBase(base));
    KyrBaseUnknown_var again;
    plain.GetAnnApplicativeConnectorBase(again);
    EXPECT_EQ(base.get(), again.get());
    EXPECT_EQ(1, KyrAnnApplicativeConnectorStandIn::Made());
    EXPECT_EQ(1, KyrAnnApplicativeConnectorStandIn::Open());
    KyrIAnnApplicativeConnector_var connector(base.get());
    ASSERT_TRUE(connector);
    KyrBaseUnknown_var wrapped;
    ASSERT_EQ(S_OK, connector->GetWrappedElement(wrapped));
    EXPECT_EQ(element.get(), wrapped.get());
    EXPECT_EQ(S_OK, connector->EndOfCreation());
    // Ending the creation twice is allowed, and the second call must not lower the count of open
    // connectors below 0.
    EXPECT_EQ(S_OK, connector->EndOfCreation());
    EXPECT_EQ(0, KyrAnnApplicativeConnectorStandIn::Open());
}
