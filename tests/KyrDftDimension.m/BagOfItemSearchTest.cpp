// The draw items tracing the 3D element behind a connector: the choice of search by the reference's kind and
// version, the search through the connector's generated items, the search through the view's hidden-line
// result, and the bag of the view made of them under the view's conditions.
#include <gtest/gtest.h>

#include <vector>

#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAssocPosToolbox.h"
#include "KyrBagOfItemToolbox.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwAssociativeOrientation.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwConnector.h"
#include "KyrDrwHlrViewStandIn.h"
#include "KyrScriptedCell.h"
#include "KyrIAnn2DSymbol.h"
#include "KyrIDftRough.h"
#include "KyrISpecAttrAccess.h"
#include "KyrSpecKinds.h"
#include "TestAnnotations.h"
#include "TestDrawing.h"
#include "StoreAsComponent.h"
#include "VelmoraTest.h"
#include "ViewServicesWithoutBags.h"
#include "contracts/TestBuildDoubles.h"
#include "GeneratedViews.h"
#include "KyrDbiUpdateToolbox.h"

namespace {
const char* const kSource = "Velmora\\KyrDftDimension.m\\src\\KyrBagOfItemToolbox";

// A 2D symbol whose property lets it follow its geometry in a locked view.
class Symbol : public KyrSpecObject, public KyrIAnn2DSymbol {
public:
    explicit Symbol(int property) : KyrSpecObject("DrwRough", "Symbol"), property(property) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DSymbol) return static_cast<KyrIAnn2DSymbol*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    int GetIntProperty() override { return property; }
    int property;
};

class BagOfItemSearch : public VelmoraTest {
protected:
    BagOfItemSearch() {
        TestBuildDoubles::Attach();
        spec = KyrIAnnViewSpec_var(drawing.view.get());
        connector = KyrAdopt(new KyrDrwConnector(3));
        position =
            KyrAdopt(new KyrDrwAssociativePosition(nullptr, KyrAssPositioningBehavior(0), KyrAssProjectingMode(0)));
        position->version = 20;
    }
    KyrIDrwConnector_var Connector() { return KyrIDrwConnector_var(static_cast<KyrIDrwConnector*>(connector.get())); }
    // A draw item on the segment, of the kind letter, in the product.
    static KyrSmartPtr<KyrDrawItemStandIn> Item(KyrMathPoint2D a, KyrMathPoint2D b, char kind = 'v',
                                                KyrBaseUnknown* product = nullptr) {
        auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
        item->start = a;
        item->end = b;
        item->kind = kind;
        item->product = product;
        return item;
    }
    static std::vector<KyrBaseUnknown_var> Items(std::initializer_list<KyrDrawItemStandIn*> items) {
        std::vector<KyrBaseUnknown_var> list;
        for (KyrDrawItemStandIn* item : items) list.emplace_back(static_cast<KyrIDrawItem*>(item));
        return list;
    }
    static std::vector<KyrBaseUnknown*> Of(const KyrListValKyrIDrawItem_var& list) {
        std::vector<KyrBaseUnknown*> found;
        for (int k = 1; k <= list.Size(); ++k) found.push_back(list[k]->GetImpl());
        return found;
    }
    void ScriptReference(const KyrAnn2DGeometry& geometry) {
        KyrAnnAnnotable::ScriptGeometry(connector.get(), geometry, KyrAnn3DGeometry());
    }

    TestDrawing drawing;
    KyrIAnnViewSpec_var spec;
    KyrSmartPtr<KyrDrwConnector> connector;
    KyrSmartPtr<KyrDrwAssociativePosition> position;
};

// Versions 4 and below of a position, and below 3 of an orientation, take the hidden-line search (which answers
// E_FAIL without a hidden-line result); the others, and any other reference, the generated-item search.
TEST_F(BagOfItemSearch, TheReferenceKindAndVersionChooseTheSearch) {
    auto orientation = KyrAdopt(new KyrDrwAssociativeOrientation(nullptr, 0));
    auto other = KyrAdopt(new KyrSpecObject("DrwAssocOther", "Other"));
    struct Case {
        const char* name;
        KyrBaseUnknown* reference;
        int version;
        bool old;
    };
    const Case cases[] = {
        {"position 4", static_cast<KyrSpecObject*>(position.get()), 4, true},
        {"position 5", static_cast<KyrSpecObject*>(position.get()), 5, false},
        {"orientation 2", static_cast<KyrSpecObject*>(orientation.get()), 2, true},
        {"orientation 3", static_cast<KyrSpecObject*>(orientation.get()), 3, false},
        {"another reference", other.get(), 0, false},
    };
    for (const Case& c : cases) {
        position->version = c.version;
        orientation->version = c.version;
        connector->filtersAsked.clear();
        KyrListValKyrIDrawItem_var items;
        const HRESULT answer =
            KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnector(c.reference, spec, Connector(), items);
        // The test view's own hidden-line view is no hidden-line result: the old search fails; the new one,
        // without a reference geometry, asks the relaxed filter and answers S_OK.
        EXPECT_EQ(c.old ? E_FAIL : S_OK, answer) << c.name;
        EXPECT_EQ(c.old ? std::vector<int>{} : std::vector<int>{3}, connector->filtersAsked) << c.name;
    }
    ClearChecks();
    KyrListValKyrIDrawItem_var items;
    EXPECT_EQ(E_UNEXPECTED,
              KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnector(nullptr, spec, Connector(), items));
    EXPECT_EQ(E_UNEXPECTED,
              KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnector(other.get(), spec, nullptr, items));
    EXPECT_EQ(
        (std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}, {"ON POINTER ", "NULL handler", kSource}}),
        Checks());
}

TEST_F(BagOfItemSearch, TheNewSearchFiltersTheGeneratedItems) {
    KyrBaseUnknown* reference = static_cast<KyrSpecObject*>(position.get());
    auto a = Item({0, 0}, {10, 0});
    auto b = Item({0, 5}, {10, 5});
    auto silhouette = Item({0, 9}, {10, 9}, 's');
    auto relaxed = Item({3, 3}, {4, 4});
    struct Case {
        const char* name;
        bool reference;
        std::vector<KyrBaseUnknown_var> strict, loose;
        HRESULT answer;
        std::vector<KyrBaseUnknown*> found;
        std::vector<int> filters;
    };
    const Case cases[] = {
        {"no reference geometry: relaxed filter, S_OK even when empty", false, Items({a.get()}), {}, S_OK, {}, {3}},
        {"the strict filter's items, silhouettes removed",
         true,
         Items({a.get(), silhouette.get(), b.get()}),
         Items({relaxed.get()}),
         S_OK,
         {a->GetImpl(), b->GetImpl()},
         {0xF3}},
        {"only silhouettes: the relaxed filter",
         true,
         Items({silhouette.get()}),
         Items({relaxed.get()}),
         S_OK,
         {relaxed->GetImpl()},
         {0xF3, 3}},
        {"nothing at all: S_FALSE", true, {}, {}, S_FALSE, {}, {0xF3, 3}},
    };
    for (const Case& c : cases) {
        connector = KyrAdopt(new KyrDrwConnector(3));
        if (c.reference) ScriptReference(KyrAnn2DGeometry(2, {{0, 0}, {10, 0}}));
        connector->SetGenItemsOfFilter(0xF3, c.strict);
        connector->SetGenItemsOfFilter(3, c.loose);
        KyrListValKyrIDrawItem_var items;
        EXPECT_EQ(c.answer,
                  KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorNew(reference, spec, Connector(), items))
            << c.name;
        EXPECT_EQ(c.found, Of(items)) << c.name;
        EXPECT_EQ(c.filters, connector->filtersAsked) << c.name;
    }
    // A reference the host cannot configure.
    ClearChecks();
    KyrAssocPosToolbox::Refuse(reference);
    KyrListValKyrIDrawItem_var items;
    EXPECT_EQ(E_UNEXPECTED,
              KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorNew(reference, spec, Connector(), items));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}

// The list is emptied when its first item's geometry differs from the reference's, unless the reference belongs
// to a balloon itself (version 11 and above, reference not a point or line); a balloon's reference then takes
// every item of the instance (filter 7).
TEST_F(BagOfItemSearch, TheDropRuleAndTheBalloonFallback) {
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwBalloon", TestAnnotations::kAnnotation | KyrStandInBalloon));
    KyrISpecObject_var balloon = drawing.MakeFeature("DrwBalloon", "Balloon");
    ASSERT_TRUE(balloon);
    StoreAsComponent(balloon.get(), static_cast<KyrSpecObject*>(position.get()), "Reference");
    ASSERT_EQ(1, KyrBagOfItemToolbox::IsABalloonAssoc(static_cast<KyrSpecObject*>(position.get())));
    auto other = Item({0, 5}, {10, 5});
    auto instance = Item({1, 1}, {2, 2});
    struct Case {
        const char* name;
        int version;
        KyrAnn2DGeometry reference;
        std::vector<KyrBaseUnknown*> found;
    };
    const Case cases[] = {
        {"version 11, a circle: kept", 11, KyrAnn2DGeometry(3, {{0, 0}, {1, 0}}), {other->GetImpl()}},
        {"version 11, a line: dropped, the instance's items",
         11,
         KyrAnn2DGeometry(2, {{0, 0}, {10, 0}}),
         {instance->GetImpl()}},
        {"version 10, a circle: dropped", 10, KyrAnn2DGeometry(3, {{0, 0}, {1, 0}}), {instance->GetImpl()}},
        {"version 12, a line: kept", 12, KyrAnn2DGeometry(2, {{0, 0}, {10, 0}}), {other->GetImpl()}},
    };
    for (const Case& c : cases) {
        connector = KyrAdopt(new KyrDrwConnector(3));
        position->version = c.version;
        ScriptReference(c.reference);
        connector->SetGenItemsOfFilter(0xF3, Items({other.get()}));
        connector->SetGenItemsOfFilter(3, {});
        connector->SetGenItemsOfFilter(7, Items({instance.get()}));
        KyrListValKyrIDrawItem_var items;
        EXPECT_EQ(S_OK, KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorNew(
                            static_cast<KyrSpecObject*>(position.get()), spec, Connector(), items))
            << c.name;
        EXPECT_EQ(c.found, Of(items)) << c.name;
    }
}

// A roughness symbol's reference of version 15 or more keeps, of several items, those on the first item's line;
// when none but that one passes it is alone, and when none passes the list stays.
TEST_F(BagOfItemSearch, TheRoughnessFilterKeepsTheItemsOnTheFirstLine) {
    // A roughness symbol, as the predicate sees it.
    class Rough : public Symbol, public KyrIDftRough {
    public:
        Rough() : Symbol(0) {}
        void* QueryOwnInterface(const KyrIID& iid) override {
            if (iid == IID_KyrIDftRough) return static_cast<KyrIDftRough*>(this);
            return Symbol::QueryOwnInterface(iid);
        }
    };
    auto rough = KyrAdopt(new Rough);
    StoreAsComponent(static_cast<KyrSpecObject*>(rough.get()), static_cast<KyrSpecObject*>(position.get()),
                     "Reference");
    ASSERT_EQ(1, KyrBagOfItemToolbox::IsARoughnessAssoc(static_cast<KyrSpecObject*>(position.get())));
    auto first = Item({0, 0}, {10, 0});
    auto onLine = Item({20, 0}, {30, 0});
    auto parallel = Item({0, 5}, {10, 5});
    auto crossing = Item({5, -5}, {5, 5});
    struct Case {
        const char* name;
        int version;
        std::vector<KyrBaseUnknown_var> items;
        std::vector<KyrBaseUnknown*> found;
    };
    const Case cases[] = {
        {"on the line kept",
         15,
         Items({first.get(), parallel.get(), onLine.get(), crossing.get()}),
         {first->GetImpl(), onLine->GetImpl()}},
        {"below version 15 nothing filtered",
         14,
         Items({first.get(), parallel.get()}),
         {first->GetImpl(), parallel->GetImpl()}},
        {"one item never filtered", 15, Items({first.get()}), {first->GetImpl()}},
    };
    for (const Case& c : cases) {
        connector = KyrAdopt(new KyrDrwConnector(3));
        position->version = c.version;
        // The reference is the first item's line: nothing dropped.
        ScriptReference(KyrAnn2DGeometry(2, {{0, 0}, {10, 0}}));
        connector->SetGenItemsOfFilter(0xF3, c.items);
        KyrListValKyrIDrawItem_var items;
        EXPECT_EQ(S_OK, KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorNew(
                            static_cast<KyrSpecObject*>(position.get()), spec, Connector(), items))
            << c.name;
        EXPECT_EQ(c.found, Of(items)) << c.name;
    }
}
// The hidden-line search: the vertex's first item (of the connector's product when it has one), else the
// connector's own items, else for a balloon the product instance's; E_FAIL without a hidden-line result.
TEST_F(BagOfItemSearch, TheOldSearchWalksTheHiddenLineResult) {
    KyrBaseUnknown* reference = static_cast<KyrSpecObject*>(position.get());
    KyrListValKyrIDrawItem_var items;
    EXPECT_EQ(E_INVALIDARG,
              KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorOld(reference, nullptr, Connector(), items));
    EXPECT_EQ(E_INVALIDARG,
              KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorOld(reference, spec, nullptr, items));
    EXPECT_EQ(E_FAIL, KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorOld(reference, spec, Connector(), items));

    auto hlr = KyrAdopt(new KyrDrwHlrViewStandIn);
    GeneratedViews::ViewOf(drawing.view.get())->SetHlrView(hlr.get());
    auto vertex = KyrAdopt(new KyrScriptedCell(KyrMathPoint(1, 2, 3)));
    auto productA = KyrAdopt(new KyrSpecObject("Product", "A"));
    auto productB = KyrAdopt(new KyrSpecObject("Product", "B"));
    auto ofOther = Item({0, 0}, {0, 0}, 'v', productA.get());
    auto ofB = Item({0, 0}, {0, 0}, 'v', productB.get());
    auto second = Item({0, 0}, {0, 0}, 'v', productB.get());
    auto unrelated = Item({5, 5}, {6, 6});
    for (auto* item : {ofOther.get(), ofB.get(), second.get()})
        item->generatingElement = static_cast<KyrVertex*>(vertex.get());
    for (auto* item : {unrelated.get(), ofOther.get(), ofB.get(), second.get()})
        hlr->all.emplace_back(static_cast<KyrIDrawItem*>(item));
    connector->AppendElement(static_cast<KyrVertex*>(vertex.get()));
    struct Case {
        const char* name;
        KyrBaseUnknown* product;
        std::vector<KyrBaseUnknown*> found;
    };
    const Case cases[] = {
        {"the vertex's first item", nullptr, {ofOther->GetImpl()}},
        {"the vertex's first item of the product", productB.get(), {ofB->GetImpl()}},
    };
    for (const Case& c : cases) {
        connector->product = c.product;
        items = KyrListValKyrIDrawItem_var();
        EXPECT_EQ(S_OK,
                  KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorOld(reference, spec, Connector(), items))
            << c.name;
        EXPECT_EQ(c.found, Of(items)) << c.name;
    }
    EXPECT_EQ(2, hlr->prepared);

    // A connector on no vertex: its own items; none, and a balloon's reference: the product instance's.
    connector = KyrAdopt(new KyrDrwConnector(3));
    connector->product = productA.get();
    hlr->byConnector[connector->GetImpl()] = {KyrIDrawItem_var(static_cast<KyrIDrawItem*>(unrelated.get()))};
    items = KyrListValKyrIDrawItem_var();
    EXPECT_EQ(S_OK, KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorOld(reference, spec, Connector(), items));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{unrelated->GetImpl()}, Of(items));
    hlr->byConnector.clear();
    hlr->byProduct[productA->GetImpl()] = {KyrIDrawItem_var(static_cast<KyrIDrawItem*>(ofOther.get()))};
    items = KyrListValKyrIDrawItem_var();
    EXPECT_EQ(S_OK, KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorOld(reference, spec, Connector(), items));
    EXPECT_TRUE(Of(items).empty());
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwBalloon", TestAnnotations::kAnnotation | KyrStandInBalloon));
    KyrISpecObject_var balloon = drawing.MakeFeature("DrwBalloon", "Balloon");
    StoreAsComponent(balloon.get(), static_cast<KyrSpecObject*>(position.get()), "Reference");
    EXPECT_EQ(S_OK, KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorOld(reference, spec, Connector(), items));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{ofOther->GetImpl()}, Of(items));
}

// A connector that is a feature gives its topology to the hidden-line search: the items of each edge and face in
// order, within the connector's product; a topology of no edge or face found but untraced answers S_FALSE; a list
// given with items is kept.
TEST_F(BagOfItemSearch, TheOldSearchTakesTheItemsOfTheConnectorsEdgesAndFaces) {
    KyrBaseUnknown* reference = static_cast<KyrSpecObject*>(position.get());
    auto hlr = KyrAdopt(new KyrDrwHlrViewStandIn);
    GeneratedViews::ViewOf(drawing.view.get())->SetHlrView(hlr.get());
    auto edge = KyrAdopt(new KyrScriptedCell(1));
    auto face = KyrAdopt(new KyrScriptedCell(2));
    auto vertex = KyrAdopt(new KyrScriptedCell(0));
    auto productA = KyrAdopt(new KyrSpecObject("Product", "A"));
    auto productB = KyrAdopt(new KyrSpecObject("Product", "B"));
    auto productC = KyrAdopt(new KyrSpecObject("Product", "C"));
    auto edgeOfA = Item({0, 0}, {10, 0}, 'v', productA.get());
    auto edgeOfB = Item({0, 1}, {10, 1}, 'v', productB.get());
    auto faceOfA = Item({0, 2}, {10, 2}, 'v', productA.get());
    auto faceOfA2 = Item({0, 3}, {10, 3}, 'h', productA.get());
    hlr->AddItemOf(static_cast<KyrEdge*>(edge.get()), static_cast<KyrIDrawItem*>(edgeOfA.get()));
    hlr->AddItemOf(static_cast<KyrEdge*>(edge.get()), static_cast<KyrIDrawItem*>(edgeOfB.get()));
    hlr->AddItemOf(static_cast<KyrFace*>(face.get()), static_cast<KyrIDrawItem*>(faceOfA.get()));
    hlr->AddItemOf(static_cast<KyrFace*>(face.get()), static_cast<KyrIDrawItem*>(faceOfA2.get()));
    // The vertex has items too, yet is neither an edge nor a face.
    hlr->AddItemOf(static_cast<KyrVertex*>(vertex.get()), static_cast<KyrIDrawItem*>(edgeOfB.get()));
    KyrBaseUnknown* e = static_cast<KyrEdge*>(edge.get());
    KyrBaseUnknown* f = static_cast<KyrFace*>(face.get());
    KyrBaseUnknown* v = static_cast<KyrVertex*>(vertex.get());
    struct Case {
        const char* name;
        std::vector<KyrBaseUnknown*> cells;
        KyrBaseUnknown* product;
        HRESULT answer;
        std::vector<KyrBaseUnknown*> found;
    };
    const Case cases[] = {
        {"a face then an edge, of any product",
         {f, e},
         nullptr,
         S_OK,
         {faceOfA->GetImpl(), faceOfA2->GetImpl(), edgeOfA->GetImpl(), edgeOfB->GetImpl()}},
        {"an edge and a face of product A",
         {e, v, f},
         productA.get(),
         S_OK,
         {edgeOfA->GetImpl(), faceOfA->GetImpl(), faceOfA2->GetImpl()}},
        {"only a vertex: found, no trace", {v}, nullptr, S_FALSE, {}},
        {"an edge of another product: found, no trace", {e}, productC.get(), S_FALSE, {}},
        {"no topology: nothing found", {}, nullptr, S_OK, {}},
    };
    for (const Case& c : cases) {
        KyrSmartPtr<KyrDrwConnectorFeature> made = KyrAdopt(new KyrDrwConnectorFeature(3));
        for (KyrBaseUnknown* cell : c.cells) made->AppendPointed(cell);
        made->product = c.product;
        ASSERT_TRUE(KyrISpecObject_var(static_cast<KyrIDrwConnector*>(made.get()))) << c.name;
        KyrListValKyrIDrawItem_var items;
        EXPECT_EQ(c.answer,
                  KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorOld(
                      reference, spec, KyrIDrwConnector_var(static_cast<KyrIDrwConnector*>(made.get())), items))
            << c.name;
        EXPECT_EQ(c.found, Of(items)) << c.name;
    }
    // A list given with items is kept as it is: the topology is not walked.
    KyrSmartPtr<KyrDrwConnectorFeature> made = KyrAdopt(new KyrDrwConnectorFeature(3));
    made->AppendPointed(e);
    KyrListValKyrIDrawItem_var items;
    items.Append(KyrIDrawItem_var(static_cast<KyrIDrawItem*>(faceOfA.get())));
    EXPECT_EQ(S_OK, KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorOld(
                        reference, spec, KyrIDrwConnector_var(static_cast<KyrIDrwConnector*>(made.get())), items));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{faceOfA->GetImpl()}, Of(items));
}

// The bag: the view's items but silhouettes and other products' items when the view may take them; an empty
// bag with S_FALSE when it is being updated (3, 6), unusable, or locked (unless the symbol's property allows).
TEST_F(BagOfItemSearch, TheBagFollowsTheViewsConditions) {
    KyrBaseUnknown* reference = static_cast<KyrSpecObject*>(position.get());
    auto productA = KyrAdopt(new KyrSpecObject("Product", "A"));
    auto kept = Item({0, 0}, {10, 0}, 'v', productA.get());
    auto otherProduct = Item({0, 0}, {10, 0}, 'v', nullptr);
    ScriptReference(KyrAnn2DGeometry(2, {{0, 0}, {10, 0}}));
    connector->product = productA.get();
    connector->SetGenItemsOfFilter(0xF3, Items({kept.get(), otherProduct.get()}));
    KyrIDrwBagOfItems_var bag;
    ASSERT_EQ(S_OK, KyrBagOfItemToolbox::ComputeBagOfItemsFromConnector(reference, spec, Connector(), bag));
    ASSERT_TRUE(bag);
    EXPECT_EQ(drawing.view->GetImpl(), bag->GetReferenceView()->GetImpl());
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{kept->GetImpl()}, Of(bag->GetItemList()));

    auto owner = KyrAdopt(new Symbol(0));
    StoreAsComponent(static_cast<KyrSpecObject*>(owner.get()), static_cast<KyrSpecObject*>(position.get()),
                     "Reference");
    struct Case {
        const char* name;
        int status;
        bool usable, locked;
        int property;
        HRESULT answer;
        size_t items;
    };
    const Case cases[] = {
        {"updating (3)", 3, true, false, 0, S_FALSE, 0},
        {"updating (6)", 6, true, false, 0, S_FALSE, 0},
        {"unusable", 0, false, false, 0, S_FALSE, 0},
        {"locked", 0, true, true, 0, S_FALSE, 0},
        {"locked, the symbol allowed", 0, true, true, 1, S_OK, 1},
        {"status 2", 2, true, false, 0, S_OK, 1},
    };
    for (const Case& c : cases) {
        KyrDbiUpdateToolbox::SetViewUpdateStatus(drawing.view.get(), c.status);
        // An unusable result: its hidden-line view says so.
        KyrSmartPtr<KyrDrwHlrViewStandIn> unusable;
        if (!c.usable) {
            unusable = KyrAdopt(new KyrDrwHlrViewStandIn);
            unusable->SetFlag(false);
        }
        GeneratedViews::ViewOf(drawing.view.get())->SetHlrView(unusable.get());
        TestBuildDoubles::LockOf(drawing.view.get()).locked = c.locked;
        owner->property = c.property;
        connector->filtersAsked.clear();
        bag = nullptr;
        EXPECT_EQ(c.answer, KyrBagOfItemToolbox::ComputeBagOfItemsFromConnector(reference, spec, Connector(), bag))
            << c.name;
        ASSERT_TRUE(bag) << c.name;
        EXPECT_EQ(static_cast<int>(c.items), bag->GetNumberOfItems()) << c.name;
        // A view that may not take the bag is not searched.
        EXPECT_EQ(c.answer == S_OK, !connector->filtersAsked.empty()) << c.name;
    }
    // No bag can be made; a null connector.
    // A drafting view's own services always make a bag: on a fresh view, services that make none.
    ViewServicesWithoutBags::Attach();
    KyrIView_var refusing = KyrAdopt(drawing.sheet->CreateView("refusing"));
    EXPECT_EQ(E_FAIL, KyrBagOfItemToolbox::ComputeBagOfItemsFromConnector(
                          reference, KyrIAnnViewSpec_var(refusing.get()), Connector(), bag));
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, KyrBagOfItemToolbox::ComputeBagOfItemsFromConnector(reference, spec, nullptr, bag));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}
}  // namespace
