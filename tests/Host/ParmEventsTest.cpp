// A parameter sends its value changes under its change event; a feature's client follows them through the
// feature's events and stops following them by event, client and data, whatever the parameter.
#include <vector>

#include "KyrIParmEvents.h"
#include "KyrISpecEvents.h"
#include "KyrPnxParm.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

namespace {
using ParmEventsTest = VelmoraTest;

TEST_F(ParmEventsTest, AClientHearsEachChangeOfTheValueUntilItStops) {
    auto parameter = KyrAdopt(new KyrPnxParm("RealParameter", "valAsLength", 1.0));
    auto feature = KyrAdopt(new KyrSpecObject("AnnDimensionalDataSet", "Set"));
    KyrIParmEvents_var events(static_cast<KyrIPnxParm*>(parameter.get()));
    ASSERT_TRUE(events);
    KyrISpecEvents_var followers(static_cast<KyrISpecObject*>(feature.get()));
    std::vector<void*> heard;
    int data = 0;
    auto call = [&](void* clientData) { heard.push_back(clientData); };
    const int id = followers->AddClientCallback(events.get(), events->GetChangeEventName(), "KyrICst", call, &data);
    EXPECT_NE(0, id);
    KyrIParmAsStored_var(events.get())->ValuateStored(2.0);
    parameter->Valuate(2.0);  // the same value is no change
    parameter->Valuate(3.0);
    EXPECT_EQ((std::vector<void*>{&data, &data}), heard);
    // Another client's name or data removes nothing.
    EXPECT_EQ(S_FALSE, followers->RemoveClientCallback(events->GetChangeEventName(), "Other", &data));
    EXPECT_EQ(S_FALSE, followers->RemoveClientCallback(events->GetChangeEventName(), "KyrICst", nullptr));
    EXPECT_EQ(S_OK, followers->RemoveClientCallback(events->GetChangeEventName(), "KyrICst", &data));
    parameter->Valuate(4.0);
    EXPECT_EQ(2u, heard.size());
    EXPECT_EQ(S_FALSE, followers->RemoveClientCallback(nullptr, "KyrICst", &data));
    // Nothing is registered without a publisher, event, client or call.
    EXPECT_EQ(0, followers->AddClientCallback(nullptr, "e", "c", call, nullptr));
    EXPECT_EQ(0, followers->AddClientCallback(events.get(), nullptr, "c", call, nullptr));
    EXPECT_EQ(0, followers->AddClientCallback(events.get(), "e", nullptr, call, nullptr));
    EXPECT_EQ(0, followers->AddClientCallback(events.get(), "e", "c", nullptr, nullptr));
}
}  // namespace
