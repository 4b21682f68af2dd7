// The notifications a subscriber tells apart by meta class, and the external inputs of a feature.
#include <gtest/gtest.h>

#include <vector>

#include "KyrDelete.h"
#include "KyrIDrwSubscriber.h"
#include "KyrModify.h"
#include "KyrParmNotification.h"
#include "KyrSpecExternalInputs.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

namespace {
class SubscriberNotificationsTest : public VelmoraTest {};

TEST_F(SubscriberNotificationsTest, NotificationsAreToldApartByTheirMetaClass) {
    struct Case {
        KyrBaseUnknown_var notification;
        const char* kind;
    };
    const Case cases[] = {
        {KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrModify(IID_KyrIDrwSubscriber))), "KyrModify"},
        {KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDelete)), "KyrDelete"},
        {KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDeleteNotification)), "KyrDeleteNotification"},
        {KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrParmNotification(nullptr))), "KyrParmNotification"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(c.notification->IsAKindOf("KyrNotification"));
        for (const Case& other : cases)
            EXPECT_EQ(&other == &c, c.notification->IsA(other.kind) != 0) << other.kind;
    }
    KyrModify modification(IID_KyrIDrwSubscriber);
    EXPECT_TRUE(modification.GetInterfaceIID() == IID_KyrIDrwSubscriber);
}

TEST_F(SubscriberNotificationsTest, ExternalInputsAreKeptOnceInOrderAndRemoved) {
    auto feature = KyrAdopt(new KyrSpecObject("DrwDimension", "Dimension.1"));
    auto first = KyrAdopt(new KyrSpecObject("Point2D", "Point.1")), second = KyrAdopt(new KyrSpecObject("Line2D", "Line.1"));
    KyrBaseUnknown* dimension = static_cast<KyrISpecObject*>(feature.get());
    KyrBaseUnknown* one = static_cast<KyrISpecObject*>(first.get());
    KyrBaseUnknown* two = static_cast<KyrISpecObject*>(second.get());

    EXPECT_EQ(S_OK, KyrSpecAddINExternal(dimension, one));
    EXPECT_EQ(S_OK, KyrSpecAddINExternal(dimension, two));
    EXPECT_EQ(S_FALSE, KyrSpecAddINExternal(dimension, one));
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{one->GetImpl(), two->GetImpl()}), KyrSpecListINExternal(dimension));

    EXPECT_EQ(S_OK, KyrSpecRemoveINExternal(dimension, one));
    EXPECT_EQ(S_FALSE, KyrSpecRemoveINExternal(dimension, one));
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{two->GetImpl()}), KyrSpecListINExternal(dimension));
}

TEST_F(SubscriberNotificationsTest, NullFeaturesAndInputsAreRefused) {
    auto feature = KyrAdopt(new KyrSpecObject("DrwDimension", "Dimension.1"));
    KyrBaseUnknown* dimension = static_cast<KyrISpecObject*>(feature.get());
    EXPECT_EQ(E_INVALIDARG, KyrSpecAddINExternal(nullptr, dimension));
    EXPECT_EQ(E_INVALIDARG, KyrSpecAddINExternal(dimension, nullptr));
    EXPECT_EQ(E_INVALIDARG, KyrSpecRemoveINExternal(nullptr, dimension));
    EXPECT_EQ(E_INVALIDARG, KyrSpecRemoveINExternal(dimension, nullptr));
    EXPECT_TRUE(KyrSpecListINExternal(dimension).empty());
    EXPECT_TRUE(KyrSpecListINExternal(nullptr).empty());
}
}  // namespace
