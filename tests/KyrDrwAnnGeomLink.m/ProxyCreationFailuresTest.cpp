// What a proxy's creation makes when the host fails it on the way: a datum not instantiated, instantiated as none
// or not appended leaves its element out of a proxy still made; a connection not instantiated, or one that answers
// no attribute access or no update listener, fails the creation and leaves nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "KyrAnnModelToolbox.h"
#include "KyrDictionary.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrOsmExternalServices.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecRefusedWrites.h"
#include "PLMContextualLinkServices.h"
#include "ProxyScene.h"

namespace {
const char* const kToolbox = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnGeomProxifyToolbox";
const CheckReport kNull{"ON POINTER ", "NULL handler", kToolbox};
const CheckReport kFalse{"BOOL IS FALSE", "", kToolbox};

class ProxyCreationFailures : public ProxyScene {
protected:
    int PartFeatures() { return PartContainer()->FeatureCount(); }
    static size_t Deletions() { return KyrAnnModelToolbox::DispatchedFor("DeleteSpec").size(); }
    static size_t LinkCreations() {
        size_t count = 0;
        for (const auto& call : PLMContextualLinks::Calls()) count += call.operation == "CreateContextualLink";
        return count;
    }
    static std::vector<KyrBaseUnknown*> Components(const KyrIAnnGeometryConnection_var& connection) {
        std::vector<KyrBaseUnknown*> impls;
        KyrListValKyrBaseUnknown_var list;
        connection->GetGeometries(list);
        for (int i = 1; i <= list.Size(); ++i) impls.push_back(list[i]->GetImpl());
        return impls;
    }
};

// The first datum cannot be made: the proxy stands for the other two elements, each datum depended on, and holds
// no feature of the failed one. (The host tells the link in step, so no synchronisation makes up the datum.)
TEST_F(ProxyCreationFailures, ADatumNotMadeLeavesItsElementOut) {
    struct Case {
        const char* what;
        HRESULT answer;
        std::vector<CheckReport> reports;
    };
    const std::vector<Case> cases = {
        {"its instantiation fails", E_FAIL, {kFalse}},
        {"its instantiation yields none", S_OK, {kNull}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrOsmExternalServices::SetSynchronizeStatus(0, 1);
        auto annotation = Annotation(3);
        ClearChecks();
        const int features = PartFeatures();
        const size_t dependencies = KyrDrwUpdateToolbox::Dependencies().size();
        KyrOsmSUHandler::SetInstanciateAnswer("AnnReferencedGeometryDatum", c.answer, 1);
        HRESULT status = E_FAIL;
        KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get(), &status);
        ASSERT_EQ(S_OK, status);
        ASSERT_TRUE(proxy);
        const std::vector<KyrBaseUnknown*> datums = Components(proxy);
        ASSERT_EQ(2u, datums.size());
        EXPECT_EQ(features + 3, PartFeatures());
        EXPECT_EQ(proxy->GetImpl(), RootChildren().back());
        const auto& made = KyrDrwUpdateToolbox::Dependencies();
        ASSERT_EQ(dependencies + 2, made.size());
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_STREQ("AnnReferencedGeometryDatum", datums[k]->GetLateType());
            EXPECT_EQ(proxy->GetImpl(), made[dependencies + k].first);
            EXPECT_EQ(datums[k], made[dependencies + k].second);
        }
        EXPECT_EQ(c.reports, Checks());
    }
}

// The connection refuses the first append: that datum is deleted again, the others are appended and depended on.
TEST_F(ProxyCreationFailures, ADatumThatCannotBeAppendedIsDeletedAndItsElementLeftOut) {
    KyrOsmExternalServices::SetSynchronizeStatus(0, 1);
    auto annotation = Annotation(3);
    ClearChecks();
    const int features = PartFeatures();
    const size_t deletions = Deletions();
    const size_t dependencies = KyrDrwUpdateToolbox::Dependencies().size();
    KyrSpecRefuseWritesOfType("AnnGeometryConnection", "AnnGeometryConnectionComponents", 1);
    HRESULT status = E_FAIL;
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get(), &status);
    ASSERT_EQ(S_OK, status);
    ASSERT_TRUE(proxy);
    const std::vector<KyrBaseUnknown*> datums = Components(proxy);
    EXPECT_EQ(2u, datums.size());
    EXPECT_EQ(deletions + 1, Deletions());
    EXPECT_EQ(features + 3, PartFeatures());
    const auto& made = KyrDrwUpdateToolbox::Dependencies();
    ASSERT_EQ(dependencies + 2, made.size());
    for (size_t k = 0; k < datums.size(); ++k) EXPECT_EQ(datums[k], made[dependencies + k].second);
    EXPECT_EQ((std::vector<CheckReport>{kFalse}), Checks());
}

// A connection that cannot be made, or is made without what the proxy needs of it: E_UNEXPECTED, no proxy, no
// link asked for, no dependency, and no feature left in the drawing's container (a connection made is removed:
// one without attribute access, which could not cut a link, without its life cycle's cut).
TEST_F(ProxyCreationFailures, AConnectionThatCannotServeMakesNothing) {
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::function<void()> restore;
        size_t deleted;  // deletions through the annotation toolbox
        std::vector<CheckReport> reports;
    };
    // The hidden listener comes last: the session keeps it.
    const std::vector<Case> cases = {
        {"its instantiation fails", [] { KyrOsmSUHandler::SetInstanciateAnswer("AnnGeometryConnection", E_FAIL, 1); },
         [] {}, 0, {kFalse}},
        {"its instantiation yields none",
         [] { KyrOsmSUHandler::SetInstanciateAnswer("AnnGeometryConnection", S_OK, 1); }, [] {}, 0, {kNull}},
        {"it answers no attribute access", [] { KyrSpecWithholdAttrAccess("AnnGeometryConnection"); },
         [] { KyrSpecWithholdAttrAccess("AnnGeometryConnection", false); }, 0, {kNull}},
        {"it answers no update listener",
         [] {
             KyrDictionary::AttachFake(
                 "AnnGeometryConnection", IID_KyrIDrwUpdateListener, [] { return nullptr; },
                 [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
         },
         [] {}, 1, {kNull}},
    };
    auto annotation = Annotation(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        const int features = PartFeatures();
        const size_t deletions = Deletions();
        const size_t links = LinkCreations();
        const size_t dependencies = KyrDrwUpdateToolbox::Dependencies().size();
        c.fail();
        HRESULT status = S_OK;
        KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get(), &status);
        c.restore();
        EXPECT_EQ(E_UNEXPECTED, status);
        EXPECT_FALSE(proxy);
        EXPECT_EQ(features, PartFeatures());
        EXPECT_EQ(deletions + c.deleted, Deletions());
        EXPECT_EQ(links, LinkCreations());
        EXPECT_EQ(dependencies, KyrDrwUpdateToolbox::Dependencies().size());
        EXPECT_TRUE(RootChildren().empty());
        EXPECT_EQ(c.reports, Checks());
    }
}
}  // namespace
