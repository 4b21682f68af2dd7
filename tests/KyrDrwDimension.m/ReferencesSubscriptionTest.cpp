// The subscriptions a built dimension keeps to its references: the feature's own always (but in a reduced
// update), its early object's and its connectors' only for references outside its container.
#include <map>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrIAnnGeometryConnection.h"
#include "DimSubscriptionJournal.h"
#include "KyrAnnElementInContext.h"
#include "KyrAnnServices.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwDimSubscription.h"
#include "KyrHostSession.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "SketchConstraint.h"
#include "TestLimitingElements.h"
#include "contracts/TestDimensionFixture.h"
#include "contracts/TestModelEvents.h"

namespace {
constexpr const char* kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl";

// A connector whose subscription is journaled under its name.
class SubscribedConnector : public ccp::DrwConnector, public KyrIDrwSubscriber {
public:
    SubscribedConnector(std::string name, bool subscribed) : _name(std::move(name)), _subscribed(subscribed) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrwSubscriber) return static_cast<KyrIDrwSubscriber*>(this);
        return ccp::DrwConnector::QueryOwnInterface(iid);
    }
    HRESULT Subscribe() override {
        _subscribed = true;
        DimSubscriptionViewPlane::Journal().push_back(_name + " Subscribe");
        return S_OK;
    }
    HRESULT Unsubscribe() override {
        _subscribed = false;
        DimSubscriptionViewPlane::Journal().push_back(_name + " Unsubscribe");
        return S_OK;
    }
    int IsSubscribed() override { return _subscribed ? 1 : 0; }

private:
    std::string _name;
    bool _subscribed;
};

// A subscriber that is no connector: a connector's renewal passes it by.
class LooseSubscriber : public KyrIDrwSubscriber {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIDrwSubscriber ? static_cast<KyrIDrwSubscriber*>(this) : nullptr;
    }
    HRESULT Subscribe() override {
        DimSubscriptionViewPlane::Journal().push_back("loose Subscribe");
        return S_OK;
    }
    HRESULT Unsubscribe() override { return S_OK; }
};

class ReferencesSubscriptionTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        DimSubscriptionViewPlane::Attach();
        ASSERT_EQ(S_OK, TestLimitingElements::Attach());
        TestDimensionFixture::SetUp();
        // The dimension's own constraint rests on 2D geometry and publishes model events: once its early
        // object's subscriber is subscribed, it watches them.
        // It is the view's 2D sketch constraint, its geometry connection too.
        ASSERT_EQ(S_OK, TestModelEvents::Attach("ConstraintDRW"));
        constraint = MakeSketchConstraint(
            drawing, 0,
            {KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {0, 5}))))});
        ASSERT_TRUE(constraint);
        SetHolder(constraint.get());
        DimSubscriptionViewPlane::Journal().clear();
    }

    // A geometry connection of another drawing (a 2D sketch constraint of its view); with a parent marked as a
    // technological-link connector when external is set.
    KyrISpecObject_var ForeignConnection(bool external) {
        std::vector<KyrBaseUnknown_var> parents;
        if (external) {
            KyrBaseUnknown_var parent = KyrAdopt(static_cast<KyrBaseUnknown*>(new ccp::Geometry));
            KyrAnnServices::SetTechnoLinkCntr(parent.get(), 1);
            parents = {KyrAdopt(static_cast<KyrBaseUnknown*>(new ccp::Geometry)), parent};
        }
        KyrISpecObject_var connection = MakeSketchConstraint(other, 0, parents);
        EXPECT_TRUE(connection);
        return connection;
    }

    // A geometry connection of the other drawing ("AnnGeometryConnection": no constraint, no dimension
    // representation) whose components are that many referenced datums, the one at markedPosition (from 1; 0 for
    // none) marked as a technological-link connector.
    KyrISpecObject_var PlainConnection(int components, int markedPosition) {
        KyrISpecObject_var connection = other.Instanciate("AnnGeometryConnection", nullptr, false);
        EXPECT_TRUE(connection);
        if (!connection) return nullptr;
        KyrISpecAttrAccess_var access(connection.get());
        for (int position = 1; position <= components; ++position) {
            KyrISpecObject_var datum = other.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
            EXPECT_EQ(S_OK, access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents(),
                                                  datum.get(), 0));
            if (position == markedPosition) KyrAnnServices::SetTechnoLinkCntr(datum.get(), 1);
        }
        return connection;
    }

    void Subscribe(KyrBaseUnknown* reference, int mode) {
        KyrDrwDimSubscription::SubscribeToReferences(dimension.feature.get(), reference, mode);
    }
    bool FeatureSubscribed() { return KyrIDrwSubscriber_var(dimension.feature.get())->IsSubscribed() != 0; }
    bool EarlySubscribed() { return KyrIDrwSubscriber_var(dimension.dimensionEarly.get())->IsSubscribed() != 0; }
    // The connectors' subscriptions and the attaches of the dimension's view-plane observer, in order.
    std::vector<std::string> Journal() { return DimSubscriptionViewPlane::Journal(); }

    TestDrawing other{"Drawing2"};
    KyrISpecObject_var constraint;
};

TEST_F(ReferencesSubscriptionTest, AReducedUpdateChangesNoSubscription) {
    KyrISpecObject_var connection = ForeignConnection(true);
    Subscribe(connection.get(), 22);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(FeatureSubscribed());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ReferencesSubscriptionTest, LocalReferencesSubscribeOnlyTheFeature) {
    KyrBaseUnknown_var parent = KyrAdopt(static_cast<KyrBaseUnknown*>(new ccp::Geometry));
    KyrAnnServices::SetTechnoLinkCntr(parent.get(), 1);
    KyrISpecObject_var local = MakeSketchConstraint(drawing, 0, {parent});
    ASSERT_TRUE(local);
    Subscribe(local.get(), 10);
    EXPECT_EQ((std::vector<std::string>{"plane attach"}), Journal());
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_FALSE(EarlySubscribed());
}

TEST_F(ReferencesSubscriptionTest, AnExternalParentSubscribesTheEarlyObject) {
    KyrISpecObject_var connection = ForeignConnection(true);
    Subscribe(connection.get(), 10);
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_TRUE(EarlySubscribed());
    EXPECT_EQ((std::vector<std::string>{"plane attach"}), Journal());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ReferencesSubscriptionTest, ForeignReferencesWithoutExternalParentSubscribeOnlyTheFeature) {
    KyrISpecObject_var connection = ForeignConnection(false);
    ASSERT_TRUE(
        SetSketchConstraintElements(connection.get(), {KyrAdopt(static_cast<KyrBaseUnknown*>(new ccp::Geometry))}));
    Subscribe(connection.get(), 10);
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_FALSE(EarlySubscribed());
}

TEST_F(ReferencesSubscriptionTest, APartialDimensionOnA2DPointSubscribesTheEarlyObject) {
    SetDimType(2);  // a partial length
    KyrISpecObject_var representation = ForeignConnection(false);
    KyrListValKyrBaseUnknown_var limits;
    limits.Append(KyrBaseUnknown_var(drawing.MakeFeature(TestLimitingElements::kPoint, nullptr, false).get()));
    ASSERT_EQ(S_OK, model->SetLimitingElements(limits, 1));
    DimSubscriptionViewPlane::Journal().clear();
    Subscribe(representation.get(), 5);
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_TRUE(EarlySubscribed());
}

TEST_F(ReferencesSubscriptionTest, SubscribedObjectsAreNotSubscribedAgain) {
    KyrIDrwSubscriber_var(dimension.feature.get())->Subscribe();
    ASSERT_NE(0, TestModelEvents::SubscribeEarly(dimension.dimensionEarly.get()));
    const int watching = KyrIDrwSubscriber_var(dimension.dimensionEarly.get())->IsSubscribed();
    DimSubscriptionViewPlane::Journal().clear();
    KyrISpecObject_var connection = ForeignConnection(true);
    Subscribe(connection.get(), 10);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(watching, KyrIDrwSubscriber_var(dimension.dimensionEarly.get())->IsSubscribed());
}

TEST_F(ReferencesSubscriptionTest, APasteGivesEveryConnectorOneFreshSubscription) {
    // The parents of the dimension's constraint, which its association on geometry lists.
    ASSERT_TRUE(SetSketchConstraintElements(
        constraint.get(),
        {KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new SubscribedConnector("first", true)))),
         KyrAdopt(static_cast<KyrBaseUnknown*>(new LooseSubscriber)),
         KyrAdopt(
             static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new SubscribedConnector("second", false))))}));
    KyrISpecObject_var connection = ForeignConnection(true);
    for (int mode : {10, 17}) {
        DimSubscriptionViewPlane::Journal().clear();
        Subscribe(connection.get(), mode);
        const std::vector<std::string> expected =
            mode == 17 ? std::vector<std::string>{"first Unsubscribe", "first Subscribe", "second Subscribe"}
                       : std::vector<std::string>{"plane attach"};
        EXPECT_EQ(expected, Journal()) << mode;
    }
}

TEST_F(ReferencesSubscriptionTest, AMissingPresentationContextStopsAfterTheFeature) {
    KyrAnnElementInContext::SetAnswered(dimension.feature.get(), false);
    // The reference must be a connection that is no dimension representation, which every 2D constraint is.
    KyrISpecObject_var connection = PlainConnection(2, 2);
    ASSERT_TRUE(connection);
    Subscribe(connection.get(), 10);
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_FALSE(EarlySubscribed());
    // The feature's subscription finds no view to observe; the references' subscription stops after it.
    const std::vector<CheckReport> expected{
        {KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimension"},
        {KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}};
    EXPECT_EQ(expected, Checks());
}

TEST_F(ReferencesSubscriptionTest, AnObjectThatIsNoDimensionIsAFailedCheck) {
    KyrISpecObject_var connection = ForeignConnection(true);
    KyrDrwDimSubscription::SubscribeToReferences(connection.get(), connection.get(), 10);
    KyrDrwDimSubscription::SubscribeToReferences(nullptr, connection.get(), 10);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(2u, Checks().size());
}

// The parents are read through the constraint-geometry handler (a 2D sketch constraint's elements), else through
// the connection's targets (the components of an "AnnGeometryConnection"); the first three only.
TEST_F(ReferencesSubscriptionTest, ExternalParentsAreTheFirstThree) {
    struct Case {
        int markedPosition;  // 0: none marked
        bool handler;        // a sketch constraint (three elements), else a connection of four components
        int expected;
    };
    for (const Case& c :
         std::vector<Case>{{1, true, 1}, {3, true, 1}, {0, true, 0}, {2, false, 1}, {3, false, 1}, {4, false, 0},
                           {0, false, 0}}) {
        KyrISpecObject_var connection;
        if (c.handler) {
            std::vector<KyrBaseUnknown_var> parents;
            for (int position = 1; position <= 3; ++position) {
                parents.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(new ccp::Geometry)));
                if (position == c.markedPosition) KyrAnnServices::SetTechnoLinkCntr(parents.back().get(), 1);
            }
            connection = MakeSketchConstraint(other, 0, parents);
            ASSERT_TRUE(KyrIAnnDimConstraintGeomHandler_var(connection.get()));
        } else {
            connection = PlainConnection(4, c.markedPosition);
            ASSERT_FALSE(KyrIAnnDimConstraintGeomHandler_var(connection.get()));
        }
        ASSERT_TRUE(connection);
        EXPECT_EQ(c.expected, KyrDrwDimSubscription::HasExternalParent(KyrIAnnGeometryConnection_var(connection.get())))
            << c.markedPosition << " " << c.handler;
    }
    EXPECT_EQ(0, KyrDrwDimSubscription::HasExternalParent(nullptr));
}

// A 2D curve among the first three parents is external too.
TEST_F(ReferencesSubscriptionTest, A2DCurveParentIsExternal) {
    KyrISpecObject_var connection = MakeSketchConstraint(
        other, 0,
        {KyrAdopt(static_cast<KyrBaseUnknown*>(new ccp::Geometry)),
         KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {0, 5}))))});
    ASSERT_TRUE(connection);
    EXPECT_EQ(1, KyrDrwDimSubscription::HasExternalParent(KyrIAnnGeometryConnection_var(connection.get())));
}
}  // namespace
