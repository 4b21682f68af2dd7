// The selection-set facade on selections of a product seen in a view: the set each mix of local and external
// selections makes, the provider found for external sets, its resolution, and the proxy of a dimension
// connection made in the product with the sides of its selections.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KyrAnnSelection.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrDMGeometry2D.h"
#include "KyrDictionary.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrILinkableObject.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPLMStructure.h"
#include "KyrRegistration.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "KyrTrace.h"
#include "PLMVirtualObjectDescriptor.h"
#include "TestDrawing.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"
#include "contracts/TestGeometryConnectionServices.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnSelectionSetFacade";

// A product P with a part A placed twice (A.1, A.2) and a sub-assembly S placed once (S.1) that places A twice
// (A.3, A.4); the part's edges live in the part's own document; the drawing is a document of its own.
class ProductScene : public VelmoraTest {
protected:
    ProductScene() {
        TestGeometryConnectionServices::Attach();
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
        for (const char* name : {"Edge1", "Edge2"}) {
            auto edge = KyrAdopt(new KyrSpecObject("Edge", name));
            container->AddFeature(edge.get());
            edges.push_back(KyrBaseUnknown_var(static_cast<KyrISpecObject*>(edge.get())));
        }
        KyrPLMStructure::AddRepresentation(part.get(), partDocument.get());
        localElement = drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
    }

    // A selection in the view: local (no target), or of the target descriptor, seen from the context.
    // The element picked is the local datum unless another is given.
    KyrAnnSelection* Select(PLMIOmbVirtualObjectDescriptor* target, PLMIOmbVirtualObjectDescriptor* context,
                            const TestDrawing* in = nullptr, KyrBaseUnknown* element = nullptr) {
        owned.push_back(std::make_unique<KyrAnnSelection>(
            KyrIAnn2DPresentationContext_var((in ? in : &drawing)->view.get()).get(),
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
        return Keep(KyrPLMStructure::NewDescriptor({}, drawing.view.get(), product.get()));
    }
    KyrIAnnSelectionSetFacade_var Facade() const {
        return KyrAdopt(KyrAnnSelectionSetFacade::s_CreateInstance(selections));
    }
    // The connection the product's provider makes for a text, and the call it got.
    HRESULT CreateForText(const KyrIAnnSelectionSetFacade_var& facade, KyrIAnnGeometryConnection_var& made) {
        return facade->CreateGeometryConnection("Text", made);
    }

    TestDrawing drawing;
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

TEST_F(ProductScene, AnExternalSetInAContextIsProvidedByTheMutualFatherOfItsTargets) {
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
    KyrISpecObject_var connection = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    TestGeometryConnectionServices::SetProvidedConnection(connection.get());
    for (const Case& c : cases) {
        std::unique_ptr<ScopedSetting> setting;
        if (c.setting >= 0)
            setting = std::make_unique<ScopedSetting>("KyrTlvToolsOptions", "EngineeringConnectionLocation", c.setting);
        selections = KyrListPtrKyrAnnSelection();
        PLMIOmbVirtualObjectDescriptor* context = Context();
        int edge = 0;
        for (const auto& path : c.paths) Select(Edge(path, edge++ % 2), context);
        KyrIAnnSelectionSetFacade_var facade = Facade();
        ASSERT_TRUE(facade) << c.what;
        EXPECT_EQ(SelectionSetExternal, facade->GetSelectionSetType()) << c.what;
        TestGeometryConnectionServices::ProviderCalls().clear();
        KyrIAnnGeometryConnection_var made;
        ASSERT_EQ(S_OK, CreateForText(facade, made)) << c.what;
        EXPECT_TRUE(KyrOmxAreCOMEqual(made, connection)) << c.what;
        ASSERT_EQ(1u, TestGeometryConnectionServices::ProviderCalls().size()) << c.what;
        const TestProviderCall& call = TestGeometryConnectionServices::ProviderCalls()[0];
        EXPECT_EQ(c.provider->GetImpl(), call.provider) << c.what;
        EXPECT_EQ("Text", call.typeName) << c.what;
        EXPECT_EQ(static_cast<int>(c.paths.size()), call.selections) << c.what;
        // The provider descriptor passed on is the path down to the mutual father (or the father itself).
        PLMIOmbVirtualObjectDescriptor_var providerDescriptor(call.providerDescriptor.get());
        ASSERT_TRUE(providerDescriptor) << c.what;
        KyrListValKyrBaseUnknown_var path;
        providerDescriptor->GetPath(path);
        ASSERT_EQ(static_cast<int>(c.providerPath.size()), path.Size()) << c.what;
        for (int i = 1; i <= path.Size(); ++i)
            EXPECT_EQ(c.providerPath[static_cast<size_t>(i - 1)]->GetImpl(), path[i]->GetImpl()) << c.what;
        void* leaf = nullptr;
        providerDescriptor->GetLeafObject(IID_KyrBaseUnknown, &leaf);
        KyrBaseUnknown_var designated = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
        EXPECT_EQ(c.providerPath.empty() ? c.provider->GetImpl() : nullptr,
                  designated ? designated->GetImpl() : nullptr)
            << c.what;
        // The facade's context designates the view, in the selection's context.
        PLMIOmbVirtualObjectDescriptor_var facadeContext(call.context.get());
        ASSERT_TRUE(facadeContext) << c.what;
        KyrBaseUnknown_var root;
        facadeContext->GetRootObject(root);
        EXPECT_TRUE(KyrOmxAreCOMEqual(root, product)) << c.what;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ProductScene, AnExternalSetWithoutContextIsProvidedByTheView) {
    Select(Edge({a1.get()}), nullptr);
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    EXPECT_EQ(SelectionSetExternal, facade->GetSelectionSetType());
    KyrIAnnGeometryConnection_var made;
    // The view makes no connection by type name; the product's provider was not asked.
    EXPECT_EQ(E_NOTIMPL, CreateForText(facade, made));
    EXPECT_TRUE(TestGeometryConnectionServices::ProviderCalls().empty());
    EXPECT_TRUE(Checks().empty());
}

// A descriptor of the stand-in that designates an object answering no connection provider, or a path ending
// in something that is no instance.
TEST_F(ProductScene, TheProviderIsResolvedFromItsDescriptorOrNotAtAll) {
    KyrISpecObject_var connection = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    TestGeometryConnectionServices::SetProvidedConnection(connection.get());
    // Two instances of the root: the provider designates the product, which answers.
    Select(Edge({a1.get()}), Context());
    Select(Edge({a2.get()}, 1), Context());
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    KyrIAnnGeometryConnection_var made;
    EXPECT_EQ(S_OK, facade->ModifyGeometryConnection("Text", KyrIAnnGeometryConnection_var(connection.get()).get()));
    ASSERT_EQ(1u, TestGeometryConnectionServices::ProviderCalls().size());
    EXPECT_EQ("Modify", TestGeometryConnectionServices::ProviderCalls()[0].operation);
    EXPECT_TRUE(KyrOmxAreCOMEqual(TestGeometryConnectionServices::ProviderCalls()[0].connection, connection));
    // Without the recording provider the product's own answers: this view makes no proxies, so it refuses.
    KyrDictionary::ClearFakes();
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, CreateForText(facade, made));
    EXPECT_EQ((std::vector<CheckReport>{
                  {"ON POINTER ", "NULL handler", "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionProvider"}}),
              Checks());
}

// A proxy provider of the view: it makes a proxy connection in the drawing with one datum per component asked.
class ProxyProvider : public KyrIAnnGeometryConnectionProxyProvider {
public:
    HRESULT CreateProxy(PLMIOmbVirtualObjectDescriptor* target, PLMIOmbVirtualObjectDescriptor* context,
                        KyrIAnnGeometryConnection_var& connection) override {
        Made().targets.push_back(PLMIOmbVirtualObjectDescriptor_var(target));
        Made().contexts.push_back(PLMIOmbVirtualObjectDescriptor_var(context));
        connection = KyrIAnnGeometryConnection_var(Made().proxy.get());
        return Made().status;
    }
    struct Record {
        std::vector<PLMIOmbVirtualObjectDescriptor_var> targets, contexts;
        KyrBaseUnknown_var proxy;
        HRESULT status = S_OK;
    };
    static Record& Made() {
        static Record record;
        return record;
    }
};

// A referenced-geometry datum as the proxy's components answer it (its own behaviour is not what is tested).
class Datum : public KyrIAnnReferencedGeometryDatum {};

class ProxyScene : public ProductScene {
protected:
    ProxyScene() {
        KyrDictionary::AttachFake(
            "AnnReferencedGeometryDatum", IID_KyrIAnnReferencedGeometryDatum,
            [] { return static_cast<KyrBaseUnknown*>(new Datum); }, &KyrCastTo<KyrIAnnReferencedGeometryDatum, Datum>,
            true);
        ProxyProvider::Made() = ProxyProvider::Record();
        KyrDictionary::AttachFake(
            "View", IID_KyrIAnnGeometryConnectionProxyProvider,
            [] { return static_cast<KyrBaseUnknown*>(new ProxyProvider); },
            &KyrCastTo<KyrIAnnGeometryConnectionProxyProvider, ProxyProvider>, true);
        inProduct = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
        TestGeometryConnectionServices::SetProvidedConnection(inProduct.get());
        proxy = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
        KyrISpecAttrAccess_var access(proxy.get());
        for (int i = 0; i < 4; ++i) {
            datums.push_back(drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false));
            access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents(), datums.back().get(),
                                  0);
        }
        ProxyProvider::Made().proxy = KyrBaseUnknown_var(proxy.get());
    }
    ~ProxyScene() override { ProxyProvider::Made() = ProxyProvider::Record(); }
    HRESULT CreateForDistance(const KyrIAnnSelectionSetFacade_var& facade, int& flag,
                              KyrIAnnGeometryConnection_var& connection) {
        const KyrAnnDescription description(0);
        const KyrIDrwConnector_var connectors[3];
        return facade->CreateGeometryConnection(KyrDrwDimType(0), connectors, description, flag, connection);
    }
    // The side stored on a datum (0 when it has none).
    static int SideOf(const KyrISpecObject_var& datum) {
        KyrIProperty_var properties(datum.get());
        unsigned short side = 0;
        if (!properties || !properties->ExistsProperty("DimensionSide")) return -1;
        properties->GetShortProperty("DimensionSide", side);
        return side;
    }
    KyrISpecObject_var inProduct, proxy;
    std::vector<KyrISpecObject_var> datums;
};

TEST_F(ProxyScene, AnExternalDimensionGetsAProxyWhoseDatumsKeepTheSides) {
    struct Case {
        std::vector<int> sides;     // the side word of each selection's record
        std::vector<int> expected;  // the property of each of the four datums (-1: not written)
    };
    const std::vector<Case> cases = {
        {{0}, {1, -1, -1, -1}},
        {{1, 2}, {2, 3, -1, -1}},
        {{3, 0, 1}, {0, 1, 2, -1}},
        {{2, 7, 1}, {3, 0, 2, -1}},
    };
    for (const Case& c : cases) {
        selections = KyrListPtrKyrAnnSelection();
        PLMIOmbVirtualObjectDescriptor* context = Context();
        int edge = 0;
        for (int side : c.sides) {
            KyrAnnAssociativity record;
            record.SetInt(5, side);
            Select(Edge({a1.get()}, edge++ % 2), context)->SetAssociativity(record);
        }
        for (auto& datum : datums)
            if (KyrIProperty_var properties{datum.get()}) properties->RemoveProperty("DimensionSide");
        KyrIAnnSelectionSetFacade_var facade = Facade();
        ASSERT_TRUE(facade);
        int flag = 0;
        KyrIAnnGeometryConnection_var connection;
        ASSERT_EQ(S_OK, CreateForDistance(facade, flag, connection));
        EXPECT_EQ(1, flag);
        EXPECT_TRUE(KyrOmxAreCOMEqual(connection, proxy));
        for (size_t j = 0; j < datums.size(); ++j) EXPECT_EQ(c.expected[j], SideOf(datums[j])) << j;
    }
    // The proxy provider was handed the product's connection, designated along the provider's path.
    ASSERT_FALSE(ProxyProvider::Made().targets.empty());
    void* leaf = nullptr;
    ProxyProvider::Made().targets.back()->GetLeafObject(IID_KyrBaseUnknown, &leaf);
    KyrBaseUnknown_var designated = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
    EXPECT_TRUE(KyrOmxAreCOMEqual(designated, inProduct));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ProxyScene, AFailedProxyLeavesTheProductsConnectionAndAnswersNothing) {
    ProxyProvider::Made().status = E_FAIL;
    Select(Edge({a1.get()}), Context());
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    int flag = 0;
    KyrIAnnGeometryConnection_var connection;
    EXPECT_EQ(E_UNEXPECTED, CreateForDistance(facade, flag, connection));
    EXPECT_FALSE(connection);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}

TEST_F(ProxyScene, LocalAndHybridSetsGetTheConnectionItself) {
    TestGeometryConnectionServices::SetProvidedConnection(nullptr);
    // The local pick is a line of the view, which the view's own services constrain.
    Select(nullptr, nullptr, nullptr, ViewLine().get());
    Select(Edge({a1.get()}), nullptr);
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    int flag = 0;
    KyrIAnnGeometryConnection_var connection;
    ASSERT_EQ(S_OK, CreateForDistance(facade, flag, connection));
    EXPECT_FALSE(KyrOmxAreCOMEqual(connection, proxy));
    EXPECT_TRUE(ProxyProvider::Made().targets.empty());
}
}  // namespace
