// The stand-in's inverse-link search: the contextual links that point at a target, found by target, kept only while
// their consumer keeps them, filtered by role and link type; and the link services' answers set by a test.
#include <gtest/gtest.h>

#include <vector>

#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrOmbLinkApplicativeServices.h"
#include "KyrPLMStructure.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "PLMContextualLinkServices.h"
#include "PLMIContextualLinkServices.h"
#include "VelmoraTest.h"

namespace {
// The fixture holds one target object, one root reference and the link services, and each test
// makes consumers whose links all point at that target. Consumer creates a link through the
// services, and Found counts what the session search returns for a role and a link type. The tests
// compare these counts before and after links are removed, or after the services are told to
// answer something other than success.
class InverseLinkSearch : public VelmoraTest {
protected:
    InverseLinkSearch() {
        // The new object is adopted first, as the services interface is then taken from it.
        made = KyrAdopt(PLMContextualLinks::NewServices());
        services = PLMIContextualLinkServices_var(made.get());
        target = KyrAdopt(new KyrSpecObject("Edge", "Target"));
        root = KyrPLMStructure::NewReference("P");
    }
    // A consumer keeping a link to the target under the role.
    KyrSmartPtr<KyrSpecObject> Consumer(const char* role) {
        auto consumer = KyrAdopt(new KyrSpecObject("AnnGeometryConnection", "Consumer"));
        KyrAdopt(consumer->AddAttribute(role, KyrSpecKindLink));
        // The descriptors stay in the vector for the whole test. As the last member declared it is
        // destroyed first, before the root and the target they were made from.
        descriptors.push_back(KyrPLMStructure::NewDescriptor({}, static_cast<KyrISpecObject*>(target.get()),
                                                             root.get()));
        EXPECT_EQ(S_OK, services->CreateContextualLink(PLMContextualLinkConsumer(consumer.get(), KyrString(role), 0),
                                                       descriptors.back().get(), nullptr, 1, nullptr, nullptr,
                                                       nullptr));
        return consumer;
    }
    // A null name lets every role through and a link type of 0 every type. The search must succeed
    // even when it finds nothing, so a count of 0 is never a hidden failure.
    int Found(const char* name, int linkType) {
        KyrListValKyrBaseUnknown_var pointing;
        EXPECT_EQ(S_OK, KyrOmbLinkApplicativeServices::FindPointingObjectsInSessionV2(
                            KyrILinkableObject_var(static_cast<KyrISpecObject*>(target.get())).get(),
                            KyrOmbFilterOnInverseLink(name, linkType, 1), pointing));
        return pointing.Size();
    }

    KyrBaseUnknown_var made;
    PLMIContextualLinkServices_var services;
    KyrSmartPtr<KyrSpecObject> target;
    KyrBaseUnknown_var root;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> descriptors;
};

TEST_F(InverseLinkSearch, FindsTheLinksTheirConsumersStillKeep) {
    auto first = Consumer("IsAProxyOf");
    // This variable is not read again, but it holds the consumer whose link is part of the counts
    // below.
    auto second = Consumer("Other");
    EXPECT_EQ(2, Found(nullptr, 0));
    EXPECT_EQ(1, Found("IsAProxyOf", 0));
    // The same two links that type 0 lets through are both turned away by type 3.
    EXPECT_EQ(0, Found(nullptr, 3));
    // A link removed no longer points.
    EXPECT_EQ(S_OK, services->RemoveContextualLink(PLMContextualLinkConsumer(first.get(), KyrString("IsAProxyOf"), 0), 1));
    // Of the two links only the one under "Other" is left.
    EXPECT_EQ(1, Found(nullptr, 0));
    KyrListValKyrBaseUnknown_var pointing;
    // A null target is an error, not a search that succeeds with an empty list.
    EXPECT_EQ(E_INVALIDARG, KyrOmbLinkApplicativeServices::FindPointingObjectsInSessionV2(
                                nullptr, KyrOmbFilterOnInverseLink(nullptr, 0, 1), pointing));
}

TEST_F(InverseLinkSearch, TheServicesAnswerWhatTheTestSetForAsManyCalls) {
    // The answer is set for one call. The first creation gives S_FALSE and makes no link, so the
    // count stays 0; the second, with the same arguments, gives S_OK and the count becomes 1.
    PLMContextualLinks::SetCreateAnswer(S_FALSE, 1);
    auto consumer = KyrAdopt(new KyrSpecObject("AnnGeometryConnection", "Consumer"));
    KyrAdopt(consumer->AddAttribute("IsAProxyOf", KyrSpecKindLink));
    auto descriptor = KyrPLMStructure::NewDescriptor({}, static_cast<KyrISpecObject*>(target.get()),
                                                     root.get());
    const PLMContextualLinkConsumer role(consumer.get(), KyrString("IsAProxyOf"), 0);
    EXPECT_EQ(S_FALSE, services->CreateContextualLink(role, descriptor.get(), nullptr, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, Found(nullptr, 0));
    EXPECT_EQ(S_OK, services->CreateContextualLink(role, descriptor.get(), nullptr, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, Found(nullptr, 0));
    // No number of calls is given here, and both removals fail. A failed removal must leave the
    // link in place, so it is still found afterwards.
    PLMContextualLinks::SetRemoveAnswer(E_FAIL);
    EXPECT_EQ(E_FAIL, services->RemoveContextualLink(role, 1));
    EXPECT_EQ(E_FAIL, services->RemoveContextualLink(role, 1));
    EXPECT_EQ(1, Found(nullptr, 0));
}
}  // namespace
