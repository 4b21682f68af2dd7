// A drafting dimension whose constraint is no 2D constraint, asked to drive, is rebuilt on a new driving
// constraint of the view worth the dimension's driving value: a 2D constraint on 2D geometry, a hybrid one on
// geometry and (duplicated) drafting connectors. The old constraint goes only once the new one stands; a
// conversion that makes nothing leaves the constraint, the edition and the subscriptions as they were. Expected
// distances are computed here from the points made.
#include <cmath>

#include "DimConstraintFixture.h"
#include "KyrCstModes.h"
#include "KyrCstAttributes.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwConnector.h"
#include "KyrDrwViewDefinitionStandIns.h"
#include "KyrDrwView.h"
#include "KyrI2DConstraint.h"
#include "KyrI2DHybConstraint.h"
#include "KyrICst.h"
#include "KyrIDrwSubscriber.h"
#include "KyrISketch.h"
#include "KyrDictionary.h"
#include "KyrIDrivingDimServices.h"
#include "KyrRegistration.h"
#include "contracts/TestViewSketch.h"

namespace {
// Driving services that give the driven elements of no constraint.
class ServicesWithoutDrivenElements : public KyrIDrivingDimServices {
public:
    int CanDrive() override { return 1; }
    double GetDrivingValue() override { return 25.0; }
    HRESULT SetDrivingValue(double) override { return S_OK; }
    double GetValueFactor(KyrIAnnDimConstraintGeomHandler_var&) override { return 1.0; }
    HRESULT GetDrivenElements(KyrIAnnDimConstraintGeomHandler_var&, KyrBaseUnknown_var&, KyrBaseUnknown_var&,
                              KyrBaseUnknown_var&) override {
        return E_NOTIMPL;
    }
};

void UseServicesWithoutDrivenElements() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrivingDimServices,
        [] {
            return static_cast<KyrBaseUnknown*>(
                static_cast<KyrIDrivingDimServices*>(new ServicesWithoutDrivenElements));
        },
        &KyrCastTo<KyrIDrivingDimServices, ServicesWithoutDrivenElements>, true);
}

KyrBaseUnknown* U(KyrDMElement2D* element) {
    return static_cast<KyrI2DWFGeometry*>(element);
}

class DrivingConversion : public DimConstraintFixture {
protected:
    void SetUp() override {
        DimConstraintFixture::SetUp();
        TestViewSketch::Attach();
        TestViewSketch::Data().sketch = true;
        KyrIDrwSubscriber_var early(dimension.dimensionEarly.get());
        early->Subscribe();
        subscribed = early->IsSubscribed();
    }
    KyrICst_var AsCst() { return KyrICst_var(dimension.feature.get()); }
    // The constraint the dimension is tied to now.
    KyrBaseUnknown_var Tied() {
        KyrBaseUnknown* holder = nullptr;
        asDimension->GetConstraintOrParameter(holder);
        return KyrAdopt(holder);
    }
    // A measured hybrid constraint (no 2D constraint) on the elements, tied to the dimension.
    KyrSmartPtr<ConstraintDYS> Measured(int type, KyrBaseUnknown* e1, KyrBaseUnknown* e2) {
        auto old = Add(new ConstraintDYS("Distance.1", type));
        old->SetHybrid(true);
        old->SetCstElement(1, e1);
        old->SetCstElement(2, e2);
        Tie(old.get());
        return old;
    }
    KyrDrwView* View() { return dynamic_cast<KyrDrwView*>(KyrSpecObject::FromComponent(drawing.view.get())); }
    void ExpectEditionAndSubscriptionsBack() {
        EXPECT_EQ(0, KyrISketch_var(drawing.view.get())->IsInEditMode());
        EXPECT_EQ((std::vector<std::string>{"BeginEdition", "EndEdition"}), TestViewSketch::Data().calls);
        EXPECT_EQ(subscribed, KyrIDrwSubscriber_var(dimension.dimensionEarly.get())->IsSubscribed());
    }
    int subscribed = 0;

    // A circle of centre (0, 0) and radius 5 driven against a connector, the first extension line anchored at
    // (0, 5); whether the constraint made holds the circle at that anchor (a quarter turn).
    void Circle(bool anchored) {
        auto circle = KyrAdopt(new KyrDrwProfileCircle2D({0, 0}, 5.0));
        asDimension->GetValue()->SetValue(25.0);
        auto connector = KyrAdopt(new KyrDrwConnector(3));
        connector->SetConnectorFeature(true);
        connector->SetHolderView(drawing.view.get());
        Measured(2, U(circle.get()), static_cast<KyrIDrwConnector*>(connector.get()));
        double anchor1[2] = {0.0, 5.0}, anchor2[2] = {20.0, 0.0};
        asDimension->GetExtensionLine()->SetPoints(anchor1, anchor2, nullptr);
        AsCst()->SetCstMode(KyrCstVal_Mode_Constrained);
        auto* made = dynamic_cast<KyrMfCst*>(Tied()->GetImpl());
        ASSERT_TRUE(made);
        EXPECT_EQ(KyrCstVal_Mode_Constrained, made->GetCstMode());
        double parameter = -1.0;
        EXPECT_EQ(anchored, made->ReadRealAttribute(KyrUnicodeString(KyrCstAttr_Crv1Param), parameter));
        if (anchored) {
            EXPECT_NEAR(5.0 * std::atan2(5.0, 0.0), parameter, 1e-12);
        }
        EXPECT_FALSE(made->ReadRealAttribute(KyrUnicodeString(KyrCstAttr_Crv2Param), parameter));
    }
};

TEST_F(DrivingConversion, TwoDGeometryGetsASolvedTwoDConstraint) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
    auto old = Measured(2, U(p.get()), U(q.get()));
    asDimension->GetValue()->SetValue(40.0);
    AsCst()->SetCstMode(KyrCstVal_Mode_Constrained);

    KyrBaseUnknown_var tied = Tied();
    ASSERT_TRUE(tied);
    EXPECT_FALSE(tied->IsEqual(static_cast<KyrSpecObject*>(old.get())));
    EXPECT_TRUE(old->IsRemoved());
    EXPECT_TRUE(KyrI2DConstraint_var(tied.get()));
    KyrICst_var now(tied.get());
    EXPECT_EQ(KyrCstVal_Mode_Constrained, now->GetCstMode());
    EXPECT_EQ(2, now->GetCstType());
    EXPECT_DOUBLE_EQ(40.0, now->GetCstValue(1));
    EXPECT_TRUE(now->GetCstElement(1)->IsEqual(U(p.get())));
    EXPECT_TRUE(now->GetCstElement(2)->IsEqual(U(q.get())));
    // Solved when the switch closed: the points are 40 apart.
    KyrMathPoint2D a, b;
    p->GetCoordinates(a);
    q->GetCoordinates(b);
    EXPECT_NEAR(40.0, a.DistanceTo(b), 1e-6);
    EXPECT_EQ(1, TestViewSketch::Data().solves);
    ExpectEditionAndSubscriptionsBack();
}

TEST_F(DrivingConversion, GeometryAndAConnectorGetAHybridConstraintOnTheConnectorsDuplicate) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0}));
    auto connector = KyrAdopt(new KyrDrwConnector(3));
    connector->SetConnectorFeature(true);
    connector->SetHolderView(drawing.view.get());
    connector->AppendElement(U(p.get()));
    KyrBaseUnknown* asConnector = static_cast<KyrIDrwConnector*>(connector.get());
    auto old = Measured(2, U(p.get()), asConnector);
    asDimension->GetValue()->SetValue(25.0);
    AsCst()->SetCstMode(KyrCstVal_Mode_Constrained);

    KyrBaseUnknown_var tied = Tied();
    ASSERT_TRUE(tied);
    EXPECT_TRUE(old->IsRemoved());
    EXPECT_TRUE(KyrI2DHybConstraint_var(tied.get()));
    EXPECT_FALSE(KyrI2DConstraint_var(tied.get()));
    KyrICst_var now(tied.get());
    EXPECT_EQ(KyrCstVal_Mode_Constrained, now->GetCstMode());
    EXPECT_DOUBLE_EQ(25.0, now->GetCstValue(1));
    EXPECT_TRUE(now->GetCstElement(1)->IsEqual(U(p.get())));
    // The second element is a duplicate of the connector, not the connector itself.
    KyrIDrwConnector_var second(now->GetCstElement(2).get());
    ASSERT_TRUE(second);
    EXPECT_NE(static_cast<KyrBaseUnknown*>(connector.get()), second->GetImpl());
    // The connector it duplicates is gone; the duplicate lives in the view.
    EXPECT_TRUE(connector->IsRemoved());
    const std::vector<KyrIDrwConnector_var> inView = KyrDbiDrwConnectorFact::InView(drawing.view.get());
    ASSERT_EQ(1u, inView.size());
    EXPECT_EQ(second->GetImpl(), inView[0]->GetImpl());

    ExpectEditionAndSubscriptionsBack();
}

TEST_F(DrivingConversion, AHybridConstraintOnAConnectorIsSolvedOnTheGeometryItStandsOn) {
    // A free sketch point and a connector on a point the sketch cannot move, 50 apart.
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), held = KyrAdopt(new KyrDMPoint2D({30, 40}));
    held->SetFixed(true);
    auto connector = KyrAdopt(new KyrDrwConnector(3));
    connector->SetConnectorFeature(true);
    connector->SetHolderView(drawing.view.get());
    connector->AppendElement(U(held.get()));
    Measured(2, U(p.get()), static_cast<KyrIDrwConnector*>(connector.get()));
    asDimension->GetValue()->SetValue(25.0);
    AsCst()->SetCstMode(KyrCstVal_Mode_Constrained);

    KyrBaseUnknown_var tied = Tied();
    ASSERT_TRUE(KyrI2DHybConstraint_var(tied.get()));
    // Solved when the switch closed: the free point is 25 from the held one, which stayed.
    KyrMathPoint2D a, b;
    p->GetCoordinates(a);
    held->GetCoordinates(b);
    EXPECT_NEAR(25.0, a.DistanceTo(b), 1e-6);
    EXPECT_EQ(KyrMathPoint2D(30, 40), b);
    auto* solved = dynamic_cast<KyrMfCst*>(tied->GetImpl());
    ASSERT_NE(nullptr, solved);
    EXPECT_EQ(1, solved->GetDiagnosis());
    EXPECT_EQ(1, TestViewSketch::Data().solves);
    ExpectEditionAndSubscriptionsBack();
}

// Only geometry the driving services gave is anchored.

TEST_F(DrivingConversion, ADrivenCircleIsHeldAtTheAnchorOfItsExtensionLine) {
    Circle(true);
}

// The library's services fail to give driven elements only on a handler that is no feature or a point on what is
// no curve, when nothing converts at all: services that give none are a local double's.
TEST_F(DrivingConversion, ACircleTheServicesGaveNoDrivenElementsForIsNotAnchored) {
    UseServicesWithoutDrivenElements();
    Circle(false);
}

TEST_F(DrivingConversion, AMeasuredHybridConstraintIsReplacedOnDuplicatesOfItsConnectors) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0}));
    auto connector = KyrAdopt(new KyrDrwConnector(3));
    connector->SetConnectorFeature(true);
    connector->SetHolderView(drawing.view.get());
    auto old = Measured(2, U(p.get()), static_cast<KyrIDrwConnector*>(connector.get()));
    old->SetCstMode(KyrCstVal_Mode_Constrained);
    AsCst()->SetCstMode(KyrCstVal_Mode_Measured);
    EXPECT_TRUE(old->IsRemoved());
    KyrICst_var now(Tied().get());
    ASSERT_TRUE(now);
    EXPECT_EQ(KyrCstVal_Mode_Measured, now->GetCstMode());
    EXPECT_TRUE(now->GetCstElement(1)->IsEqual(U(p.get())));
    KyrIDrwConnector_var second(now->GetCstElement(2).get());
    ASSERT_TRUE(second);
    EXPECT_NE(static_cast<KyrBaseUnknown*>(connector.get()), second->GetImpl());
    ExpectEditionAndSubscriptionsBack();
}

TEST_F(DrivingConversion, AConversionThatMakesNothingLeavesAllAsItWas) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
    auto connector = KyrAdopt(new KyrDrwConnector(3));
    connector->SetConnectorFeature(true);
    connector->SetHolderView(drawing.view.get());
    KyrBaseUnknown* asConnector = static_cast<KyrIDrwConnector*>(connector.get());
    for (bool connectorPath : {false, true}) {
        SCOPED_TRACE(connectorPath);
        TestViewSketch::Data().calls.clear();
        View()->SetRefusingConstraints(true);
        auto old = Measured(2, U(p.get()), connectorPath ? asConnector : U(q.get()));
        asDimension->GetValue()->SetValue(40.0);
        AsCst()->SetCstMode(KyrCstVal_Mode_Constrained);
        KyrBaseUnknown_var tied = Tied();
        EXPECT_TRUE(tied && tied->IsEqual(static_cast<KyrSpecObject*>(old.get())));
        EXPECT_FALSE(old->IsRemoved());
        EXPECT_EQ(KyrCstVal_Mode_Measured, old->GetCstMode());
        EXPECT_FALSE(connector->IsRemoved());
        // No duplicate of the connector is left in the view.
        EXPECT_TRUE(KyrDbiDrwConnectorFact::InView(drawing.view.get()).empty());
        ExpectEditionAndSubscriptionsBack();
        View()->SetRefusingConstraints(false);
    }
}
}  // namespace
