// The geometry-connection provider of product references: a 3D annotation of the requested type made in the
// reference's link object and annotation set on the selections' targets, of which a 2D-layout view makes the
// proxy, or to which an existing proxy is pointed; the dimension form answers the 3D annotation's own connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrHvzLinkTechnology.h"
#include "KyrIAnnAssAnnotation.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProvider.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrComponentCast.h"
#include "KyrDrwSheet.h"
#include "KyrILinkableObject.h"
#include "KyrIBRepAccess.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "PLMContextualLinkServices.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "ProxyReads.h"

namespace {
const char* const kProvider = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionProvider";
// Both texts are compared in full with the reported message, so accents, spacing and the final
// period count. Changing the encoding of this source can break the comparison without any visible
// change in the text.
const char* const kOutOfContext =
    "CreateGeometryConnection basique utilisé dans un autre context que les Annotations d'Assemblage.";
const char* const kNotForDimensions =
    "On est pas censé créer la Geometry connection via cette API pour les Dimension";

// Sets up a product P that places one part A twice, with one edge selected through each instance,
// and a layout view to make the proxies. Create and Modify pass these members on, so a test
// changes a case by replacing selections, providerDescriptor or context before it calls them.
class ProviderScene : public VelmoraTest {
protected:
    ProviderScene() {
        product = KyrPLMStructure::NewReference("P");
        part = KyrPLMStructure::NewReference("A");
        a1 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        a2 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.2");
        // Two straight edges along y, at x = 0 and 10, which the proxies' datums copy when synchronised.
        for (double x : {0.0, 10.0}) {
            KyrBaseUnknown_var line =
                KyrAdopt<KyrBaseUnknown>(new KyrScriptedLine(KyrMathPoint(x, 0, 0), KyrMathVector(0, 1, 0)));
            KyrBaseUnknown_var cell = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(line.get()));
            auto edge = KyrAdopt(new KyrBRepAccessStandIn);
            edge->AppendCell(cell.get());
            edge->SetCellDimension(1);
            edges.push_back(KyrBaseUnknown_var(edge.get()));
        }
        // A 2D-layout view of the drawing, which is one of the product's representations.
        auto* sheet = KyrComponentCast<KyrDrwSheet>(drawing.sheet.get());
        // CreateLayoutView hands over a reference. The temporary made by KyrAdopt releases it at
        // the end of the statement, after the variable has taken its own.
        view = KyrISpecObject_var(KyrAdopt(sheet->CreateLayoutView("Layout")).get());
        KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(view.get())->GetDocument());
        KyrPLMStructure::AddRepresentation(product.get(), document.get());
        // The path is empty and the leaf is the product, so the provider is found directly from
        // the leaf. The context descriptor below differs in having the view as its leaf, with the
        // product as its root.
        providerDescriptor = KyrPLMStructure::NewDescriptor({}, product.get(), product.get());
        context = KyrPLMStructure::NewDescriptor({}, view.get(), product.get());
        // The order of these two calls is the order in which LinkedEdges is later expected to find
        // the edges: edges[0] through A.1, then edges[1] through A.2.
        Select(a1.get(), edges[0].get());
        Select(a2.get(), edges[1].get());
    }
    ~ProviderScene() override {
        // The list holds plain pointers and the fixture owns the selections, so they are deleted
        // here. Deleting a null entry does nothing in C++, which lets a test append nullptr.
        for (int i = 1; i <= selections.Size(); ++i) delete selections[i];
    }
    void Select(KyrBaseUnknown* instance, KyrBaseUnknown* edge) {
        auto* selection = new KyrAnnSelection;
        selection->SetTarget(KyrPLMStructure::NewDescriptor({instance}, edge).get());
        selections.Append(selection);
    }
    KyrIAnnGeometryConnectionProvider_var Provider() { return KyrIAnnGeometryConnectionProvider_var(product.get()); }
    HRESULT Create(const char* typeName, KyrIAnnGeometryConnection_var& connection) {
        return Provider()->CreateConnection(typeName, selections, view.get(), context.get(),
                                            providerDescriptor.get(), connection);
    }
    HRESULT Modify(const char* typeName, KyrBaseUnknown* proxy) {
        return Provider()->ModifyConnection(typeName, selections, view.get(), context.get(), providerDescriptor.get(),
                                            proxy);
    }
    static int LinksMade() {
        int count = 0;
        // Adding the comparison counts 1 for a match and 0 otherwise. A result of 0 means that no
        // link was asked for since the log began, which the tests use as proof that no proxy was
        // made.
        for (const auto& call : PLMContextualLinks::Calls()) count += call.operation == "CreateContextualLink";
        return count;
    }
    // The edges the annotation's linked elements designate, in order.
    std::vector<KyrBaseUnknown*> LinkedEdges(KyrBaseUnknown* annotation) {
        std::vector<KyrBaseUnknown*> linked;
        KyrIAnnGeometryConnection_var connection(annotation);
        KyrListValKyrBaseUnknown_var elements;
        if (connection) connection->GetGeometries(elements);
        // Each element is followed to its mediator, its descriptor and finally its leaf. A step
        // that yields nothing adds a null entry instead of skipping the element, so the result
        // keeps the length and the order of the annotation's elements and a broken link shows up
        // in the comparison.
        for (int i = 1; i <= elements.Size(); ++i) {
            KyrIHvrAssemblyBase_var element(elements[i].get());
            KyrIPrdLinkableObjectMediator_var mediator;
            if (element) element->GetLinkableObject(1, mediator);
            PLMIOmbVirtualObjectDescriptor_var descriptor;
            if (mediator) mediator->GetDescriptor(descriptor);
            void* leaf = nullptr;
            if (descriptor) descriptor->GetLeafObject(IID_KyrBaseUnknown, &leaf);
            // GetLeafObject returns a counted reference through a void pointer. Adopting it
            // releases it at the end of the turn, and a leaf that stayed null simply gives an
            // empty variable.
            KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
            linked.push_back(held ? held->GetImpl() : nullptr);
        }
        return linked;
    }
    KyrIAnnAnnotationSet_var SetOfProduct() {
        std::vector<KyrBaseUnknown*> links = KyrHvzLinkTechnology::LinkObjectsOf(product.get());
        KyrIAnnAnnotationSet_var set;
        // The set is looked up only when the product has exactly one link object. With none or
        // with several the result is null, so asserting on this method also checks that no second
        // link object appeared.
        if (links.size() == 1) KyrAnnHvzToolbox::RetrieveAnnAssAnnotationSetFeature(links[0], set);
        return set;
    }

    TestDrawing drawing;
    KyrISpecObject_var view;
    KyrBaseUnknown_var product, part, a1, a2;
    std::vector<KyrBaseUnknown_var> edges;
    PLMIOmbVirtualObjectDescriptor_var providerDescriptor, context;
    KyrListPtrKyrAnnSelection selections;
};

TEST_F(ProviderScene, ProductReferencesAnswerTheProvider) {
    EXPECT_TRUE(Provider());
}

TEST_F(ProviderScene, EachTypeNameMakesItsAnnotationOnTheTargetsAndItsProxy) {
    const char* const names[] = {"AnnDatumTarget", "AnnDatumFeature", "AnnRoughness", "AnnGDT",
                                 "AnnCoordDimension", "AnnDimension", "AnnBalloon", "AnnText",
                                 "AnnWelding", "AnnTable", "AnnArrow", "Ann2DSymbol",
                                 "AnnIndicatorEdge"};
    // The counter runs across the names because they share one annotation set: the first creation
    // must bring the set to 1 annotation and the thirteenth to 13.
    int made = 0;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        ClearChecks();
        KyrIAnnGeometryConnection_var connection;
        ASSERT_EQ(S_OK, Create(name, connection));
        // A proxy of the drawing, one datum per linked element, linked to the new annotation.
        ASSERT_TRUE(connection);
        EXPECT_STREQ("AnnGeometryConnection", connection->GetImpl()->GetLateType());
        EXPECT_EQ(2, connection->GetComponentCount());
        KyrIAnnAssAnnotation_var annotation = AnnotationOf(connection.get());
        ASSERT_TRUE(annotation);
        EXPECT_EQ(std::string(name), std::string(annotation->GetType().CastToCharPtr()));
        EXPECT_EQ((std::vector<KyrBaseUnknown*>{edges[0]->GetImpl(), edges[1]->GetImpl()}),
                  LinkedEdges(annotation.get()));
        // The link points at a copy of the provider descriptor, seen from the view's context.
        PLMIContextualLink_var link = LinkOf(connection.get());
        ASSERT_TRUE(link);
        PLMIOmbVirtualObjectDescriptor_var pointed, seenFrom;
        link->GetPointedDescriptor(pointed);
        link->GetContextDescriptor(seenFrom);
        ASSERT_TRUE(pointed && seenFrom);
        // The pointers must differ, since the link gets its own descriptor. The leaf test after
        // the loop completes this: after thirteen creations, the descriptor passed in must still
        // designate the product.
        EXPECT_NE(providerDescriptor.get(), pointed.get());
        KyrBaseUnknown_var root;
        seenFrom->GetRootObject(root);
        EXPECT_TRUE(KyrOmxAreCOMEqual(root, product));
        // One link object and one set for every creation on the same targets.
        EXPECT_EQ(1u, KyrHvzLinkTechnology::LinkObjectsOf(product.get()).size());
        ASSERT_TRUE(SetOfProduct());
        EXPECT_EQ(++made, SetOfProduct()->GetAnnotationCount());
        // AnnDimension is made like the other types and returns S_OK; the message is the one
        // difference. A report from the provider is therefore not by itself a sign of failure.
        const std::vector<CheckReport> expected =
            std::string(name) == "AnnDimension" ? std::vector<CheckReport>{{"", kNotForDimensions, kProvider}}
                                                : std::vector<CheckReport>{};
        EXPECT_EQ(expected, Checks());
    }
    // The provider descriptor keeps its own leaf.
    void* leaf = nullptr;
    providerDescriptor->GetLeafObject(IID_KyrBaseUnknown, &leaf);
    KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
    EXPECT_TRUE(KyrOmxAreCOMEqual(held, product));
}

TEST_F(ProviderScene, ANameOutsideTheTableMakesTheLinkObjectAndSetButNoAnnotation) {
    // The near misses show that the name is matched exactly: a change of case, a trailing space or
    // a missing prefix is enough to refuse it, and so is an empty name.
    for (const char* name : {"Anntext", "ANNTEXT", "AnnText ", "AnnAssText", "", "Dimension"}) {
        SCOPED_TRACE(name);
        KyrIAnnGeometryConnection_var connection;
        EXPECT_EQ(E_UNEXPECTED, Create(name, connection));
        EXPECT_FALSE(connection);
        // The set exists although the creation failed, so the link object and the set are made
        // before the name is refused. The next calls find them again, and after six refusals there
        // is still one link object and no annotation.
        ASSERT_TRUE(SetOfProduct());
        EXPECT_EQ(0, SetOfProduct()->GetAnnotationCount());
        // The view was handed no annotation: it made no proxy.
        EXPECT_EQ(0, LinksMade());
    }
    EXPECT_EQ(1u, KyrHvzLinkTechnology::LinkObjectsOf(product.get()).size());
}

TEST_F(ProviderScene, TwoSelectionsOfOneTargetLinkItTwice) {
    // The old selections are deleted and the list is replaced at once. If the deleted pointers
    // stayed in it, the destructor would delete them a second time.
    for (int i = 1; i <= selections.Size(); ++i) delete selections[i];
    selections = KyrListPtrKyrAnnSelection();
    Select(a1.get(), edges[0].get());
    Select(a1.get(), edges[0].get());
    KyrIAnnGeometryConnection_var connection;
    ASSERT_EQ(S_OK, Create("AnnText", connection));
    // Equal targets are not merged: two selections of edges[0] give two linked elements and a
    // proxy with two components.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{edges[0]->GetImpl(), edges[0]->GetImpl()}),
              LinkedEdges(AnnotationOf(connection.get()).get()));
    EXPECT_EQ(2, connection->GetComponentCount());
}

TEST_F(ProviderScene, TheReferenceIsTheLeafOrTheFirstInstancesReference) {
    // A root placing the product: a descriptor of its instance, designating nothing, leads to the product.
    KyrBaseUnknown_var root = KyrPLMStructure::NewReference("R");
    KyrBaseUnknown_var placed = KyrPLMStructure::NewInstance(root.get(), product.get(), "P.1");
    // The descriptor has the path P.1 and a null leaf. The reference is then taken from the
    // instance at the start of the path, which here is the product, and the link object has to
    // appear there and not under the root R.
    providerDescriptor = KyrPLMStructure::NewDescriptor({placed.get()}, nullptr);
    context = KyrPLMStructure::NewDescriptor({}, view.get(), root.get());
    KyrIAnnGeometryConnection_var connection;
    ASSERT_EQ(S_OK, Create("AnnGDT", connection));
    EXPECT_EQ(1u, KyrHvzLinkTechnology::LinkObjectsOf(product.get()).size());
    EXPECT_TRUE(KyrHvzLinkTechnology::LinkObjectsOf(root.get()).empty());
    EXPECT_TRUE(Checks().empty());
}

// The descriptor's provider answered neither by its leaf nor by a path alone: the context message, and the
// interface operation fails.
TEST_F(ProviderScene, ADescriptorThatLeadsToNoReferenceIsOutOfContext) {
    struct Case {
        const char* what;
        PLMIOmbVirtualObjectDescriptor_var descriptor;
    };
    // The first row has a usable path, since A.1 leads to the part's reference, but also a leaf
    // that is no provider. It still fails, so the path is a way out for a missing leaf and not for
    // a wrong one. The second row offers neither, and the root it carries does not help.
    const std::vector<Case> cases = {
        {"a leaf that is no provider", KyrPLMStructure::NewDescriptor({a1.get()}, edges[0].get())},
        {"no path and no leaf", KyrPLMStructure::NewDescriptor({}, nullptr, product.get())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        providerDescriptor = c.descriptor;
        KyrIAnnGeometryConnection_var connection;
        EXPECT_EQ(E_UNEXPECTED, Create("AnnText", connection));
        EXPECT_FALSE(connection);
        ASSERT_FALSE(Checks().empty());
        // Only the first report is compared. Others may follow as the failure passes up through
        // the calls, and the test leaves their number open.
        EXPECT_EQ((CheckReport{"", kOutOfContext, kProvider}), Checks().front());
        EXPECT_TRUE(KyrHvzLinkTechnology::LinkObjectsOf(product.get()).empty());
    }
}

TEST_F(ProviderScene, NullArgumentsFailInTheirOrder) {
    KyrIAnnGeometryConnectionProvider_var provider = Provider();
    struct Case {
        const char* what;
        KyrBaseUnknown *proxyProvider, *context, *descriptor;
    };
    // The edge in the second row is a valid object that does not answer as a proxy provider, and
    // it has to fail just as null does.
    const std::vector<Case> cases = {
        {"no proxy provider", nullptr, context.get(), providerDescriptor.get()},
        {"a proxy provider that is none", edges[0].get(), context.get(), providerDescriptor.get()},
        {"no context", view.get(), nullptr, providerDescriptor.get()},
        {"no provider descriptor", view.get(), context.get(), nullptr},
        {"nothing", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        KyrIAnnGeometryConnection_var connection(KyrIAnnGeometryConnection_var(view.get()));
        EXPECT_EQ(E_UNEXPECTED, provider->CreateConnection("AnnText", selections, c.proxyProvider, c.context,
                                                           c.descriptor, connection));
        EXPECT_FALSE(connection);
        // One report is expected even in the row where all three arguments are null, so the first
        // failed check ends the call. The checks also come before any change to the product, as no
        // link object exists afterwards.
        EXPECT_EQ(1u, Checks().size());
        EXPECT_EQ(0, LinksMade());
        EXPECT_TRUE(KyrHvzLinkTechnology::LinkObjectsOf(product.get()).empty());
    }
}

TEST_F(ProviderScene, ANullSelectionMakesNothing) {
    // The null entry comes third, after two valid selections. Since no link object is left behind,
    // the selections must be gone through before anything is created in the product.
    selections.Append(nullptr);
    KyrIAnnGeometryConnection_var connection;
    EXPECT_EQ(E_UNEXPECTED, Create("AnnText", connection));
    EXPECT_TRUE(KyrHvzLinkTechnology::LinkObjectsOf(product.get()).empty());
    // The flag starts at 0, a value that neither outcome uses: a failure must write -1, and the
    // test of the dimension form expects 1 on success. A flag left unwritten would thus be
    // noticed.
    int flag = 0;
    const KyrIDrwConnector_var connectors[3];
    EXPECT_EQ(E_UNEXPECTED,
              Provider()->CreateDimensionConnection(KyrDrwDimType(0), selections, connectors, KyrAnnDescription(), flag,
                                                    connection));
    EXPECT_EQ(-1, flag);
    EXPECT_FALSE(connection);
    EXPECT_TRUE(KyrHvzLinkTechnology::LinkObjectsOf(product.get()).empty());
}

TEST_F(ProviderScene, TheDimensionFormMakesADimensionWhateverItsType) {
    const KyrIDrwConnector_var connectors[3];
    int made = 0;
    // The values include a negative one and are cast without any range check. Each of them has to
    // give the same kind of annotation, so the type argument does not select what is made.
    for (int type : {0, 1, 5, 13, 42, -3}) {
        SCOPED_TRACE(type);
        int flag = 0;
        KyrIAnnGeometryConnection_var connection;
        ASSERT_EQ(S_OK, Provider()->CreateDimensionConnection(static_cast<KyrDrwDimType>(type), selections, connectors,
                                                              KyrAnnDescription(), flag, connection));
        EXPECT_EQ(1, flag);
        // The returned connection is queried directly for the annotation interface, without
        // following a link. This differs from CreateConnection, whose result is a proxy that has
        // to be resolved through AnnotationOf.
        KyrIAnnAssAnnotation_var annotation(connection.get());
        ASSERT_TRUE(annotation);
        EXPECT_STREQ("AnnAssDimension", annotation->GetImpl()->GetLateType());
        EXPECT_EQ((std::vector<KyrBaseUnknown*>{edges[0]->GetImpl(), edges[1]->GetImpl()}),
                  LinkedEdges(annotation.get()));
        ASSERT_TRUE(SetOfProduct());
        EXPECT_EQ(++made, SetOfProduct()->GetAnnotationCount());
    }
    // No proxy is made: the caller makes it.
    EXPECT_EQ(0, LinksMade());
    EXPECT_TRUE(Checks().empty());
}
TEST_F(ProviderScene, AModifiedProxyStandsForANewAnnotationOfTheTypeName) {
    KyrIAnnGeometryConnection_var proxy;
    ASSERT_EQ(S_OK, Create("AnnText", proxy));
    // Holding the old annotation keeps its object in memory after the modification. Without this,
    // a new annotation could be given the same address and the comparison below would mislead.
    KyrBaseUnknown_var before(AnnotationOf(proxy.get()).get());
    ASSERT_TRUE(before);
    // The same proxy object is passed in and read again afterwards: the modification changes what
    // it points to and does not return another connection.
    ASSERT_EQ(S_OK, Modify("AnnGDT", proxy.get()));
    KyrIAnnAssAnnotation_var after = AnnotationOf(proxy.get());
    ASSERT_TRUE(after);
    EXPECT_FALSE(KyrOmxAreCOMEqual(after, before));
    EXPECT_EQ(std::string("AnnGDT"), std::string(after->GetType().CastToCharPtr()));
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{edges[0]->GetImpl(), edges[1]->GetImpl()}), LinkedEdges(after.get()));
    // The annotation it stood for is gone from the set: only the new one is left.
    ASSERT_TRUE(SetOfProduct());
    EXPECT_EQ(1, SetOfProduct()->GetAnnotationCount());
    EXPECT_EQ(S_OK, SetOfProduct()->ContainsAnnotation(after.get()));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ProviderScene, AModificationThatCannotBeMadeLeavesTheProxy) {
    KyrIAnnGeometryConnection_var proxy;
    ASSERT_EQ(S_OK, Create("AnnText", proxy));
    KyrBaseUnknown_var before(AnnotationOf(proxy.get()).get());
    struct Case {
        const char* what;
        const char* typeName;
        KyrBaseUnknown *owner, *context, *descriptor;
    };
    // Each row spoils one argument and leaves the others valid, so a failure can be traced to that
    // argument. The null rows use a known type name, which keeps them from failing because of the
    // name.
    const std::vector<Case> cases = {
        {"a name outside the table", "Anntext", view.get(), context.get(), providerDescriptor.get()},
        {"no owner", "AnnGDT", nullptr, context.get(), providerDescriptor.get()},
        {"no context", "AnnGDT", view.get(), nullptr, providerDescriptor.get()},
        {"no provider descriptor", "AnnGDT", view.get(), context.get(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(E_UNEXPECTED, Provider()->ModifyConnection(c.typeName, selections, c.owner, c.context, c.descriptor,
                                                             proxy.get()));
        // One proxy serves all four rows, so a row that damaged it would also make the following
        // ones fail. It must still lead to the first annotation and keep its two components, which
        // means that a refused modification may not unlink it first.
        EXPECT_TRUE(KyrOmxAreCOMEqual(AnnotationOf(proxy.get()), before));
        EXPECT_EQ(2, proxy->GetComponentCount());
    }
}
}  // namespace
