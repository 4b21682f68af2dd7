// The update of a pasted dimension early object: what becomes of the object its constraint link names.
#include <functional>
#include <string>

#include "CCPTestDoubles.h"
#include "KyrAnnGeomProxifyToolbox.h"
#include "KyrAnnHvzToolbox.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIPLMNavReference.h"
#include "KyrICutAndPastable.h"
#include "KyrIDescendants.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrInstantiateComponent.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPLMStructure.h"
#include "SketchConstraint.h"
#include "KyrSpecClipSource.h"
#include "KyrSpecContainer.h"
#include "KyrSpecContainerCCP.h"
#include "KyrSpecCopyEngine.h"
#include "KyrSpecDocument.h"
#include "KyrTrace.h"
#include "PLMContextualLinkServices.h"
#include "contracts/TestBuildDoubles.h"
#include "contracts/TestDimensionFixture.h"

namespace {
// The tests compare whole reports, so these paths must match, character for character, the source
// names that the paste code and the connection services put into their reports.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimEarlyCCP";
const char* const kServices = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionServices";
}  // namespace

// Each test puts an object into the dimension's constraint link with SetHolder, runs Update, then
// reads the link back with Linked and compares the reports. The dimension lives in the base
// fixture's drawing. An object made in the drawing named other therefore stands for one that the
// paste left behind in another container.
class EarlyCCPTest : public TestDimensionFixture {
protected:
    // A fatal assertion leaves only the function it stands in. Without the wrapper, a failed base
    // SetUp would return here and the next lines would query a dimension that was never built.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        // The handle is null when the early object does not offer the interface, so the assertion
        // ends the test before Update calls through it.
        pastable = KyrICutAndPastable_var(dimension.dimensionEarly.get());
        ASSERT_TRUE(pastable != nullptr);
    }
    // The handle goes first, so that this test no longer refers to the early object while the base
    // tears down.
    void TearDown() override {
        pastable = nullptr;
        TestDimensionFixture::TearDown();
    }
    // Runs the paste update on the early object with empty associations and an empty object list.
    // Both are dropped afterwards: the tests judge an update by its result, the link and the
    // reports. The default format is looked up anew at each call, and nullptr stands for a caller
    // that names no format.
    int Update(const KyrFormat* format = KyrFormat::Get("KyrPrtCont")) {
        KyrBaseUnknown_Associations associations;
        KyrListValKyrBaseUnknown_var objects;
        return pastable->Update(associations, format, &objects);
    }
    // Reads the constraint link as it is stored now. The DimInst block has to be selected first,
    // because links are read from the selected block and an update may have left another one
    // selected.
    KyrBaseUnknown_var Linked() {
        Dimension("DimInst");
        // The slot number comes from the block's own description rather than from a literal, so
        // the test follows its layout. KyrAdopt takes over the reference that GetLink hands out.
        return KyrAdopt(dimension.dimensionEarly->GetLink(DimensionInstanceBlock.Constraint().SlotIndex));
    }

    KyrICutAndPastable_var pastable;
    // A second drawing with a container of its own. The test framework builds a new fixture for
    // each test, so nothing made in it carries over to the next one.
    TestDrawing other{"Drawing2"};
};

// The constraint is in the other drawing's container and the dimension in the first, so the update
// empties the link. This is a normal outcome of a paste and leaves no report.
TEST_F(EarlyCCPTest, AConstraintLeftInAnotherContainerIsUnlinked) {
    KyrISpecObject_var elsewhere = MakeSketchConstraint(other, 0);
    ASSERT_TRUE(elsewhere);
    SetHolder(elsewhere.get());
    // A result of 1 says that the update ran, not what became of the link. In these tests only the
    // missing format gives 0.
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(Linked() == nullptr);
    EXPECT_TRUE(Checks().empty());
}

// Differs from the test before only in the drawing that holds the constraint, which shows that the
// container decides whether the link is kept.
TEST_F(EarlyCCPTest, AConstraintBesideThePasteStaysLinked) {
    KyrISpecObject_var beside = MakeSketchConstraint(drawing, 0);
    ASSERT_TRUE(beside);
    SetHolder(beside.get());
    EXPECT_EQ(1, Update());
    // One object can be reached through different interface pointers, so identity is compared with
    // KyrOmxAreCOMEqual instead of comparing the pointers.
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), beside));
    EXPECT_TRUE(Checks().empty());
}

// Uses the same foreign constraint that is unlinked in the first test. The link survives here only
// because of the clip source flag set before the update.
TEST_F(EarlyCCPTest, InTheCopyBufferOnlyTheHostDefaultRuns) {
    KyrISpecObject_var elsewhere = MakeSketchConstraint(other, 0);
    ASSERT_TRUE(elsewhere);
    SetHolder(elsewhere.get());
    // The flag is set on the container of the dimension being pasted, not on the one that holds
    // the constraint.
    KyrSpecSetClipSource(drawing.container.get(), true, false);
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), elsewhere));
    // The flag is taken back at the end. The checks in between are EXPECTs, which do not leave the
    // test when they fail, so this line is still reached.
    KyrSpecSetClipSource(drawing.container.get(), false, false);
}

// A geometry connection (no constraint handler) is not unlinked; without a container that pastes it, it stays.
TEST_F(EarlyCCPTest, AGeometryConnectionThatCannotBeCopiedStaysBound) {
    KyrISpecObject_var connection = other.Instanciate("AnnGeometryConnection", nullptr, false);
    ASSERT_TRUE(connection);
    // A precondition of the case: with a constraint handler the object would count as a
    // constraint, and the test would exercise the unlinking instead of the copy.
    ASSERT_FALSE(KyrIAnnDimConstraintGeomHandler_var(connection.get()));
    // Set on the other drawing's container because a connection is copied within its own
    // container, not into that of the dimension.
    KyrSpecSetPastable(other.container.get(), false);
    SetHolder(connection.get());
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), connection));
    const std::vector<CheckReport> expected{{KYR_CHECK_ON_POINTER, "", kSource}};
    EXPECT_EQ(expected, Checks());
}

// A missing format ends the update before the link is handled: the result is 0, the null pointer
// is reported once, and the foreign constraint that a normal update would unlink is still there.
TEST_F(EarlyCCPTest, WithoutFormatNothingRuns) {
    KyrISpecObject_var elsewhere = MakeSketchConstraint(other, 0);
    ASSERT_TRUE(elsewhere);
    SetHolder(elsewhere.get());
    EXPECT_EQ(0, Update(nullptr));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), elsewhere));
    const std::vector<CheckReport> expected{{KYR_CHECK_ON_POINTER, "", kSource}};
    EXPECT_EQ(expected, Checks());
}

// Runs the same unlinking twice, first with the trace channel off and then with it on, so that the
// text can only come from the channel.
TEST_F(EarlyCCPTest, TheUpdateIsTracedWhenTheChannelIsOn) {
    KyrISpecObject_var elsewhere = MakeSketchConstraint(other, 0);
    ASSERT_TRUE(elsewhere);
    SetHolder(elsewhere.get());
    // Emptied first, because the comparison with an empty text below would also fail on anything
    // traced earlier in the session.
    KyrTrace::ClearSessionOutput();
    EXPECT_EQ(1, Update());
    EXPECT_EQ("", KyrTrace::SessionOutput());

    // The first update has emptied the link. Unless the constraint is set again, the second run
    // has nothing to unlink and the last message looked for below would not appear.
    SetHolder(elsewhere.get());
    KyrTrace::SetActive("DRW_AnnCCP", 1);
    EXPECT_EQ(1, Update());
    const std::string& output = KyrTrace::SessionOutput();
    // Only fragments are looked for, so that text around them may vary. On a failure the whole
    // output is printed.
    EXPECT_NE(std::string::npos, output.find("Format= \"KyrPrtCont\"")) << output;
    EXPECT_NE(std::string::npos, output.find("iIsInClipboard = 0")) << output;
    EXPECT_NE(std::string::npos, output.find("Pasted Dim Early: ")) << output;
    EXPECT_NE(std::string::npos, output.find("is not the same as its associated constraint. Link must be unset."))
        << output;
    // The channel is switched through static functions and does not belong to the fixture, so the
    // test turns it off again itself.
    KyrTrace::SetActive("DRW_AnnCCP", 0);
}

// A data set is neither unlinked like a foreign constraint nor copied like a geometry connection:
// the link must still name the same object afterwards.
TEST_F(EarlyCCPTest, ADimensionLinkedToADataSetKeepsItsLink) {
    TestBuildDoubles::Attach();
    KyrISpecObject_var dataSet = other.MakeFeature("TestDataSet", nullptr, false);
    SetHolder(dataSet.get());
    // A copy would be made in the linked object's container, so an equal feature count before and
    // after shows that none was made.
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
    // The listener is attached after the base has been set up. Without it a pasted copy cannot be
    // bound to the dimension, which is what the last test of this file relies on by using the base
    // fixture directly.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EarlyCCPTest::SetUp());
        ccp::Attach<KyrIDrwUpdateListener, PastedDimensionListener>("DrwDimension");
    }
    // A geometry connection ("AnnGeometryConnection": no constraint handler) of the other drawing, in its view
    // unless told otherwise, whose link attribute holds none, with two referenced datums as components. Without
    // the link attribute, a connection made without its startup's attributes (so without components either).
    KyrISpecObject_var MakeConnection(bool inView = true, bool proxyAttribute = true) {
        if (!proxyAttribute) return other.MakeFeature("AnnGeometryConnection", "Connection", inView);
        KyrISpecObject_var connection = other.Instanciate("AnnGeometryConnection", "Connection", inView);
        EXPECT_TRUE(connection);
        // A fatal assertion cannot be used in a function that returns a value, so a failed
        // creation is noted above and null is returned. The callers assert on the result.
        if (!connection) return nullptr;
        KyrISpecAttrAccess_var access(connection.get());
        // Both datums are set at position 0 and both are kept, as the first paste test counts two
        // components: here 0 adds to the list and does not replace an entry.
        for (const char* name : {"G1", "G2"}) {
            KyrISpecObject_var datum = other.Instanciate("AnnReferencedGeometryDatum", name, false);
            EXPECT_EQ(S_OK, access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents(),
                                                  datum.get(), 0));
        }
        return connection;
    }
    // A proxy, made in the other drawing by the library's proxy toolbox, of a 3D annotation of a product P linked
    // to a part's edge through the instance A.1; the annotation it stands for into proxied.
    KyrISpecObject_var MakeProxy(KyrBaseUnknown_var& proxied) {
        // The product structure is kept in members, since the proxy's link goes on referring to it
        // after this function has returned.
        product = KyrPLMStructure::NewReference("P");
        part = KyrPLMStructure::NewReference("A");
        instance = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        partDocument = KyrSpecDocument::New("PartA", "KyrPart");
        KyrSpecContainer* partContainer = partDocument->CreateContainer("KyrPrtCont", "Part");
        auto edge = KyrAdopt(new KyrSpecObject("Edge", "E1"));
        partContainer->AddFeature(edge.get());
        KyrPLMStructure::AddRepresentation(part.get(), partDocument.get());
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        // The descriptor names the path first and then the object: the edge E1, reached within P
        // through the single instance A.1.
        targets.Append(Keep(KyrPLMStructure::NewDescriptor({instance.get()}, edge.get())));
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, linkObject);
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
        KyrIAnnAssAnnotation_var annotation;
        KyrIAnnAssFactory_var(set.get())->CreateDimension(annotation);
        // Returning null leaves the failure to the caller's assertion, ahead of the call through
        // the annotation below.
        if (!annotation) return nullptr;
        annotation->AddGeometry(Keep(KyrPLMStructure::NewDescriptor({instance.get()}, edge.get())));
        proxied = KyrBaseUnknown_var(annotation.get());
        KyrIAnnGeometryConnection_var proxy;
        // Both descriptors have an empty path, because the annotation and the view are reached
        // from the product directly and not through an instance.
        EXPECT_EQ(S_OK, KyrAnnGeomProxifyToolbox::CreateProxy(
                            Keep(KyrPLMStructure::NewDescriptor({}, annotation.get(), product.get())),
                            Keep(KyrPLMStructure::NewDescriptor({}, other.view.get(), product.get())),
                            other.view.get(), proxy));
        return KyrISpecObject_var(proxy.get());
    }
    // Lets a new descriptor be passed straight to a call that takes a raw pointer. The stored
    // handle keeps it alive for as long as the fixture. A growing vector moves only handles and
    // not the descriptors, so pointers returned earlier stay valid.
    PLMIOmbVirtualObjectDescriptor* Keep(PLMIOmbVirtualObjectDescriptor_var descriptor) {
        descriptors.push_back(descriptor);
        return descriptor.get();
    }
    // The copy of the connection that the paste made in the connection's container, or null.
    static KyrBaseUnknown_var CopyOf(const KyrISpecObject_var& connection) {
        // Goes through the connections of the source's own container and takes the first whose
        // recorded source is the given connection. The original is in that list too and is passed
        // over, as it is not its own source. A copy made in any other container would not be
        // found.
        KyrBaseUnknown_var container = KyrAdopt(connection->GetFeatContainer());
        KyrListValKyrBaseUnknown_var members;
        KyrSpecContainer::FromComponent(container.get())->ListMembersOfType("AnnGeometryConnection", members);
        for (const KyrBaseUnknown_var& member : members)
            if (KyrOmxAreCOMEqual(KyrSpecCopyEngine::SourceOf(member), connection)) return member;
        return nullptr;
    }
    // Whether the copy is a child of the connection's father.
    static bool BesideTheConnection(KyrBaseUnknown* copy, const KyrISpecObject_var& connection) {
        // Asks the father for its children instead of asking the copy for its father, so that the
        // aggregation is checked from the parent's side.
        KyrISpecObject_var father = KyrAdopt(connection->GetFather());
        KyrIDescendants_var descendants(father.get());
        // A connection without a father ends here with false, which is the answer the unplaced
        // case below expects.
        if (!descendants) return false;
        KyrListValKyrBaseUnknown_var children;
        descendants->GetDirectChildren(children);
        for (const KyrBaseUnknown_var& child : children)
            if (KyrOmxAreCOMEqual(child, copy)) return true;
        return false;
    }
    // Gives null both when the connection has no such attribute and when the attribute holds no
    // link, so a null alone does not tell the two apart.
    static KyrBaseUnknown_var ProxyLinkOf(KyrBaseUnknown* connection) {
        KyrISpecAttrAccess_var access(connection);
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("IsAProxyOf"));
        return key ? KyrAdopt(access->GetLink(key)) : nullptr;
    }
    // The link services' calls made since the first given.
    static std::vector<PLMContextualLinkCall> CallsSince(size_t first) {
        const auto& calls = PLMContextualLinks::Calls();
        // Copies the tail of the record, so later calls do not change the result. The start must
        // be a count taken earlier from the same record: with three calls recorded and a start of
        // 2, only the third is returned.
        return std::vector<PLMContextualLinkCall>(calls.begin() + static_cast<std::ptrdiff_t>(first), calls.end());
    }

    KyrBaseUnknown_var product, part, instance, linkObject;
    KyrSmartPtr<KyrSpecDocument> partDocument;
    KyrIAnnAnnotationSet_var set;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> descriptors;
};

TEST_F(GeometryConnectionPasteTest, TheDimensionIsBoundToACopyAggregatedBesideTheConnection) {
    KyrISpecObject_var connection = MakeConnection();
    ASSERT_TRUE(connection);
    SetHolder(connection.get());
    EXPECT_EQ(1, Update());
    KyrBaseUnknown_var copy = CopyOf(connection);
    ASSERT_TRUE(copy != nullptr);
    // CopyOf goes by the recorded source, so a separate check is needed that the dimension did not
    // simply stay on the original.
    EXPECT_FALSE(KyrOmxAreCOMEqual(copy, connection));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), copy));
    // Under the connection's father, in the connection's container, with copies of the connection's components.
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(KyrISpecObject_var(copy.get())->GetFather()), other.view));
    EXPECT_TRUE(BesideTheConnection(copy, connection));
    KyrListValKyrBaseUnknown_var components, copied;
    ASSERT_EQ(S_OK, KyrIAnnGeometryConnection_var(connection.get())->GetGeometries(components));
    ASSERT_EQ(S_OK, KyrIAnnGeometryConnection_var(copy.get())->GetGeometries(copied));
    // The count is asserted before the loop indexes both lists with one position: two components,
    // G1 and G2, and as many copies.
    ASSERT_EQ(2, components.Size());
    ASSERT_EQ(components.Size(), copied.Size());
    // These lists count from 1. Pairing by position also checks the order: the first copy must
    // come from G1 and the second from G2, each being a new object.
    for (int i = 1; i <= copied.Size(); ++i) {
        EXPECT_FALSE(KyrOmxAreCOMEqual(copied[i], components[i])) << i;
        EXPECT_TRUE(KyrOmxAreCOMEqual(KyrSpecCopyEngine::SourceOf(copied[i]), components[i])) << i;
    }
    // A direct connection makes no link.
    EXPECT_TRUE(PLMContextualLinks::Calls().empty());
    EXPECT_EQ(nullptr, ProxyLinkOf(copy).get());
    EXPECT_EQ(std::vector<CheckReport>(), Checks());
}

TEST_F(GeometryConnectionPasteTest, AProxysCopyIsLinkedAnewToWhatTheProxyStandsFor) {
    KyrBaseUnknown_var proxied;
    KyrISpecObject_var connection = MakeProxy(proxied);
    ASSERT_TRUE(connection);
    PLMIContextualLink_var link;
    // The original link and its two descriptors are read before the update, as the reference that
    // the copy's new link is compared with.
    ASSERT_EQ(S_OK, KyrIAnnGeometryConnectionServices_var(connection.get())->GetProxyLink(link));
    ASSERT_TRUE(link != nullptr);
    PLMIOmbVirtualObjectDescriptor_var pointed, context;
    link->GetPointedDescriptor(pointed);
    link->GetContextDescriptor(context);
    ASSERT_TRUE(pointed && context);
    SetHolder(connection.get());
    // Building the proxy may already have left reports and link calls. Clearing the first and
    // counting the second leaves only what the paste itself causes.
    ClearChecks();
    const size_t before = PLMContextualLinks::Calls().size();

    EXPECT_EQ(1, Update());
    KyrBaseUnknown_var copy = CopyOf(connection);
    ASSERT_TRUE(copy != nullptr);
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), copy));
    EXPECT_TRUE(BesideTheConnection(copy, connection));
    // The copy keeps a link of its own, made once through the link services, to the same descriptors.
    const std::vector<PLMContextualLinkCall> calls = CallsSince(before);
    // Asserted before the first entry is read: an empty record would otherwise be indexed, and a
    // second call would mean that the link was made twice.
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
    // The descriptors are shared but the link is not: both connections point at the same
    // annotation, each through a link object of its own.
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
    ASSERT_TRUE(connection);
    SetHolder(connection.get());
    // The container still pastes, but none of these three formats is KyrPrtCont, the one that
    // Update passes by default.
    KyrSpecSetPasteFormats(other.container.get(), {"KyrTlvDrwCont", "KyrWqsDrwCont", "KyrDrwTlvCont"});
    const int before = KyrSpecContainer::FromComponent(other.container)->FeatureCount();
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), connection));
    EXPECT_EQ(before, KyrSpecContainer::FromComponent(other.container)->FeatureCount());
    // A refused format is reported as a false condition, whereas a container that does not paste
    // at all is reported as a null pointer.
    const std::vector<CheckReport> expected{{KYR_CHECK_BOOL_IS_FALSE, "", kSource}};
    EXPECT_EQ(expected, Checks());
}

// A failure once the copy was pasted leaves the dimension on its connection and the copy where it got to.
TEST_F(GeometryConnectionPasteTest, AFailureAfterThePasteLeavesTheDimensionOnItsConnection) {
    // How the connection is made: outside the view and so without a father, in the view but
    // without its startup's attributes, or as a proxy that has a link to renew.
    enum class Made { Unplaced, WithoutAttributes, Proxy };
    struct Case {
        const char* name;
        Made made;
        std::function<void()> prepare;
        bool aggregated;  // the copy stands under the connection's father
        std::vector<CheckReport> reports;
    };
    const Case cases[] = {
        {"the connection has no father to aggregate the copy", Made::Unplaced, [] {}, false,
         {{KYR_CHECK_ON_POINTER, "", kSource}}},
        // Its services report the missing attribute when asked for the connection's link.
        {"the copy has no attribute for a link", Made::WithoutAttributes, [] {}, true,
         {{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kServices}, {KYR_CHECK_ON_POINTER, "", kSource}}},
        {"the link services cannot be made", Made::Proxy,
         [] { KyrSetComponentFactory("PLMContextualLinkServices", {}); }, true,
         {{KYR_CHECK_ON_POINTER, "", kSource}}},
    };
    // The rows share one drawing, yet a copy left by an earlier row is not mistaken for the
    // current one: each row makes a new connection and CopyOf matches by source.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        KyrBaseUnknown_var proxied;
        // Unplaced gives MakeConnection(false, true) and WithoutAttributes gives
        // MakeConnection(true, false), so each row takes away just one condition.
        KyrISpecObject_var connection = row.made == Made::Proxy ? MakeProxy(proxied)
                                                                : MakeConnection(row.made != Made::Unplaced,
                                                                                 row.made != Made::WithoutAttributes);
        ASSERT_TRUE(connection);
        SetHolder(connection.get());
        ClearChecks();
        const size_t before = PLMContextualLinks::Calls().size();
        // Runs only after the connection exists, because the proxy needs working link services to
        // be built and the last row takes them away.
        row.prepare();

        EXPECT_EQ(1, Update());
        EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), connection));
        KyrBaseUnknown_var copy = CopyOf(connection);
        // The copy must exist in each row, which shows that the failure came after the paste and
        // that the copy is not removed again.
        ASSERT_TRUE(copy != nullptr);
        EXPECT_EQ(row.aggregated, BesideTheConnection(copy, connection));
        EXPECT_EQ(row.reports, Checks());
        EXPECT_TRUE(CallsSince(before).empty());
        // The factory is registered by name outside the fixture, so it is put back at the end of
        // the row for whatever runs next.
        KyrSetComponentFactory("PLMContextualLinkServices", &PLMContextualLinks::NewServices);
    }
}

// Without the drawing update the dimension cannot be bound to the copy: reported, and it stays on its connection.
TEST_F(EarlyCCPTest, ADimensionThatCannotBeBoundToTheCopyStaysOnItsConnection) {
    // This test uses the base fixture, in which no update listener is attached to the dimension.
    // The connection is in the view and its container pastes, so only the binding can fail.
    KyrISpecObject_var connection = other.Instanciate("AnnGeometryConnection", "Connection", true);
    ASSERT_TRUE(connection);
    SetHolder(connection.get());
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), connection));
    // The order is part of the expectation: the local services report the missing listener first,
    // then the paste reports that the binding failed.
    const std::vector<CheckReport> expected{
        {KYR_CHECK_ON_POINTER, "", "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimLocalServices"},
        {KYR_CHECK_BOOL_IS_FALSE, "", kSource}};
    EXPECT_EQ(expected, Checks());
}
