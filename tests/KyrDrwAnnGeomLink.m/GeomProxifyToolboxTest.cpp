// Proxies of connections into other documents are not made yet: the creation answers E_NOTIMPL with no
// connection.
#include <gtest/gtest.h>

#include "KyrAnnGeomProxifyToolbox.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

namespace {
class GeomProxifyToolbox : public VelmoraTest {};

TEST_F(GeomProxifyToolbox, NoProxyIsMadeYet) {
    auto owner = KyrAdopt(new KyrSpecObject("ViewTlv", "Layout view"));
    KyrIAnnGeometryConnection_var connection;
    EXPECT_EQ(E_NOTIMPL, KyrAnnGeomProxifyToolbox::CreateProxy(nullptr, nullptr, owner.get(), connection));
    EXPECT_FALSE(connection);
}
}  // namespace
