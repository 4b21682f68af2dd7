// The selection-set facade on selections of a product seen in a view: the set each mix of local and external
// selections makes, the provider found for external sets, its resolution, and the proxy of a dimension
// connection made in the product with the sides of its selections (the product's own provider, the proxies made
// by a 2D-layout view).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrComponentCast.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwSheet.h"
#include "KyrHvzLinkTechnology.h"
#include "KyrIAnnAnnotationSet.h"
#include "KyrIAnnAssAnnotation.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrIBRepAccess.h"
#include "KyrILinkableObject.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "KyrTrace.h"
#include "PLMContextualLinkServices.h"
#include "PLMVirtualObjectDescriptor.h"
#include "StraightPartEdge.h"
#include "TestDrawing.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"
#include "ProxyReads.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnSelectionSetFacade";

// A product P with a part A placed twice (A.1, A.2) and a sub-assembly S placed once (S.1) that places A twice
// (A.3, A.4); the part's edges live in the part's own document; the drawing is a document of its own.
class ProductScene : public VelmoraTest {
protected:
    ProductScene() {
        product = KyrPLMStructure::NewReference("Product1");
        part = KyrPLMStructure::NewReference("PartA");
        sub = KyrPLMStructure::NewReference("SubS");
        a1 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        a2 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.2");
        s1 = KyrPLMStructure::NewInstance(product.get(), sub.get(), "S.1");
        a3 = KyrPLMStructure::NewInstance(sub.get(), part.get(), "A.3");
        a4 = KyrPLMStructure::NewInstance(sub.get(), part.get(), "A.4");
        partDocument = KyrSpecDocument::New("PartA", "KyrPart");
        KyrSpecContainer* container = partDocument->CreateContainer("KyrPrtCont", "Part");
        // Two straight edges along y, at x = 0 and 10: a proxy's datums copy them.
        for (const char* name : {"Edge1", "Edge2"}) {
            edges.push_back(AddStraightPartEdge(container, name, 10.0 * static_cast<double>(edges.size())));
        }
        KyrPLMStructure::AddRepresentation(part.get(), partDocument.get());
        localElement = drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
    }

    // The view picks are made in (the drawing's view unless a scene sets another).
    KyrBaseUnknown* PickView() const {
        return pickView ? pickView.get() : static_cast<KyrBaseUnknown*>(drawing.view.get());
    }
    // A selection in the view: local (no target), or of the target descriptor, seen from the context.
    // The element picked is the local datum unless another is given.
    KyrAnnSelection* Select(PLMIOmbVirtualObjectDescriptor* target, PLMIOmbVirtualObjectDescriptor* context,
                            const TestDrawing* in = nullptr, KyrBaseUnknown* element = nullptr) {
        owned.push_back(std::make_unique<KyrAnnSelection>(
            KyrIAnn2DPresentationContext_var(in ? static_cast<KyrBaseUnknown*>(in->view.get()) : PickView()).get(),
            element ? element : static_cast<KyrBaseUnknown*>(localElement.get()), nullptr, 0));
        owned.back()->SetTarget(target);
        owned.back()->SetContextVOD(context);
        selections.Append(owned.back().get());
        return owned.back().get();
    }
    // A line of the view's 2D geometry, kept for the test.
    KyrBaseUnknown_var ViewLine() {
        lines.push_back(KyrAdopt(
            static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0.0, 0.0}, {10.0, 0.0})))));
        return lines.back();
    }
    PLMIOmbVirtualObjectDescriptor* Keep(PLMIOmbVirtualObjectDescriptor_var descriptor) {
        descriptors.push_back(descriptor);
        return descriptor.get();
    }
    // The descriptor of an edge through a path of instances.
    PLMIOmbVirtualObjectDescriptor* Edge(std::vector<KyrBaseUnknown*> path, int edge = 0) {
        return Keep(KyrPLMStructure::NewDescriptor(path, edges[static_cast<size_t>(edge)].get()));
    }
    // The context the view is seen in: the product's root, designating the view.
    PLMIOmbVirtualObjectDescriptor* Context() {
        return Keep(KyrPLMStructure::NewDescriptor({}, PickView(), product.get()));
    }
    KyrIAnnSelectionSetFacade_var Facade() const {
        return KyrAdopt(KyrAnnSelectionSetFacade::s_CreateInstance(selections));
    }
    // The connection the product's provider makes for a text, and the call it got.
    HRESULT CreateForText(const KyrIAnnSelectionSetFacade_var& facade, KyrIAnnGeometryConnection_var& made) {
        return facade->CreateGeometryConnection("Text", made);
    }

    TestDrawing drawing;
    KyrBaseUnknown_var pickView;
    KyrBaseUnknown_var product, part, sub, a1, a2, s1, a3, a4;
    KyrSmartPtr<KyrSpecDocument> partDocument;
    std::vector<KyrBaseUnknown_var> edges, lines;
    KyrISpecObject_var localElement;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> descriptors;
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
};

TEST_F(ProductScene, EachMixOfSelectionsMakesItsSetOrIsRefused) {
    TestDrawing other("Drawing2");
    struct Pick {
        char kind;  // 'L' local, 'E' external through A.1, 'F' external through S.1/A.3, 'O' local in another view
        bool context;
    };
    struct Case {
        const char* what;
        std::vector<Pick> picks;
        int type;             // 0: refused
        const char* refusal;  // the trace line of a refusal
    };
    const std::vector<Case> cases = {
        {"L", {{'L', false}}, 1, nullptr},
        {"E", {{'E', true}}, 2, nullptr},
        {"E without context", {{'E', false}}, 2, nullptr},
        {"LL", {{'L', false}, {'L', false}}, 1, nullptr},
        {"EE", {{'E', true}, {'E', true}}, 2, nullptr},
        {"LE", {{'L', false}, {'E', false}}, 3, nullptr},
        {"EL", {{'E', true}, {'L', false}}, 3, nullptr},
        {"LEL", {{'L', false}, {'E', false}, {'L', false}}, 3, nullptr},
        {"EEE, the third deeper", {{'E', true}, {'E', true}, {'F', true}}, 2, nullptr},
        {"another view", {{'L', false}, {'O', false}}, 0, "ERROR : Selections must have the same View"},
        {"a contextual hybrid", {{'E', true}, {'L', true}}, 0, "ERROR : Hybrid selection must not be contextual"},
        {"a context after none", {{'L', false}, {'E', true}}, 0, "ERROR : Selection must have the same context"},
        {"no context after one", {{'E', true}, {'E', false}}, 2, nullptr},
    };
    for (const Case& c : cases) {
        ClearChecks();
        KyrTrace::SetActive("Ann_Expert", 1);
        selections = KyrListPtrKyrAnnSelection();
        for (const Pick& pick : c.picks) {
            PLMIOmbVirtualObjectDescriptor* context = pick.context ? Context() : nullptr;
            if (pick.kind == 'L') Select(nullptr, context);
            if (pick.kind == 'O') Select(nullptr, context, &other);
            if (pick.kind == 'E') Select(Edge({a1.get()}), context);
            if (pick.kind == 'F') Select(Edge({s1.get(), a3.get()}), context);
        }
        KyrIAnnSelectionSetFacade_var facade = Facade();
        if (c.type == 0) {
            EXPECT_FALSE(facade) << c.what;
        } else {
            ASSERT_TRUE(facade) << c.what;
            EXPECT_EQ(c.type, facade->GetSelectionSetType()) << c.what;
        }
        if (c.refusal) {
            EXPECT_NE(std::string::npos, KyrTrace::SessionOutput().find(c.refusal)) << c.what;
        }
        EXPECT_TRUE(Checks().empty()) << c.what;
    }
}

TEST_F(ProductScene, AnotherContextIsTracedAsSuch) {
    KyrTrace::SetActive("Ann_Expert", 1);
    Select(Edge({a1.get()}), Context());
    Select(Edge({a1.get()}, 1), Keep(KyrPLMStructure::NewDescriptor({s1.get()}, drawing.view.get())));
    EXPECT_FALSE(Facade());
    EXPECT_NE(std::string::npos, KyrTrace::SessionOutput().find("ERROR : Selection must have the same context"));
}

TEST_F(ProductScene, ASecondTargetUnderAnotherRootIsRefused) {
    KyrBaseUnknown_var otherProduct = KyrPLMStructure::NewReference("Product2");
    KyrBaseUnknown_var elsewhere = KyrPLMStructure::NewInstance(otherProduct.get(), part.get(), "A.9");
    KyrTrace::SetActive("Ann_Expert", 1);
    Select(Edge({a1.get()}), nullptr);
    Select(Edge({elsewhere.get()}), nullptr);
    EXPECT_FALSE(Facade());
    EXPECT_NE(std::string::npos, KyrTrace::SessionOutput().find("ERROR : Unexpected selection root"));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ProductScene, ATargetInTheViewsOwnRepresentationIsLocal) {
    // The drawing's document is the representation of a reference of its own: the view's root.
    KyrBaseUnknown_var drawingReference = KyrPLMStructure::NewReference("DrawingRef");
    KyrILinkableObject_var linkable(drawing.view.get());
    KyrBaseUnknown_var document = KyrAdopt(linkable->GetDocument());
    KyrPLMStructure::AddRepresentation(drawingReference.get(), document.get());
    // The local pick is a line of the view, which the view's own services constrain.
    Select(Keep(KyrPLMStructure::NewDescriptor({}, localElement.get(), product.get())), nullptr, nullptr,
           ViewLine().get());
    Select(Edge({a1.get()}), nullptr);
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    EXPECT_EQ(SelectionSetHybrid, facade->GetSelectionSetType());
    // Inside a product the view is its provider through a descriptor of it.
    KyrIAnnGeometryConnection_var made;
    const KyrAnnDescription description(0);
    const KyrIDrwConnector_var connectors[3];
    int flag = 0;
    ASSERT_EQ(S_OK, facade->CreateGeometryConnection(KyrDrwDimType(0), connectors, description, flag, made));
    // The view's own legacy services made it: one dimensional constraint among the view's features, under it.
    ASSERT_TRUE(made);
    KyrISpecAttrAccess_var access(drawing.view.get());
    KyrISpecAttrKey_var features = KyrAdopt(access->GetAttrKey("_FtrList"));
    ASSERT_EQ(1, access->GetListSize(features.get()));
    KyrISpecObject_var listed = KyrAdopt(access->GetSpecObject(features.get(), 1));
    ASSERT_TRUE(listed);
    EXPECT_EQ(made->GetImpl(), listed->GetImpl());
    KyrISpecObject_var father = KyrAdopt(listed->GetFather());
    ASSERT_TRUE(father);
    EXPECT_EQ(drawing.view->GetImpl(), father->GetImpl());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ProductScene, EachReadFailureIsReported) {
    // A context whose representation is not the view's root: a part's edge.
    auto foreignContext = [&] { return Keep(KyrPLMStructure::NewDescriptor({a1.get()}, edges[0].get())); };
    // A target under another root than its context.
    KyrBaseUnknown_var otherProduct = KyrPLMStructure::NewReference("Product2");
    KyrBaseUnknown_var elsewhere = KyrPLMStructure::NewInstance(otherProduct.get(), part.get(), "A.9");
    // A root that is no product component.
    auto plain = KyrAdopt(new KyrSpecObject("Edge", "Plain"));
    struct Case {
        const char* what;
        std::function<void()> select;
        std::vector<CheckReport> reports;
    };
    const std::vector<Case> cases = {
        {"a context without root", [&] { Select(nullptr, Keep(KyrPLMStructure::NewDescriptor({}, nullptr))); },
         {{"ON POINTER ", "NULL handler", kSource}}},
        {"a context of another representation", [&] { Select(nullptr, foreignContext()); },
         {{"BOOL IS FALSE", "", kSource}}},
        {"a target without root", [&] { Select(Keep(KyrPLMStructure::NewDescriptor({}, nullptr)), nullptr); },
         {{"ON POINTER ", "NULL handler", kSource}}},
        {"a target whose root is no component",
         [&] { Select(Keep(KyrPLMStructure::NewDescriptor({}, nullptr, plain.get())), nullptr); },
         {{"ON POINTER ", "NULL handler", kSource}}},
        {"a target under another root than its context", [&] { Select(Edge({elsewhere.get()}), Context()); },
         {{"BOOL IS FALSE", "", kSource}}},
    };
    for (const Case& c : cases) {
        ClearChecks();
        selections = KyrListPtrKyrAnnSelection();
        c.select();
        EXPECT_FALSE(Facade()) << c.what;
        std::vector<CheckReport> expected = c.reports;
        expected.push_back({"BOOL IS FALSE", "", kSource});
        EXPECT_EQ(expected, Checks()) << c.what;
    }
}

TEST_F(ProductScene, AnExternalSetWithoutContextIsProvidedByTheView) {
    Select(Edge({a1.get()}), nullptr);
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    EXPECT_EQ(SelectionSetExternal, facade->GetSelectionSetType());
    KyrIAnnGeometryConnection_var made;
    // The view makes no connection by type name; the product's provider was not asked: no reference of the
    // product holds a link object.
    EXPECT_EQ(E_NOTIMPL, facade->CreateGeometryConnection("AnnText", made));
    EXPECT_FALSE(made);
    for (KyrBaseUnknown* reference : {product.get(), part.get(), sub.get()})
        EXPECT_TRUE(KyrHvzLinkTechnology::LinkObjectsOf(reference).empty());
    EXPECT_TRUE(Checks().empty());
}

// The product's provider answers a set of the drafting view, which makes no proxies: it refuses.
TEST_F(ProductScene, AViewThatMakesNoProxiesIsRefusedByTheProductsProvider) {
    Select(Edge({a1.get()}), Context());
    Select(Edge({a2.get()}, 1), Context());
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    KyrIAnnGeometryConnection_var made;
    EXPECT_EQ(E_UNEXPECTED, facade->CreateGeometryConnection("AnnText", made));
    EXPECT_FALSE(made);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler",
                                         "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionProvider"}}),
              Checks());
}

// The picks made in a 2D-layout view of the drawing, which is one of the product's representations: the
// product's own provider makes the 3D annotations and the view their proxies.
class ProxyScene : public ProductScene {
protected:
    ProxyScene() {
        auto* sheet = KyrComponentCast<KyrDrwSheet>(drawing.sheet.get());
        pickView = KyrAdopt(static_cast<KyrBaseUnknown*>(sheet->CreateLayoutView("Layout")));
        KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(pickView.get())->GetDocument());
        KyrPLMStructure::AddRepresentation(product.get(), document.get());
    }
    HRESULT CreateForDistance(const KyrIAnnSelectionSetFacade_var& facade, int& flag,
                              KyrIAnnGeometryConnection_var& connection) {
        const KyrAnnDescription description(0);
        const KyrIDrwConnector_var connectors[3];
        return facade->CreateGeometryConnection(KyrDrwDimType(0), connectors, description, flag, connection);
    }
    // Whether the annotation is in the set of one of the reference's link objects.
    static bool MadeIn(KyrBaseUnknown* reference, KyrBaseUnknown* annotation) {
        for (KyrBaseUnknown* linkObject : KyrHvzLinkTechnology::LinkObjectsOf(reference)) {
            KyrIAnnAnnotationSet_var set;
            KyrAnnHvzToolbox::RetrieveAnnAssAnnotationSetFeature(linkObject, set);
            if (set && set->ContainsAnnotation(annotation) == S_OK) return true;
        }
        return false;
    }
    // The side stored on a datum (-1 when it has none).
    static int SideOf(KyrBaseUnknown* datum) {
        KyrIProperty_var properties(datum);
        unsigned short side = 0;
        if (!properties || !properties->ExistsProperty("DimensionSide")) return -1;
        properties->GetShortProperty("DimensionSide", side);
        return side;
    }
    static std::vector<KyrBaseUnknown_var> Datums(KyrBaseUnknown* proxy) {
        std::vector<KyrBaseUnknown_var> datums;
        KyrListValKyrBaseUnknown_var components;
        KyrIAnnGeometryConnection_var(proxy)->GetGeometries(components);
        for (int i = 1; i <= components.Size(); ++i) datums.push_back(components[i]);
        return datums;
    }
};

TEST_F(ProxyScene, AnExternalSetInAContextIsProvidedByTheMutualFatherOfItsTargets) {
    struct Case {
        const char* what;
        std::vector<std::vector<KyrBaseUnknown*>> paths;
        int setting;  // -1 unset
        KyrBaseUnknown* provider;
        std::vector<KyrBaseUnknown*> providerPath;  // empty: it designates the provider itself
    };
    const std::vector<Case> cases = {
        {"two edges of one instance", {{a1.get()}, {a1.get()}}, -1, part.get(), {a1.get()}},
        {"two instances of the root", {{a1.get()}, {a2.get()}}, -1, product.get(), {}},
        {"two instances of a sub-assembly", {{s1.get(), a3.get()}, {s1.get(), a4.get()}}, -1, sub.get(),
         {s1.get()}},
        {"one instance, the setting 0", {{a1.get()}}, 0, part.get(), {a1.get()}},
        {"one instance, the setting 1: with the context", {{a1.get()}}, 1, product.get(), {}},
        {"deeper, the setting 1", {{s1.get(), a3.get()}, {s1.get(), a4.get()}}, 1, product.get(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        std::unique_ptr<ScopedSetting> setting;
        if (c.setting >= 0)
            setting = std::make_unique<ScopedSetting>("KyrTlvToolsOptions", "EngineeringConnectionLocation", c.setting);
        selections = KyrListPtrKyrAnnSelection();
        PLMIOmbVirtualObjectDescriptor* context = Context();
        int edge = 0;
        for (const auto& path : c.paths) Select(Edge(path, edge++ % 2), context);
        KyrIAnnSelectionSetFacade_var facade = Facade();
        ASSERT_TRUE(facade);
        EXPECT_EQ(SelectionSetExternal, facade->GetSelectionSetType());
        KyrIAnnGeometryConnection_var made;
        ASSERT_EQ(S_OK, facade->CreateGeometryConnection("AnnText", made)) << ::testing::PrintToString(Checks());
        ASSERT_TRUE(made);
        // A proxy of the drawing standing for a text 3D annotation of the mutual father, one element per pick.
        EXPECT_STREQ("AnnGeometryConnection", made->GetImpl()->GetLateType());
        KyrIAnnAssAnnotation_var annotation = AnnotationOf(made.get());
        ASSERT_TRUE(annotation);
        EXPECT_STREQ("AnnAssText", annotation->GetImpl()->GetLateType());
        EXPECT_TRUE(MadeIn(c.provider, annotation.get()));
        EXPECT_EQ(static_cast<int>(c.paths.size()),
                  KyrIAnnGeometryConnection_var(annotation.get())->GetComponentCount());
        EXPECT_EQ(c.paths.size(), Datums(made.get()).size());
        // The proxy points at the annotation along the provider's path (the path down to the mutual father).
        PLMIContextualLink_var link = LinkOf(made.get());
        ASSERT_TRUE(link);
        PLMIOmbVirtualObjectDescriptor_var pointed;
        link->GetPointedDescriptor(pointed);
        ASSERT_TRUE(pointed);
        KyrListValKyrBaseUnknown_var path;
        pointed->GetPath(path);
        ASSERT_EQ(static_cast<int>(c.providerPath.size()), path.Size());
        for (int i = 1; i <= path.Size(); ++i)
            EXPECT_EQ(c.providerPath[static_cast<size_t>(i - 1)]->GetImpl(), path[i]->GetImpl());
        void* leaf = nullptr;
        pointed->GetLeafObject(IID_KyrBaseUnknown, &leaf);
        KyrBaseUnknown_var designated = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
        EXPECT_EQ(annotation->GetImpl(), designated ? designated->GetImpl() : nullptr);
        // Seen from the facade's context: the view, in the product.
        PLMIOmbVirtualObjectDescriptor_var seenFrom;
        link->GetContextDescriptor(seenFrom);
        ASSERT_TRUE(seenFrom);
        KyrBaseUnknown_var root;
        seenFrom->GetRootObject(root);
        EXPECT_TRUE(KyrOmxAreCOMEqual(root, product));
        EXPECT_TRUE(Checks().empty());
    }
}

// A modification goes to the provider the descriptor resolves: the product, for two instances of its root.
TEST_F(ProxyScene, AModificationIsProvidedByTheSameFather) {
    Select(Edge({a1.get()}), Context());
    Select(Edge({a2.get()}, 1), Context());
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    KyrIAnnGeometryConnection_var made;
    ASSERT_EQ(S_OK, facade->CreateGeometryConnection("AnnText", made));
    KyrIAnnAssAnnotation_var before = AnnotationOf(made.get());
    ASSERT_TRUE(before);
    EXPECT_EQ(S_OK, facade->ModifyGeometryConnection("AnnGDT", made.get()));
    KyrIAnnAssAnnotation_var after = AnnotationOf(made.get());
    ASSERT_TRUE(after);
    EXPECT_NE(before->GetImpl(), after->GetImpl());
    EXPECT_STREQ("AnnAssGDT", after->GetImpl()->GetLateType());
    EXPECT_TRUE(MadeIn(product.get(), after.get()));
    EXPECT_EQ(2, KyrIAnnGeometryConnection_var(after.get())->GetComponentCount());
    EXPECT_EQ(2u, Datums(made.get()).size());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ProxyScene, AnExternalDimensionGetsAProxyWhoseDatumsKeepTheSides) {
    struct Case {
        std::vector<int> sides;     // the side word of each selection's record
        std::vector<int> expected;  // the property of each datum
    };
    const std::vector<Case> cases = {
        {{0}, {1}},
        {{1, 2}, {2, 3}},
        {{3, 0, 1}, {0, 1, 2}},
        {{2, 7, 1}, {3, 0, 2}},
    };
    KyrBaseUnknown* instances[] = {a1.get(), a2.get()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sides.size());
        selections = KyrListPtrKyrAnnSelection();
        PLMIOmbVirtualObjectDescriptor* context = Context();
        int edge = 0;
        for (int side : c.sides) {
            KyrAnnAssociativity record;
            record.SetInt(5, side);
            Select(Edge({instances[edge % 2]}, edge % 2), context)->SetAssociativity(record);
            ++edge;
        }
        KyrIAnnSelectionSetFacade_var facade = Facade();
        ASSERT_TRUE(facade);
        int flag = 0;
        KyrIAnnGeometryConnection_var connection;
        ASSERT_EQ(S_OK, CreateForDistance(facade, flag, connection)) << ::testing::PrintToString(Checks());
        EXPECT_EQ(1, flag);
        // The product's dimension, and its proxy in the drawing: a datum per pick, each with its side.
        KyrIAnnAssAnnotation_var annotation = AnnotationOf(connection.get());
        ASSERT_TRUE(annotation);
        EXPECT_STREQ("AnnAssDimension", annotation->GetImpl()->GetLateType());
        const KyrBaseUnknown* mutualFather = c.sides.size() == 1 ? part.get() : product.get();
        EXPECT_TRUE(MadeIn(const_cast<KyrBaseUnknown*>(mutualFather), annotation.get()));
        std::vector<int> sides;
        for (const KyrBaseUnknown_var& datum : Datums(connection.get())) sides.push_back(SideOf(datum.get()));
        EXPECT_EQ(c.expected, sides);
    }
    EXPECT_TRUE(Checks().empty());
}

// The view's proxy cannot be made (the host's link creation fails): the product's dimension stays, nothing is
// answered.
TEST_F(ProxyScene, AFailedProxyLeavesTheProductsConnectionAndAnswersNothing) {
    Select(Edge({a1.get()}), Context());
    Select(Edge({a2.get()}, 1), Context());
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    PLMContextualLinks::SetCreateAnswer(E_FAIL);
    int flag = 0;
    KyrIAnnGeometryConnection_var connection;
    EXPECT_EQ(E_UNEXPECTED, CreateForDistance(facade, flag, connection));
    EXPECT_FALSE(connection);
    const std::vector<KyrBaseUnknown*> linkObjects = KyrHvzLinkTechnology::LinkObjectsOf(product.get());
    ASSERT_EQ(1u, linkObjects.size());
    KyrIAnnAnnotationSet_var set;
    KyrAnnHvzToolbox::RetrieveAnnAssAnnotationSetFeature(linkObjects[0], set);
    ASSERT_TRUE(set);
    KyrListValKyrBaseUnknown_var annotations;
    set->GetAnnotations(annotations);
    ASSERT_EQ(1, annotations.Size());
    EXPECT_STREQ("AnnAssDimension", annotations[1]->GetImpl()->GetLateType());
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSource}), Checks().back());
}

TEST_F(ProxyScene, LocalAndHybridSetsGetTheConnectionItself) {
    // The local pick is a line of the view, which the view's own services constrain.
    Select(nullptr, nullptr, nullptr, ViewLine().get());
    Select(Edge({a1.get()}), nullptr);
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    EXPECT_EQ(SelectionSetHybrid, facade->GetSelectionSetType());
    const size_t linksBefore = PLMContextualLinks::Calls().size();
    int flag = 0;
    KyrIAnnGeometryConnection_var connection;
    ASSERT_EQ(S_OK, CreateForDistance(facade, flag, connection));
    ASSERT_TRUE(connection);
    // The view's own connection, no proxy: nothing points at the product and no link was asked for.
    EXPECT_FALSE(LinkOf(connection.get()));
    EXPECT_FALSE(AnnotationOf(connection.get()));
    EXPECT_EQ(linksBefore, PLMContextualLinks::Calls().size());
    for (KyrBaseUnknown* reference : {product.get(), part.get()})
        EXPECT_TRUE(KyrHvzLinkTechnology::LinkObjectsOf(reference).empty());
}
}  // namespace
