// Annotation geometry of the stand-in: distances in 3D, the line and point of a geometry, and the geometry an
// element or a connector is scripted to have.
#include <gtest/gtest.h>

#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrAnnParent.h"
#include "KyrDMGeometry2D.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwConnector.h"
#include "KyrEdge.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIView.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"

namespace {
TEST(Ann3DGeometry, DistancesToEachKind) {
    const KyrMathPoint point(3.0, 4.0, 0.0);
    // Kind 1 is a single point, so the answer is the plain distance from the origin: sqrt(9 + 16)
    // = 5.
    EXPECT_DOUBLE_EQ(5.0, KyrAnn3DGeometry(1, {KyrMathPoint()}).DistanceToPoint(point));
    // The foot of the point, (3, 0, 0), lies between the two ends, so the perpendicular distance 4
    // counts.
    EXPECT_DOUBLE_EQ(4.0, KyrAnn3DGeometry(2, {KyrMathPoint(), KyrMathPoint(10, 0, 0)}).DistanceToPoint(point));
    // Here the foot at x = 3 falls past the end at x = 0. A segment stops at its ends, so the
    // answer is the distance to that end, 5, and not the 4 an endless line would give.
    EXPECT_DOUBLE_EQ(5.0, KyrAnn3DGeometry(2, {KyrMathPoint(-5, 0, 0), KyrMathPoint(0, 0, 0)}).DistanceToPoint(point));
    // Kind 3 reads its two points as centre and rim point. The radius is 2, and the point is 5
    // from the centre, which leaves 3 to the rim.
    EXPECT_DOUBLE_EQ(3.0, KyrAnn3DGeometry(3, {KyrMathPoint(), KyrMathPoint(2, 0, 0)}).DistanceToPoint(point));
    // With too few points for its kind a geometry has no distance. It answers -1, which a caller
    // must check before comparing distances, since -1 is smaller than any real one.
    EXPECT_DOUBLE_EQ(-1.0, KyrAnn3DGeometry(2, {KyrMathPoint()}).DistanceToPoint(point));
    EXPECT_DOUBLE_EQ(-1.0, KyrAnn3DGeometry().DistanceToPoint(point));
}

TEST(AnnGeometry, ALineRunsFromItsFirstEndPointToItsSecond) {
    const KyrAnn2DGeometry line(2, {KyrMathPoint2D(1.0, 1.0), KyrMathPoint2D(4.0, 5.0)});
    ASSERT_TRUE(line.AsLine());
    // The line keeps its length: its ends differ by (3, 4), so the scale is 5 and not 1.
    EXPECT_DOUBLE_EQ(5.0, line.AsLine()->AsLine().GetScale());
    EXPECT_EQ(nullptr, line.AsPoint());
    EXPECT_EQ(nullptr, KyrAnn2DGeometry(2, {KyrMathPoint2D()}).AsLine()) << "a line without its second end";
    const KyrAnn2DGeometry point(1, {KyrMathPoint2D(2.0, 3.0)});
    ASSERT_TRUE(point.AsPoint());
    EXPECT_DOUBLE_EQ(3.0, point.AsPoint()->GetY());

    const KyrAnn3DGeometry edge(2, {KyrMathPoint(), KyrMathPoint(0.0, 0.0, 2.0)});
    ASSERT_TRUE(edge.GetLine());
    // The direction is the difference of the ends, not a unit vector, hence 2 and not 1 along z.
    EXPECT_DOUBLE_EQ(2.0, edge.GetLine()->GetDirection().GetZ());
    EXPECT_EQ(0, edge.IsDegenerateToPoint());
    EXPECT_EQ(1, KyrAnn3DGeometry(2, {KyrMathPoint(), KyrMathPoint()}).IsDegenerateToPoint());
    // The kind decides, not the number of points: two points of a circle make no line.
    EXPECT_EQ(nullptr, KyrAnn3DGeometry(3, {KyrMathPoint(), KyrMathPoint()}).GetLine());
    KyrMathPlane plane;
    // A lone segment lies in endlessly many planes and was given none, so the call fails rather
    // than picking one.
    EXPECT_EQ(E_FAIL, edge.GetSupportPlane(plane));
}

class AnnScriptedGeometry : public VelmoraTest {};

TEST_F(AnnScriptedGeometry, AConnectorWithoutGeometryOfItsOwnHasItsFirstCells) {
    KyrBaseUnknown_var cell = MarkedElement<KyrEdge>(IID_KyrEdge);
    // The point lists can stay empty because the checks below read nothing but the kinds.
    KyrAnnAnnotable::ScriptGeometry(cell.get(), KyrAnn2DGeometry(3, {}), KyrAnn3DGeometry(3, {}));
    auto* made = new KyrDrwConnector(1);
    // The adopted reference keeps the connector alive; the raw pointer made is kept beside it to
    // reach the methods of the concrete class.
    KyrBaseUnknown_var connector = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(made)));
    made->SetConnectorFeature(true);
    made->AppendPointed(cell.get());
    const KyrAnnConfiguration configuration(64240, 0, 1.0, 0);
    KyrAnn2DGeometry geometry2D;
    KyrAnn3DGeometry geometry3D;
    ASSERT_EQ(S_OK, KyrAnnGeomToolBox::Get2DElem(connector.get(), configuration, geometry2D, geometry3D, 0));
    EXPECT_EQ(3, geometry2D.GetGeometryType());

    KyrAnnAnnotable::ScriptGeometry(connector.get(), KyrAnn2DGeometry(2, {}), KyrAnn3DGeometry());
    ASSERT_EQ(S_OK, KyrAnnGeomToolBox::Get2DElem(connector.get(), configuration, geometry2D, geometry3D, 0));
    EXPECT_EQ(2, geometry2D.GetGeometryType()) << "its own geometry first";
    // The two outputs are answered as a pair from one source. The connector's own 3D geometry is
    // empty, and it is not filled up with the cell's circle.
    EXPECT_EQ(0, geometry3D.GetGeometryType());

    KyrBaseUnknown_var bare = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector)));
    EXPECT_EQ(E_FAIL, KyrAnnGeomToolBox::Get2DElem(bare.get(), configuration, geometry2D, geometry3D, 0));
    // geometry2D still held kind 2 from the call before, so a 0 here can come from nothing but the
    // failing call.
    EXPECT_EQ(0, geometry2D.GetGeometryType()) << "the outputs are reset";
    EXPECT_EQ(E_INVALIDARG, KyrAnnGeomToolBox::Get2DElem(nullptr, configuration, geometry2D, geometry3D, 0));
}
// A connector made on a wireframe element of a view, with no geometry scripted, answers as a parent the
// element's own 2D geometry; one pointing at no element or at two answers none.
TEST_F(AnnScriptedGeometry, AConnectorOnOneWireframeElementOfAViewHasThatElementsGeometry) {
    TestDrawing drawing;
    auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<IDMCurve2D*>(new KyrDMLine2D(KyrMathPoint2D(1.0, 2.0), KyrMathPoint2D(7.0, 10.0)))));
    KyrIDrwConnector_var connector;
    ASSERT_EQ(S_OK, KyrDbiDrwConnectorFact::CreateDrwConnector(KyrI2DWFGeometry_var(line.get()).get(),
                                                               KyrIView_var(drawing.view.get()).get(), connector));
    const KyrIAnn2DPresentationContext_var context(drawing.view.get());
    const auto geometryOf = [&](KyrIDrwConnector* of, KyrAnn2DGeometry& geometry) {
        // A new parent is made at each call, so each answer reflects what the connector points at
        // by then, which changes further down.
        KyrAnnParent parent(KyrIAnnAnnotableElt_var(of).get(), context.get(), KyrAnnConfiguration::Default);
        return parent.Get2DGeometry(geometry, 0);
    };
    KyrAnn2DGeometry geometry;
    ASSERT_EQ(S_OK, geometryOf(connector.get(), geometry));
    ASSERT_TRUE(geometry.AsLine());
    ASSERT_EQ(2u, geometry.GetPoints().size());
    // Exact comparison is meant: the end points must arrive with the very coordinates the line was
    // made with.
    EXPECT_EQ(0.0, geometry.GetPoints()[0].DistanceTo(KyrMathPoint2D(1.0, 2.0)));
    EXPECT_EQ(0.0, geometry.GetPoints()[1].DistanceTo(KyrMathPoint2D(7.0, 10.0)));

    auto other = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<IDMCurve2D*>(new KyrDMLine2D(KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(0.0, 5.0)))));
    // CreateDrwConnector has already made the connector point at the first line; this adds a
    // second, after which there is no single element whose geometry could be answered.
    static_cast<KyrDrwConnector*>(connector.get())->AppendPointed(other.get());
    EXPECT_EQ(E_FAIL, geometryOf(connector.get(), geometry)) << "two elements";
    auto* bare = new KyrDrwConnector;
    bare->SetConnectorFeature(true);
    KyrIDrwConnector_var none = KyrAdopt(static_cast<KyrIDrwConnector*>(bare));
    EXPECT_EQ(E_FAIL, geometryOf(none.get(), geometry)) << "no element";
}
}  // namespace
