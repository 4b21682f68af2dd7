// A connector without owner put under its view.
#include <gtest/gtest.h>

#include "KyrDictionary.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrRegistration.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Compared as a whole string with the origin of each report, so reports from other sources do not
// match.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices";

// NewConnector makes a connector feature that has no owner, the service is called on it with the
// drawing's view, and Aggregated counts what the view's feature list then holds. Comparing that
// count before and after shows whether a connector was added once, twice or not at all.
class ConnectorAggregation : public VelmoraTest {
protected:
    void SetUp() override {
        KyrDictionary::AttachFake(
            "TestConnectorFeature", IID_KyrIDrwConnector,
            [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))); },
            &KyrCastTo<KyrIDrwConnector, KyrDrwConnector>);
    }
    KyrIDrwConnector_var NewConnector() {
        // The feature is made outside the view, which leaves its owner to the service.
        return KyrIDrwConnector_var(drawing.MakeFeature("TestConnectorFeature", nullptr, false).get());
    }
    int Aggregated() const {
        KyrISpecAttrAccess_var access(drawing.view.get());
        // GetAttrKey hands over a reference, which KyrAdopt takes so that the key is released.
        KyrISpecAttrKey_var list = KyrAdopt(access->GetAttrKey("_FtrList"));
        return access->GetListSize(list.get());
    }
    KyrIAnn2DPresentationContext* View() const { return KyrIAnn2DPresentationContext_var(drawing.view.get()).get(); }

    TestDrawing drawing;
};

TEST_F(ConnectorAggregation, AConnectorWithoutOwnerGoesUnderTheViewOnce) {
    KyrIDrwConnector_var connector = NewConnector();
    ASSERT_TRUE(connector);
    EXPECT_EQ(S_OK, KyrDrwDimServices::AdjustConnectorAggregation(View(), connector.get()));
    EXPECT_EQ(1, Aggregated());
    KyrISpecObject_var father = KyrAdopt(KyrISpecObject_var(connector.get())->GetFather());
    // The list count alone would not show the link back, so the father is checked as well.
    EXPECT_TRUE(KyrOmxAreCOMEqual(father, drawing.view));
    // Owned now: nothing changes.
    EXPECT_EQ(S_OK, KyrDrwDimServices::AdjustConnectorAggregation(View(), connector.get()));
    // A second entry in the list would make this 2.
    EXPECT_EQ(1, Aggregated());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ConnectorAggregation, MissingArgumentsOrAConnectorThatIsNoFeatureAreReported) {
    KyrIDrwConnector_var connector = NewConnector();
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimServices::AdjustConnectorAggregation(nullptr, connector.get()));
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimServices::AdjustConnectorAggregation(View(), nullptr));
    // A bare connector, not made through the dictionary: it answers the connector interface but
    // belongs to no feature, so the service finds no spec object behind it.
    KyrBaseUnknown_var loose =
        KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))));
    EXPECT_EQ(E_UNEXPECTED,
              KyrDrwDimServices::AdjustConnectorAggregation(View(), KyrIDrwConnector_var(loose.get()).get()));
    const CheckReport pointer{"ON POINTER ", "", kSource};
    const CheckReport handler{"ON POINTER ", KYR_CHECK_NULL_HANDLER, kSource};
    // In call order: the two null arguments report a plain pointer, and the connector without a
    // feature reports a null handler.
    EXPECT_EQ(std::vector<CheckReport>({pointer, pointer, handler}), Checks());
    // None of the three refused calls reached the view's list.
    EXPECT_EQ(0, Aggregated());
}
}  // namespace
