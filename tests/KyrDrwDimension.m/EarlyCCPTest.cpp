// The update of a pasted dimension early object: what becomes of the object its constraint link names.
#include <functional>
#include <string>

#include "CCPTestDoubles.h"
#include "KyrICutAndPastable.h"
#include "KyrIDescendants.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrInstantiateComponent.h"
#include "KyrInternalCheck.h"
#include "SketchConstraint.h"
#include "KyrSpecClipSource.h"
#include "KyrSpecContainer.h"
#include "KyrSpecContainerCCP.h"
#include "KyrSpecCopyEngine.h"
#include "KyrTrace.h"
#include "PLMContextualLinkServices.h"
#include "PLMVirtualObjectDescriptor.h"
#include "contracts/TestBuildDoubles.h"
#include "contracts/TestDimensionFixture.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimEarlyCCP";
}  // namespace

class EarlyCCPTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        pastable = KyrICutAndPastable_var(dimension.dimensionEarly.get());
        ASSERT_TRUE(pastable != nullptr);
    }
    void TearDown() override {
        pastable = nullptr;
        TestDimensionFixture::TearDown();
    }
    int Update(const KyrFormat* format = KyrFormat::Get("KyrPrtCont")) {
        KyrBaseUnknown_Associations associations;
        KyrListValKyrBaseUnknown_var objects;
        return pastable->Update(associations, format, &objects);
    }
    KyrBaseUnknown_var Linked() {
        Dimension("DimInst");
        return KyrAdopt(dimension.dimensionEarly->GetLink(DimensionInstanceBlock.Constraint().SlotIndex));
    }

    KyrICutAndPastable_var pastable;
    TestDrawing other{"Drawing2"};
};

TEST_F(EarlyCCPTest, AConstraintLeftInAnotherContainerIsUnlinked) {
    KyrISpecObject_var elsewhere = MakeSketchConstraint(other, 0);
    ASSERT_TRUE(elsewhere);
    SetHolder(elsewhere.get());
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(Linked() == nullptr);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(EarlyCCPTest, AConstraintBesideThePasteStaysLinked) {
    KyrISpecObject_var beside = MakeSketchConstraint(drawing, 0);
    ASSERT_TRUE(beside);
    SetHolder(beside.get());
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), beside));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(EarlyCCPTest, InTheCopyBufferOnlyTheHostDefaultRuns) {
    KyrISpecObject_var elsewhere = MakeSketchConstraint(other, 0);
    ASSERT_TRUE(elsewhere);
    SetHolder(elsewhere.get());
    KyrSpecSetClipSource(drawing.container.get(), true, false);
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), elsewhere));
    KyrSpecSetClipSource(drawing.container.get(), false, false);
}

// A geometry connection (no constraint handler) is not unlinked; without a container that pastes it, it stays.
// The doubles stay in the tests of the connection's copy below: they read the data the copy starts from.
TEST_F(EarlyCCPTest, AGeometryConnectionThatCannotBeCopiedStaysBound) {
    KyrISpecObject_var connection = other.MakeFeature("TestGeometryConnection", nullptr, false);
    TestGeometryConnection::Of(connection.get()).handler = false;
    KyrSpecSetPastable(other.container.get(), false);
    SetHolder(connection.get());
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), connection));
    const std::vector<CheckReport> expected{{KYR_CHECK_ON_POINTER, "", kSource}};
    EXPECT_EQ(expected, Checks());
}

TEST_F(EarlyCCPTest, WithoutFormatNothingRuns) {
    KyrISpecObject_var elsewhere = MakeSketchConstraint(other, 0);
    ASSERT_TRUE(elsewhere);
    SetHolder(elsewhere.get());
    EXPECT_EQ(0, Update(nullptr));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), elsewhere));
    const std::vector<CheckReport> expected{{KYR_CHECK_ON_POINTER, "", kSource}};
    EXPECT_EQ(expected, Checks());
}

TEST_F(EarlyCCPTest, TheUpdateIsTracedWhenTheChannelIsOn) {
    KyrISpecObject_var elsewhere = MakeSketchConstraint(other, 0);
    ASSERT_TRUE(elsewhere);
    SetHolder(elsewhere.get());
    KyrTrace::ClearSessionOutput();
    EXPECT_EQ(1, Update());
    EXPECT_EQ("", KyrTrace::SessionOutput());

    SetHolder(elsewhere.get());
    KyrTrace::SetActive("DRW_AnnCCP", 1);
    EXPECT_EQ(1, Update());
    const std::string& output = KyrTrace::SessionOutput();
    EXPECT_NE(std::string::npos, output.find("Format= \"KyrPrtCont\"")) << output;
    EXPECT_NE(std::string::npos, output.find("iIsInClipboard = 0")) << output;
    EXPECT_NE(std::string::npos, output.find("Pasted Dim Early: ")) << output;
    EXPECT_NE(std::string::npos, output.find("is not the same as its associated constraint. Link must be unset."))
        << output;
    KyrTrace::SetActive("DRW_AnnCCP", 0);
}

TEST_F(EarlyCCPTest, ADimensionLinkedToADataSetKeepsItsLink) {
    TestBuildDoubles::Attach();
    KyrISpecObject_var dataSet = other.MakeFeature("TestDataSet", nullptr, false);
    SetHolder(dataSet.get());
    const int before = KyrSpecContainer::FromComponent(other.container)->FeatureCount();
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), dataSet));
    EXPECT_EQ(before, KyrSpecContainer::FromComponent(other.container)->FeatureCount());
    EXPECT_TRUE(Checks().empty());
}

namespace {
// The drawing update of a dimension, which its binding to a connection depends on.
class PastedDimensionListener : public KyrIDrwUpdateListener {};
}  // namespace

// A dimension bound to a geometry connection whose container pastes: the connection is copied beside it.
class GeometryConnectionPasteTest : public EarlyCCPTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EarlyCCPTest::SetUp());
        ccp::Attach<KyrIDrwUpdateListener, PastedDimensionListener>("DrwDimension");
    }
    // A connection (no constraint handler) of the other drawing, in its view unless told otherwise, with the
    // attribute of a proxy's link (holding none) and two connected geometries.
    KyrISpecObject_var MakeConnection(bool inView = true, bool proxyAttribute = true) {
        KyrISpecObject_var connection = other.MakeFeature("TestGeometryConnection", "Connection", inView);
        TestConnectionData& data = TestGeometryConnection::Of(connection.get());
        data.handler = false;
        data.geometries = {KyrBaseUnknown_var(other.MakeFeature("2DLine", "G1", false).get()),
                           KyrBaseUnknown_var(other.MakeFeature("2DLine", "G2", false).get())};
        if (proxyAttribute) TestGeometryConnection::SetProxyLink(connection.get(), nullptr, nullptr);
        return connection;
    }
    // The copy of the connection that the paste made, or null.
    static KyrBaseUnknown_var CopyOf(KyrBaseUnknown* connection, TestDrawing& where) {
        KyrListValKyrBaseUnknown_var members;
        KyrSpecContainer::FromComponent(where.container)->ListMembersOfType("TestGeometryConnection", members);
        for (const KyrBaseUnknown_var& member : members)
            if (KyrOmxAreCOMEqual(KyrSpecCopyEngine::SourceOf(member), connection)) return member;
        return nullptr;
    }
    static bool IsChildOfView(KyrBaseUnknown* feature, TestDrawing& where) {
        KyrListValKyrBaseUnknown_var children;
        KyrIDescendants_var(where.view.get())->GetDirectChildren(children);
        for (const KyrBaseUnknown_var& child : children)
            if (KyrOmxAreCOMEqual(child, feature)) return true;
        return false;
    }
    static KyrBaseUnknown_var ProxyLinkOf(KyrBaseUnknown* connection) {
        KyrISpecAttrAccess_var access(connection);
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("IsAProxyOf"));
        return key ? KyrAdopt(access->GetLink(key)) : nullptr;
    }
};

TEST_F(GeometryConnectionPasteTest, TheDimensionIsBoundToACopyAggregatedBesideTheConnection) {
    KyrISpecObject_var connection = MakeConnection();
    SetHolder(connection.get());
    EXPECT_EQ(1, Update());
    KyrBaseUnknown_var copy = CopyOf(connection, other);
    ASSERT_TRUE(copy != nullptr);
    EXPECT_FALSE(KyrOmxAreCOMEqual(copy, connection));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), copy));
    // Under the connection's father, in the connection's container, connecting what the connection connects.
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(KyrISpecObject_var(copy.get())->GetFather()), other.view));
    EXPECT_TRUE(IsChildOfView(copy, other));
    EXPECT_EQ(TestGeometryConnection::Of(connection).geometries.size(), TestGeometryConnection::Of(copy).geometries.size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(TestGeometryConnection::Of(copy).geometries[1], TestGeometryConnection::Of(connection).geometries[1]));
    // A direct connection makes no link.
    EXPECT_TRUE(PLMContextualLinks::Calls().empty());
    EXPECT_EQ(nullptr, ProxyLinkOf(copy).get());
    EXPECT_EQ(std::vector<CheckReport>(), Checks());
}

TEST_F(GeometryConnectionPasteTest, AProxysCopyIsLinkedAnewToWhatTheProxyStandsFor) {
    TestDrawing product{"Product"};
    KyrISpecObject_var proxied = product.Instanciate("AnnGeometryConnection", "Proxied", false);
    auto pointed = KyrAdopt(new PLMVirtualObjectDescriptor(proxied));
    auto context = KyrAdopt(new PLMVirtualObjectDescriptor);
    KyrISpecObject_var connection = MakeConnection();
    PLMIContextualLink_var link = TestGeometryConnection::SetProxyLink(connection, pointed, context);
    ASSERT_TRUE(link != nullptr);
    SetHolder(connection.get());

    EXPECT_EQ(1, Update());
    KyrBaseUnknown_var copy = CopyOf(connection, other);
    ASSERT_TRUE(copy != nullptr);
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), copy));
    EXPECT_TRUE(IsChildOfView(copy, other));
    // The copy keeps a link of its own, made once through the link services, to the same descriptors.
    const auto& calls = PLMContextualLinks::Calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("CreateContextualLink", calls[0].operation);
    EXPECT_TRUE(KyrOmxAreCOMEqual(calls[0].consumer.Raw(), copy));
    EXPECT_EQ("IsAProxyOf", calls[0].role);
    EXPECT_EQ(0, calls[0].consumerFlag);
    EXPECT_EQ(1, calls[0].value);
    EXPECT_TRUE(calls[0].nullOptions);
    EXPECT_TRUE(KyrOmxAreCOMEqual(calls[0].pointed.Raw(), pointed.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(calls[0].context.Raw(), context.get()));
    KyrBaseUnknown_var copyLink = ProxyLinkOf(copy);
    ASSERT_TRUE(copyLink != nullptr);
    EXPECT_TRUE(KyrOmxAreCOMEqual(copyLink, calls[0].link.Raw()));
    EXPECT_FALSE(KyrOmxAreCOMEqual(copyLink, link));
    // The connection keeps its own link, and the copy stands for what it stands for.
    EXPECT_TRUE(KyrOmxAreCOMEqual(ProxyLinkOf(connection), link));
    KyrBaseUnknown_var resolved;
    EXPECT_EQ(S_OK, KyrIAnnGeometryConnection_var(copy.get())->GetResolvedConnection(resolved));
    EXPECT_TRUE(KyrOmxAreCOMEqual(resolved, proxied));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeometryConnectionPasteTest, WithoutThePartFormatTheDimensionStaysOnItsConnection) {
    KyrISpecObject_var connection = MakeConnection();
    SetHolder(connection.get());
    KyrSpecSetPasteFormats(other.container.get(), {"KyrTlvDrwCont", "KyrWqsDrwCont", "KyrDrwTlvCont"});
    const int before = KyrSpecContainer::FromComponent(other.container)->FeatureCount();
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), connection));
    EXPECT_EQ(before, KyrSpecContainer::FromComponent(other.container)->FeatureCount());
    const std::vector<CheckReport> expected{{KYR_CHECK_BOOL_IS_FALSE, "", kSource}};
    EXPECT_EQ(expected, Checks());
}

// A failure once the copy was pasted leaves the dimension on its connection and the copy where it got to.
TEST_F(GeometryConnectionPasteTest, AFailureAfterThePasteLeavesTheDimensionOnItsConnection) {
    struct Case {
        const char* name;
        bool inView, proxyAttribute;
        std::function<void()> prepare;
        bool aggregated;  // the copy stands under the connection's father
    };
    const Case cases[] = {
        {"the connection has no father to aggregate the copy", false, true, [] {}, false},
        {"the copy has no attribute for a link", true, false, [] {}, true},
        {"the link services cannot be made", true, true,
         [] { KyrSetComponentFactory("PLMContextualLinkServices", {}); }, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ClearChecks();
        TestDrawing product{"Product"};
        KyrISpecObject_var proxied = product.Instanciate("AnnGeometryConnection", "Proxied", false);
        auto pointed = KyrAdopt(new PLMVirtualObjectDescriptor(proxied));
        auto context = KyrAdopt(new PLMVirtualObjectDescriptor);
        KyrISpecObject_var connection = MakeConnection(row.inView, row.proxyAttribute);
        if (row.proxyAttribute) TestGeometryConnection::SetProxyLink(connection, pointed, context);
        SetHolder(connection.get());
        row.prepare();

        EXPECT_EQ(1, Update());
        EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), connection));
        KyrBaseUnknown_var copy = CopyOf(connection, other);
        ASSERT_TRUE(copy != nullptr);
        EXPECT_EQ(row.aggregated, IsChildOfView(copy, other));
        const std::vector<CheckReport> expected{{KYR_CHECK_ON_POINTER, "", kSource}};
        EXPECT_EQ(expected, Checks());
        EXPECT_TRUE(PLMContextualLinks::Calls().empty());
        KyrSetComponentFactory("PLMContextualLinkServices", &PLMContextualLinks::NewServices);
    }
}

// Without the drawing update the dimension cannot be bound to the copy: reported, and it stays on its connection.
TEST_F(EarlyCCPTest, ADimensionThatCannotBeBoundToTheCopyStaysOnItsConnection) {
    KyrISpecObject_var connection = other.MakeFeature("TestGeometryConnection", "Connection", true);
    TestGeometryConnection::Of(connection.get()).handler = false;
    TestGeometryConnection::SetProxyLink(connection.get(), nullptr, nullptr);
    SetHolder(connection.get());
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), connection));
    const std::vector<CheckReport> expected{
        {KYR_CHECK_ON_POINTER, "", "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimLocalServices"},
        {KYR_CHECK_BOOL_IS_FALSE, "", kSource}};
    EXPECT_EQ(expected, Checks());
}
