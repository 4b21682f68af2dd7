// The synchronisation of a proxy geometry connection (made by a 2D-layout view) with the 3D annotation it stands
// for: the pairing table of its components, datums removed or appended to match the annotation's linked elements
// once they changed, and each datum recomputed from its element as the drawing sees it; run by the host when it
// synchronises the proxy's link or the drawing's external links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrBody.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrHvzLinkTechnology.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrIAnnGeometryConnectionSynchroMediator.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrIBRepAccess.h"
#include "KyrIBreakExternal.h"
#include "KyrIMfScopeAccess.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"
#include "KyrISynchronizeExternal.h"
#include "KyrOsmExternalServices.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrComponentCast.h"
#include "KyrDrwSheet.h"
#include "KyrILinkableObject.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The look-up table and the synchronisation report from two different sources; the expected
// reports use these paths to tell which of them found the problem.
const char* const kMediator = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionSynchroMediator";
const char* const kSynchronize = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionSynchronizeExternal";

// Places three vertices under one instance of a product and gives the drawing a layout view of
// that product. A test makes an annotation with Source, its connection with LinkProxy, then
// changes the annotation's elements or the instance's placement and calls Synchronize. Datums
// gives the identities to compare before and after, and ComputedDatums the positions. These
// helpers work on the member proxy, so a test with several connections must assign the one it
// wants to look at.
class SynchronizationScene : public VelmoraTest {
protected:
    SynchronizationScene() {
        product = KyrPLMStructure::NewReference("P");
        part = KyrPLMStructure::NewReference("A");
        // The instance lifts the part by 10, so a vertex at (10, 0, 0) is seen by the drawing at z
        // 10 and reads "10,10". A datum that ignored the placement would read "10,0".
        instance = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1",
                                                KyrMathTransformation::Translation(KyrMathVector(0, 0, 10)));
        for (int i = 0; i < 3; ++i) {
            KyrSmartPtr<KyrBRepAccessStandIn> access = KyrAdopt(new KyrBRepAccessStandIn);
            KyrBaseUnknown_var vertex =
                KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(KyrMathPoint(10.0 * (i + 1), 0, 0)));
            access->AppendCell(vertex.get());
            // Dimension 0 says that the access stands for vertices, in line with the cell just
            // appended; one test changes it to make a datum impossible to compute.
            access->SetCellDimension(0);
            accesses.push_back(access);
        }
        // A 2D-layout view of the drawing, which is one of the product's representations.
        auto* sheet = KyrComponentCast<KyrDrwSheet>(drawing.sheet.get());
        view = KyrISpecObject_var(KyrAdopt(sheet->CreateLayoutView("Layout")).get());
        KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(view.get())->GetDocument());
        // Ties the drawing's document to the product, so that the descriptor below can name the
        // view as an object of that product.
        KyrPLMStructure::AddRepresentation(product.get(), document.get());
        context = KyrPLMStructure::NewDescriptor({}, view.get(), product.get());
        // Starts as a direct connection without a link. LinkProxy replaces it; tests that do not
        // call LinkProxy work on an unlinked connection.
        proxy = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    }

    // The 3D annotation of the product linked to the first count geometries.
    KyrIAnnAssAnnotation_var Source(int count) {
        // Takes all three geometries whatever the count, so the link object covers them from the
        // start and a test can link a further one later. The list stores plain pointers, so the
        // descriptors are kept alive in held.
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        for (int i = 0; i < 3; ++i) {
            held.push_back(KyrPLMStructure::NewDescriptor({instance.get()}, accesses[i].get()));
            targets.Append(held.back().get());
        }
        KyrBaseUnknown_var linkObject;
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, linkObject);
        KyrIAnnAnnotationSet_var set;
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
        KyrIAnnAssAnnotation_var annotation;
        KyrIAnnAssFactory_var(set.get())->CreateDimension(annotation);
        // Links the geometries in order, so the element at position i + 1 is the vertex with x =
        // 10 * (i + 1).
        for (int i = 0; i < count; ++i) Link(annotation.get(), i);
        return annotation;
    }
    // Links the i-th geometry (from 0) to the annotation.
    void Link(KyrIAnnAssAnnotation* annotation, int i) {
        // Changes the annotation alone. An existing proxy is then out of step with it until the
        // next synchronisation, which is how the tests create a difference.
        held.push_back(KyrPLMStructure::NewDescriptor({instance.get()}, accesses[static_cast<size_t>(i)].get()));
        annotation->AddGeometry(held.back().get());
    }
    // The proxy of the annotation, made by the view.
    void LinkProxy(KyrBaseUnknown* annotation) {
        PLMIOmbVirtualObjectDescriptor_var pointed = KyrPLMStructure::NewDescriptor({}, annotation, product.get());
        KyrIAnnGeometryConnection_var made;
        KyrIAnnGeometryConnectionProxyProvider_var(view.get())->CreateProxy(pointed.get(), context.get(), made);
        ASSERT_TRUE(made);
        // From here on the helpers work on the new proxy. Unless the host is told that the link is
        // in step, making it also synchronises it, so its datums are already computed; reports
        // from the making are dropped so that a test sees its own.
        proxy = KyrISpecObject_var(made.get());
        ClearChecks();
    }
    KyrISpecObject_var AppendDatum() { return AppendDatumTo(proxy.get()); }
    KyrISpecObject_var AppendDatumTo(KyrBaseUnknown* connection) {
        KyrISpecObject_var datum = drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
        KyrISpecAttrAccess_var access(connection);
        KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents();
        // Writing at size + 1 appends: with two components the datum goes to position 3. It
        // bypasses the services, so the new datum is neither paired with an element nor computed.
        access->SetSpecObject(key, datum.get(), access->GetListSize(key) + 1);
        return datum;
    }
    // Plain implementation pointers, good for checking that a datum was kept and not remade. They
    // hold no reference, so a datum that has been removed must not be used through them.
    std::vector<KyrBaseUnknown*> Datums() {
        std::vector<KyrBaseUnknown*> datums;
        KyrListValKyrBaseUnknown_var components;
        KyrIAnnGeometryConnection_var(proxy.get())->GetGeometries(components);
        for (int i = 1; i <= components.Size(); ++i) datums.push_back(components[i]->GetImpl());
        return datums;
    }
    // The annotation answers the same interface as the proxy, but there the components are its
    // linked elements. Position k here corresponds to position k of the proxy's datums.
    std::vector<KyrBaseUnknown_var> Elements(KyrBaseUnknown* annotation) {
        std::vector<KyrBaseUnknown_var> elements;
        KyrListValKyrBaseUnknown_var components;
        KyrIAnnGeometryConnection_var(annotation)->GetGeometries(components);
        for (int i = 1; i <= components.Size(); ++i) elements.push_back(components[i]);
        return elements;
    }
    // The x of the vertex the datum holds, in the drawing's space; "none" before it was computed.
    static std::string Computed(KyrBaseUnknown* datum) {
        KyrIMfScopeAccess_var scope(datum);
        KyrBody_var body = scope ? scope->GetResultBody() : nullptr;
        if (!body) return "none";
        KyrListValKyrBaseUnknown_var vertices;
        body->GetAllCells(vertices, 0);
        // A datum should hold exactly one vertex; another number is given as text, so that a
        // failed comparison shows how many were found.
        if (vertices.Size() != 1) return "cells " + std::to_string(vertices.Size());
        KyrMathPoint point;
        KyrVertex_var(vertices[1].get())->GetPoint(point);
        // Gives x and z as whole numbers: x tells which geometry the datum follows and z where the
        // instance stood when it was computed. The vertex at x 20 under an instance at 30 reads
        // "20,30". Fractions are cut off, so the scene uses whole coordinates.
        return std::to_string(static_cast<int>(point.GetX())) + "," + std::to_string(static_cast<int>(point.GetZ()));
    }
    std::vector<std::string> ComputedDatums() {
        std::vector<std::string> values;
        for (KyrBaseUnknown* datum : Datums()) values.push_back(Computed(datum));
        return values;
    }
    // The instance placed z above the product's origin.
    void MoveInstanceTo(double z) {
        dynamic_cast<KyrPLMInstance*>(instance->GetImpl())
            ->SetPlacement(KyrMathTransformation::Translation(KyrMathVector(0, 0, z)));
    }
    HRESULT Synchronize() { return KyrISynchronizeExternal_var(proxy.get())->SynchronizeExternal(); }
    static bool DependsOn(KyrBaseUnknown* listener, KyrBaseUnknown* observable) {
        // Searches the recorded pairs for one with the listener first and the observable second,
        // passing over pairs with an empty end. The order matters: the reverse dependency does not
        // count.
        for (const auto& dependency : KyrDrwUpdateToolbox::Dependencies())
            if (dependency.first && dependency.second && dependency.first->GetImpl() == listener->GetImpl() &&
                dependency.second->GetImpl() == observable->GetImpl())
                return true;
        return false;
    }

    // Declared first and therefore destroyed last, after the smart pointers below that refer to
    // features of the drawing.
    TestDrawing drawing;
    KyrISpecObject_var view;
    KyrBaseUnknown_var product, part, instance;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> held;
    std::vector<KyrSmartPtr<KyrBRepAccessStandIn>> accesses;
    PLMIOmbVirtualObjectDescriptor_var context;
    KyrISpecObject_var proxy;
};

// The fixture's connection has no link yet, so both interfaces are answered before there is
// anything to synchronise; whether a link exists shows later, in the result of the call.
TEST_F(SynchronizationScene, ProxyConnectionsAnswerTheMediatorAndTheSynchronisation) {
    EXPECT_TRUE(KyrIAnnGeometryConnectionSynchroMediator_var(proxy.get()));
    EXPECT_TRUE(KyrISynchronizeExternal_var(proxy.get()));
}

TEST_F(SynchronizationScene, LookUpsBeforeAnyTableAnswerNothingWithAReport) {
    auto source = Source(2);
    // The host tells the new proxy's link in step: its creation synchronises nothing, so no table is built.
    KyrOsmExternalServices::SetSynchronizeStatus(0, 1);
    // Must follow the status set above; otherwise making the proxy would synchronise it and build
    // the table whose absence is tested.
    LinkProxy(source.get());
    KyrIAnnGeometryConnectionSynchroMediator_var mediator(proxy.get());
    auto elements = Elements(source.get());
    // Both directions of the look-up give nothing and report once each, hence the two equal
    // reports expected below.
    EXPECT_FALSE(mediator->IsAssociatedTo(elements[0]));
    EXPECT_FALSE(mediator->WasAssociatedTo(KyrBaseUnknown_var(Datums()[0])));
    const std::vector<CheckReport> expected = {{"ON POINTER ", "", kMediator}, {"ON POINTER ", "", kMediator}};
    EXPECT_EQ(expected, Checks());
}

TEST_F(SynchronizationScene, TheTablePairsPositionsAndElementsBeyondTheProxyWithNothing) {
    auto source = Source(2);
    LinkProxy(source.get());
    // Linked after the proxy was made, so the annotation has three elements and the proxy two
    // datums when the table is built.
    Link(source.get(), 2);
    KyrIAnnGeometryConnectionSynchroMediator_var mediator(proxy.get());
    ASSERT_EQ(S_OK, mediator->BuildAssociations());
    auto elements = Elements(source.get());
    auto datums = Datums();
    ASSERT_EQ(3u, elements.size());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(datums[i], mediator->IsAssociatedTo(elements[i])->GetImpl());
        EXPECT_EQ(elements[i]->GetImpl(), mediator->WasAssociatedTo(KyrBaseUnknown_var(datums[i]))->GetImpl());
    }
    // The element is in the table without a datum, which is an ordinary answer: no report follows,
    // unlike a look-up without a table.
    EXPECT_FALSE(mediator->IsAssociatedTo(elements[2]));
    // The third element is paired with nothing, yet asking for nothing must not lead to that
    // element.
    EXPECT_FALSE(mediator->WasAssociatedTo(KyrBaseUnknown_var()));
    // A second build pairs afresh: the third datum made since is paired too.
    KyrISpecObject_var third = AppendDatum();
    ASSERT_EQ(S_OK, mediator->BuildAssociations());
    EXPECT_EQ(third->GetImpl(), mediator->IsAssociatedTo(elements[2])->GetImpl());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(SynchronizationScene, ThreeDatumsOfATwoElementSourceLoseTheThirdAndTheOthersFollow) {
    auto source = Source(3);
    LinkProxy(source.get());
    ASSERT_EQ(3u, Datums().size());
    // All elements are taken away and two linked again, so the annotation's elements are new while
    // the datums are old; pairing by position still matches them.
    source->RemoveGeometries();
    Link(source.get(), 0);
    Link(source.get(), 1);
    auto before = Datums();
    ASSERT_EQ(S_OK, Synchronize());
    // The surplus is removed from the end, and the first two datums are the same objects as
    // before, so whatever refers to them stays valid.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{before[0], before[1]}), Datums());
    // Each datum holds its element's vertex placed by the instance.
    EXPECT_EQ((std::vector<std::string>{"10,10", "20,10"}), ComputedDatums());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(SynchronizationScene, OneDatumOfAThreeElementSourceGainsTwoDependentDatums) {
    auto source = Source(1);
    LinkProxy(source.get());
    Link(source.get(), 1);
    Link(source.get(), 2);
    auto before = Datums();
    ASSERT_EQ(1u, before.size());
    // One datum against three elements: the existing one is kept in first place and two are
    // appended.
    ASSERT_EQ(S_OK, Synchronize());
    auto after = Datums();
    ASSERT_EQ(3u, after.size());
    EXPECT_EQ(before[0], after[0]);
    for (int i = 1; i < 3; ++i) {
        EXPECT_STREQ("AnnReferencedGeometryDatum", after[i]->GetLateType());
        // The proxy must listen to the datums made during the synchronisation as well, so that a
        // change in one of them reaches it.
        EXPECT_TRUE(DependsOn(proxy.get(), after[i]));
    }
    EXPECT_EQ((std::vector<std::string>{"10,10", "20,10", "30,10"}), ComputedDatums());
    EXPECT_TRUE(Checks().empty());
    // In step already: a second synchronisation keeps the datums.
    ASSERT_EQ(S_OK, Synchronize());
    // The same objects in the same order: a run that finds nothing to change must not remake
    // datums.
    EXPECT_EQ(after, Datums());
}

// The host's synchronisation of the link attribute runs the proxy's own: a new proxy's datums are computed when
// it is made, and follow the product at the next synchronisation of the attribute.
TEST_F(SynchronizationScene, TheHostsSynchronisationOfTheLinkRunsTheProxysOwn) {
    auto source = Source(2);
    LinkProxy(source.get());
    // Already computed although the test has not called Synchronize: making the proxy ran it
    // through the host.
    EXPECT_EQ((std::vector<std::string>{"10,10", "20,10"}), ComputedDatums());
    MoveInstanceTo(30);
    KyrISpecAttrAccess_var access(proxy.get());
    KyrSmartPtr<KyrISpecAttrKey> key = KyrAdopt(access->GetAttrKey("IsAProxyOf"));
    // Goes through the link attribute and not through the proxy's interface, and the positions
    // after it show that the proxy's own synchronisation ran: z goes from 10 to 30.
    EXPECT_EQ(0, KyrOsmExternalServices::Synchronize(access.get(), key.get(), 0));
    EXPECT_EQ((std::vector<std::string>{"10,30", "20,30"}), ComputedDatums());
    EXPECT_TRUE(Checks().empty());

    // A feature without synchronisation of its own: nothing to do. A direct connection's fails, unchanged.
    KyrISpecObject_var datum(Datums()[0]);
    KyrISpecAttrAccess_var datumAccess(datum.get());
    // The answer 0 covers both a synchronisation that succeeded and a feature that has none to
    // run.
    EXPECT_EQ(0, KyrOsmExternalServices::Synchronize(datumAccess.get(), key.get(), 0));
    KyrISpecObject_var direct = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    KyrISpecAttrAccess_var directAccess(direct.get());
    // A direct connection does have the interface, but it fails for want of a link, which the host
    // answers as 2. A missing access or key below is answered as 1.
    EXPECT_EQ(2, KyrOsmExternalServices::Synchronize(directAccess.get(), key.get(), 0));
    EXPECT_EQ(0, KyrIAnnGeometryConnection_var(direct.get())->GetComponentCount());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSynchronize}}), Checks());
    EXPECT_EQ(1, KyrOsmExternalServices::Synchronize(nullptr, key.get(), 0));
    EXPECT_EQ(1, KyrOsmExternalServices::Synchronize(access.get(), nullptr, 0));
}

// Synchronising the drawing's external links brings each of its proxies in step; connections without link are
// not asked, and a broken proxy no longer follows.
TEST_F(SynchronizationScene, SynchronisingTheDrawingBringsEachProxyInStep) {
    auto one = Source(1);
    auto two = Source(3);
    LinkProxy(one.get());
    // LinkProxy overwrites the member at the next call, so each proxy is saved before the other is
    // made.
    KyrISpecObject_var first = proxy;
    LinkProxy(two.get());
    KyrISpecObject_var second = proxy;
    KyrISpecObject_var direct = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    // Gives the direct connection a datum that was never computed. It still reads "none" after the
    // run, and no report is made, which shows that the connection was passed over.
    AppendDatumTo(direct.get());
    KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(view.get())->GetDocument());

    MoveInstanceTo(40);
    EXPECT_EQ(0, KyrOsmExternalServices::SynchronizeDocument(document.get()));
    // ComputedDatums reads the member, so it is set in turn to each connection to be looked at.
    proxy = first;
    EXPECT_EQ((std::vector<std::string>{"10,40"}), ComputedDatums());
    proxy = second;
    EXPECT_EQ((std::vector<std::string>{"10,40", "20,40", "30,40"}), ComputedDatums());
    proxy = direct;
    EXPECT_EQ((std::vector<std::string>{"none"}), ComputedDatums());
    EXPECT_TRUE(Checks().empty());

    // Breaks the first proxy alone. After the next move it keeps z 40 from the last run, while the
    // second one goes on to 50.
    ASSERT_EQ(S_OK, KyrIBreakExternal_var(first.get())->BreakExternal());
    ClearChecks();
    MoveInstanceTo(50);
    EXPECT_EQ(0, KyrOsmExternalServices::SynchronizeDocument(document.get()));
    proxy = first;
    EXPECT_EQ((std::vector<std::string>{"10,40"}), ComputedDatums());
    proxy = second;
    EXPECT_EQ((std::vector<std::string>{"10,50", "20,50", "30,50"}), ComputedDatums());
    EXPECT_TRUE(Checks().empty());

    // Neither a null nor an object that is not a document, such as the view, can be synchronised
    // as one; both are answered with -1.
    EXPECT_EQ(-1, KyrOsmExternalServices::SynchronizeDocument(nullptr));
    EXPECT_EQ(-1, KyrOsmExternalServices::SynchronizeDocument(view.get()));
}

TEST_F(SynchronizationScene, ADirectConnectionIsUnexpectedAndUnchanged) {
    // Two datums and no link. A missing annotation must not be treated like one with no elements,
    // since that would remove both datums.
    AppendDatum();
    AppendDatum();
    auto before = Datums();
    EXPECT_EQ(E_UNEXPECTED, Synchronize());
    EXPECT_EQ(before, Datums());
    EXPECT_EQ((std::vector<std::string>{"none", "none"}), ComputedDatums());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSynchronize}), Checks()[0]);
}

TEST_F(SynchronizationScene, AnElementOfAnotherKindKeepsItsDatumUnretargeted) {
    auto source = Source(2);
    LinkProxy(source.get());
    // Computed when the proxy was made; then the instance moves 10 up.
    EXPECT_EQ((std::vector<std::string>{"10,10", "20,10"}), ComputedDatums());
    // Moves the instance after the datums were computed, so an old z of 10 and a new one of 20
    // tell a skipped datum from one that was recomputed.
    MoveInstanceTo(20);
    auto elements = Elements(source.get());
    // Changes the first element's kind in place; the second keeps its own and serves for
    // comparison.
    dynamic_cast<KyrHvrElement*>(elements[0]->GetImpl())->kind = 2;
    auto before = Datums();
    EXPECT_EQ(S_OK, Synchronize());
    EXPECT_EQ(before, Datums());
    // The first datum is neither removed nor recomputed and keeps "10,10"; the second follows to
    // "20,20". The run still answers S_OK, so the single report below is the sign that one was
    // skipped.
    EXPECT_EQ((std::vector<std::string>{"10,10", "20,20"}), ComputedDatums());
    const std::vector<CheckReport> expected = {{"BOOL IS FALSE", "", kSynchronize}};
    EXPECT_EQ(expected, Checks());
}

TEST_F(SynchronizationScene, ADatumThatCannotBeComputedLeavesTheOthersRetargeted) {
    auto source = Source(3);
    // Must come before LinkProxy, because making the proxy already computes the datums; set later,
    // the second datum would hold a result from that first run.
    accesses[1]->SetCellDimension(2);  // no face to copy
    LinkProxy(source.get());
    // A datum that fails does not stop the loop or change the answer: the third, which comes after
    // it, is computed as well.
    EXPECT_EQ(S_OK, Synchronize());
    EXPECT_EQ("10,10", Computed(Datums()[0]));
    EXPECT_EQ("30,10", Computed(Datums()[2]));
    EXPECT_EQ("none", Computed(Datums()[1]));
    ASSERT_FALSE(Checks().empty());
    // The failing computation may add reports of its own first, so the test looks at the last one
    // and not at the whole list.
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSynchronize}), Checks().back());
}

TEST_F(SynchronizationScene, AForeignComponentIsSkippedAndKept) {
    auto source = Source(1);
    LinkProxy(source.get());
    Link(source.get(), 1);
    // A foreign feature among the components: it is no datum, so it is neither removed nor counted.
    KyrISpecObject_var foreign = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    KyrISpecAttrAccess_var access(proxy.get());
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents();
    // Appended at position 2, after the proxy's one datum. The annotation has two elements by now,
    // so counting the foreign feature as a datum would make the numbers equal and no datum would
    // be added.
    access->SetSpecObject(key, foreign.get(), access->GetListSize(key) + 1);
    EXPECT_EQ(S_OK, Synchronize());
    auto datums = Datums();
    ASSERT_EQ(3u, datums.size());
    EXPECT_EQ(foreign->GetImpl(), datums[1]);
    // The missing datum is added behind the foreign feature, at position 3. The second datum is
    // thus the third component, so positions among components and among datums differ here.
    EXPECT_STREQ("AnnReferencedGeometryDatum", datums[2]->GetLateType());
    ASSERT_FALSE(Checks().empty());
    // The foreign feature does not answer as a datum, which gives the first report; later reports
    // are left open.
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSynchronize}), Checks().front());
}

}  // namespace
