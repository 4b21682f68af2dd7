// The services of proxy connections made by a 2D-layout view: the link read, the targets resolved in a view, a
// target added or removed, the 3D annotation deleted, the link removed; and what a connection that is no proxy
// answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnModelToolbox.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "PLMContextualLinkServices.h"
#include "ProxyScene.h"

namespace {
const char* const kServices = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionServices";
const CheckReport kNull{"ON POINTER ", "NULL handler", kServices};
const CheckReport kFalse{"BOOL IS FALSE", "", kServices};

class GeometryConnectionServices : public ProxyScene {
protected:
    static KyrIAnnGeometryConnectionServices_var Services(KyrBaseUnknown* connection) {
        return KyrIAnnGeometryConnectionServices_var(connection);
    }
};

TEST_F(GeometryConnectionServices, TheLinkOfAProxyIsItsContextualLinkAndADirectConnectionHasNone) {
    auto annotation = Annotation(2);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    ASSERT_TRUE(proxy);
    PLMIContextualLink_var link;
    ASSERT_EQ(S_OK, Services(proxy.get())->GetProxyLink(link));
    ASSERT_TRUE(link);
    EXPECT_EQ(PLMContextualLinks::Calls().back().link.Raw(), link->GetImpl());
    void* pointed = nullptr;
    link->GetPointedObject(IID_KyrBaseUnknown, &pointed);
    KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(pointed));
    EXPECT_EQ(annotation->GetImpl(), held ? held->GetImpl() : nullptr);

    // A direct connection: S_FALSE, the output as it was.
    KyrISpecObject_var direct = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    PLMIContextualLink_var kept = link;
    EXPECT_EQ(S_FALSE, Services(direct.get())->GetProxyLink(kept));
    EXPECT_EQ(link.get(), kept.get());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeometryConnectionServices, ALinkThatCannotBeReadIsUnexpected) {
    // A connection without the attribute, and one whose attribute holds a feature instead of a link.
    KyrISpecObject_var bare = drawing.MakeFeature("AnnGeometryConnection", nullptr, false);
    KyrISpecObject_var foreign = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    KyrISpecAttrAccess_var access(foreign.get());
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("IsAProxyOf"));
    ASSERT_EQ(S_OK, access->SetLink(key.get(), edges[0].get()));
    for (const KyrISpecObject_var& connection : {bare, foreign}) {
        ClearChecks();
        PLMIContextualLink_var link;
        EXPECT_EQ(E_UNEXPECTED, Services(connection.get())->GetProxyLink(link));
        EXPECT_FALSE(link);
        EXPECT_EQ((std::vector<CheckReport>{kNull}), Checks());
    }
}
}  // namespace
