// The host's furtive lines and circles as 2D curves, and the connectors made on a curve of a view, which live in
// the view until removed.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrDbiDrwConnectorFact.h"
#include "KyrDftFurtiveCircle.h"
#include "KyrDftFurtiveLine.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIConnector.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// The drawing is constructed after the VelmoraTest part of the fixture and destroyed before it,
// and each test gets a new one.
class FurtiveGeometry : public VelmoraTest {
protected:
    TestDrawing drawing;
};

TEST_F(FurtiveGeometry, ALineIsASegmentWithItsStartAndUnitDirectionAsLineData) {
    KyrDftFurtiveLine_var line = KyrAdopt(new KyrDftFurtiveLine({1, 2}, {4, 6}));
    EXPECT_TRUE(line->IsAKindOf("KyrDftFurtiveLine"));
    EXPECT_TRUE(line->IsAKindOf("KyrDftFurtiveGeometry"));
    KyrMathPoint2D origin, point, start, end;
    KyrMathVector2D direction;
    ASSERT_EQ(S_OK, line->GetLineData(origin, direction));
    EXPECT_EQ(KyrMathPoint2D(1, 2), origin);
    // From (1, 2) to (4, 6) is (3, 4), of length 5, so the unit direction is (3/5, 4/5).
    EXPECT_NEAR(0.6, direction.GetX(), 1e-15);
    EXPECT_NEAR(0.8, direction.GetY(), 1e-15);
    IDMCurve2D_var curve(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(line.get())));
    ASSERT_TRUE(curve);
    double first = -1, last = -1;
    // The parameter is the arc length from the start, so it runs from 0 to 5. At 2.5 the point is
    // (1 + 2.5 * 0.6, 2 + 2.5 * 0.8) = (2.5, 4).
    curve->GetParamExtremities(first, last);
    EXPECT_EQ(0.0, first);
    EXPECT_DOUBLE_EQ(5.0, last);
    ASSERT_EQ(S_OK, curve->EvalPoint(2.5, point));
    EXPECT_NEAR(2.5, point.GetX(), 1e-15);
    EXPECT_NEAR(4.0, point.GetY(), 1e-15);
    EXPECT_TRUE(IDMLine2D_var(curve.get()));

    // A segment whose ends coincide has no line data and no direction.
    line->SetPoints({3, 3}, {3, 3});
    EXPECT_EQ(E_FAIL, line->GetLineData(origin, direction));
    // The origin still has the value of the first, successful call: a failing GetLineData leaves
    // it untouched.
    EXPECT_EQ(KyrMathPoint2D(1, 2), origin);
    // curve was obtained before SetPoints and still shows the new ends, so it is a view of the
    // same line and not a copy of its points.
    curve->GetEndPoints(start, end);
    EXPECT_EQ(KyrMathPoint2D(3, 3), start);
    KyrMathDirection2D unit;
    EXPECT_EQ(E_FAIL, IDMLine2D_var(curve.get())->GetDirection(unit));
}

TEST_F(FurtiveGeometry, ACircleRunsCounterClockwiseFromItsStartAngle) {
    // The arguments are centre, radius, start angle and end angle in radians. The arc starts at
    // (1, 1 + 2) = (1, 3) and ends at (1 - 2, 1) = (-1, 1).
    KyrDftFurtiveCircle_var arc = KyrDftFurtiveCircle::Create({1, 1}, 2.0, kPi / 2, kPi);
    IDMCurve2D_var curve(arc.get());
    ASSERT_TRUE(curve);
    double first = -1, last = -1;
    // The parameter starts at 0 whatever the start angle is and ends at radius times sweep: 2 *
    // (pi - pi/2) = pi.
    curve->GetParamExtremities(first, last);
    EXPECT_EQ(0.0, first);
    EXPECT_DOUBLE_EQ(kPi, last);  // a quarter of a circle of radius 2
    KyrMathPoint2D start, end;
    curve->GetEndPoints(start, end);
    EXPECT_NEAR(1.0, start.GetX(), 1e-12);
    EXPECT_NEAR(3.0, start.GetY(), 1e-12);
    EXPECT_NEAR(-1.0, end.GetX(), 1e-12);
    EXPECT_NEAR(1.0, end.GetY(), 1e-12);
    // An arc ending before it starts goes round through 0; both angles 0 are the whole circle.
    KyrDftFurtiveCircle_var across = KyrDftFurtiveCircle::Create({0, 0}, 1.0, 3 * kPi / 2, kPi / 2);
    IDMCurve2D_var(across.get())->GetParamExtremities(first, last);
    // The sweep is pi/2 - 3pi/2 + 2pi = pi, which at radius 1 is also the length.
    EXPECT_DOUBLE_EQ(kPi, last);
    KyrDftFurtiveCircle_var whole = KyrDftFurtiveCircle::Create({0, 0}, 1.0, 0, 0);
    IDMCurve2D_var(whole.get())->GetParamExtremities(first, last);
    EXPECT_DOUBLE_EQ(2 * kPi, last);
    EXPECT_TRUE(whole->IsAKindOf("KyrDftFurtiveGeometry"));
}

TEST_F(FurtiveGeometry, AConnectorOnACurveOfAViewLivesThereUntilRemoved) {
    KyrDftFurtiveLine_var line = KyrAdopt(new KyrDftFurtiveLine({0, 0}, {1, 0}));
    KyrIDrwConnector_var connector;
    ASSERT_EQ(S_OK, KyrDbiDrwConnectorFact::CreateDrwConnector(KyrISpecObject_var(drawing.view.get()).get(),
                                                               static_cast<IDMCurve2D*>(line.get()), connector));
    // The cast is unchecked and relies on the factory making a KyrDrwConnector. made is a plain
    // pointer beside connector, which goes on holding the object.
    auto* made = static_cast<KyrDrwConnector*>(connector.get());
    EXPECT_TRUE(made->IsOnFurtiveGeom());
    // The factory records what it makes, and road differs with the way it was made: 5 for this
    // curve given with a view, 3 for the wireframe element in the next test.
    EXPECT_EQ(5, KyrDbiDrwConnectorFact::Created().back().road);
    ASSERT_EQ(1u, KyrDbiDrwConnectorFact::InView(drawing.view.get()).size());
    KyrIAnnEltInContext_var inContext(connector.get());
    ASSERT_TRUE(inContext);
    LifeCycleObject_var life(connector.get());
    ASSERT_TRUE(life);
    life->remove(0);
    // Removing the connector marks it and takes it out of the view's list, but the object can
    // still be asked through made.
    EXPECT_TRUE(made->IsRemoved());
    EXPECT_TRUE(KyrDbiDrwConnectorFact::InView(drawing.view.get()).empty());

    // No view or no curve: nothing is made.
    EXPECT_EQ(E_INVALIDARG, KyrDbiDrwConnectorFact::CreateDrwConnector(nullptr, static_cast<IDMCurve2D*>(line.get()),
                                                                       connector));
    // connector still held the removed connector before this call, so a refused call must empty it
    // and not leave the old value.
    EXPECT_FALSE(connector);
    EXPECT_EQ(E_INVALIDARG,
              KyrDbiDrwConnectorFact::CreateDrwConnector(KyrISpecObject_var(drawing.view.get()).get(), nullptr, connector));
    // One record remains: remove shortens the list of the view but not Created, and the two
    // refused calls added nothing.
    EXPECT_EQ(1u, KyrDbiDrwConnectorFact::Created().size());
}

// A connector made on a wireframe element of a view is a feature and a connector feature pointing at that
// element; it is in no container and the view does not keep it.
TEST_F(FurtiveGeometry, AConnectorOnAWireframeElementOfAViewIsAConnectorFeature) {
    auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {10, 0}))));
    KyrI2DWFGeometry_var wireframe(line.get());
    ASSERT_TRUE(wireframe);
    KyrIView_var view(drawing.view.get());
    ASSERT_TRUE(view);
    KyrIDrwConnector_var connector;
    // This overload takes the geometry first and the view second, the reverse of the one for a
    // curve on a view.
    ASSERT_EQ(S_OK, KyrDbiDrwConnectorFact::CreateDrwConnector(wireframe.get(), view.get(), connector));
    EXPECT_EQ(3, KyrDbiDrwConnectorFact::Created().back().road);
    KyrISpecObject_var feature(connector.get());
    ASSERT_TRUE(feature);
    EXPECT_EQ(nullptr, KyrAdopt(feature->GetFeatContainer()).get());
    KyrIConnector_var pointing(connector.get());
    ASSERT_TRUE(pointing);
    KyrListValKyrBaseUnknown_var pointed;
    ASSERT_EQ(S_OK, pointing->GetPointedElements("KyrGeometry", pointed, 0));
    ASSERT_EQ(1, pointed.Size());
    // The list counts from 1, while the vector from GetElements below counts from 0. GetImpl is
    // compared because two interface pointers to one object need not be equal.
    EXPECT_EQ(line->GetImpl(), pointed[1]->GetImpl());
    KyrOmxBaseVector elements;
    ASSERT_EQ(S_OK, connector->GetElements(elements));
    ASSERT_EQ(1, elements.Size());
    EXPECT_EQ(line->GetImpl(), elements[0]->GetImpl());
    EXPECT_TRUE(KyrDbiDrwConnectorFact::InView(drawing.view.get()).empty());
    // Without a view nothing is made.
    EXPECT_EQ(E_INVALIDARG, KyrDbiDrwConnectorFact::CreateDrwConnector(wireframe.get(), nullptr, connector));
    EXPECT_FALSE(connector);
}

TEST_F(FurtiveGeometry, TheFactoryRefusesAfterTheCountGiven) {
    KyrDftFurtiveLine_var line = KyrAdopt(new KyrDftFurtiveLine({0, 0}, {1, 0}));
    KyrISpecObject_var view(drawing.view.get());
    // The next two calls succeed and the third is refused. The setting belongs to the factory and
    // not to the view or the line, so it stays in force until -1 lifts it.
    KyrDbiDrwConnectorFact::RefuseAfter(2);
    KyrIDrwConnector_var connector;
    EXPECT_EQ(S_OK, KyrDbiDrwConnectorFact::CreateDrwConnector(view.get(), line.get(), connector));
    EXPECT_EQ(S_OK, KyrDbiDrwConnectorFact::CreateDrwConnector(view.get(), line.get(), connector));
    EXPECT_EQ(E_FAIL, KyrDbiDrwConnectorFact::CreateDrwConnector(view.get(), line.get(), connector));
    KyrDbiDrwConnectorFact::RefuseAfter(-1);
    EXPECT_EQ(S_OK, KyrDbiDrwConnectorFact::CreateDrwConnector(view.get(), line.get(), connector));
}
}  // namespace
