// The graphic limits of a dimension in a view generated from 3D: the faces behind its connectors, the draw items
// the hidden-line result generated from them and the filters on those items, the list each extension line gets,
// and the relimitation on the items taken. The legacy model is ended once, except after the early returns.
#include <gtest/gtest.h>

#include <vector>

#include "KyrAnnDescription.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDressUp.h"
#include "KyrDrwView.h"
#include "KyrIDrwThread.h"
#include "KyrDrwDimGraphicLimit.h"
#include "KyrDrwHlrViewStandIn.h"
#include "KyrGeoFactory.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrPLine.h"
#include "KyrScriptedCell.h"
#include "TestDrawing.h"
#include "KyrvaModel.h"
#include "VelmoraTest.h"
#include "ConstraintDRW.h"
#include "GeneratedViews.h"

namespace {
constexpr int kOldest = 0, kNewest = 99999;

class GraphicLimitItems : public VelmoraTest {
protected:
    void SetUp() override {
        factory = drawing.GeometryFactory();
        hlr = KyrAdopt(new KyrDrwHlrViewStandIn);
        GeneratedViews::ViewOf(drawing.view.get())->SetHlrView(hlr.get());
        // A 2D distance constraint, read through the library's handler.
        cst = KyrAdopt(new ConstraintDRW("Distance.1", 2));
        constraint = KyrISpecObject_var(static_cast<KyrSpecObject*>(cst.get()));
        handler = KyrIAnnDimConstraintGeomHandler_var(constraint.get());
        ASSERT_TRUE(handler && factory);
        KyrvaModel::SetCurrent(drawing.LegacyModel());
    }
    void TearDown() override {
        handler = nullptr;
        constraint = nullptr;
        cst = nullptr;
        hlr = nullptr;
        VelmoraTest::TearDown();
    }
    static KyrBaseUnknown_var Edge() {
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrEdge*>(new KyrScriptedCell(1))));
    }
    static KyrBaseUnknown_var Face() {
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrFace*>(new KyrScriptedCell(2))));
    }
    static KyrBaseUnknown_var Connector(const std::vector<KyrBaseUnknown_var>& cells) {
        auto* connector = new KyrDrwConnector(1);
        connector->SetConnectorFeature(true);
        for (const auto& cell : cells) connector->AppendPointed(cell.get());
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
    }
    // A drawn segment generated from the cells, filed under the element in the hidden-line result.
    KyrSmartPtr<KyrDrawItemStandIn> Item(KyrBaseUnknown* element, KyrMathPoint2D a, KyrMathPoint2D b,
                                         const std::vector<KyrBaseUnknown_var>& generating,
                                         const std::vector<KyrBaseUnknown_var>* edges = nullptr) {
        auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
        item->curve = factory->CreatePLine(KyrSurParam(a.GetX(), a.GetY()), KyrSurParam(b.GetX(), b.GetY()),
                                           factory->GetViewPlane());
        KyrListValKyrBaseUnknown_var cells;
        for (const auto& cell : generating) cells.Append(cell);
        item->generatingCells = cells;
        if (edges) {
            KyrListValKyrBaseUnknown_var list;
            for (const auto& edge : *edges) list.Append(edge);
            item->generatingEdges = list;
        }
        hlr->AddItemOf(element, KyrIDrawItem_var(item.get()));
        return item;
    }
    void SetParents(const std::vector<KyrBaseUnknown_var>& parents) {
        for (int i = 1; i <= 3; ++i)
            cst->SetCstElement(i, i <= static_cast<int>(parents.size()) ? parents[i - 1].get() : nullptr);
    }
    // A distance from (0, 0) and (20, 0) up to (0, 10) and (20, 10).
    static KyrAnnDescription Distance(int version, int order = 1) {
        KyrAnnDescription description(0);
        KyrMathPoint2D points[7] = {{0, 0}, {20, 0}, {}, {0, 10}, {20, 10}, {}, {}};
        description.SetPoints(points);
        description.SetElementOrder(order);
        description.SetConfiguration(KyrAnnConfiguration(version, 0, 1.0, 0));
        return description;
    }
    void Apply(KyrAnnDescription& description, bool withHandler = true) {
        const int objects = factory->GetObjectCount();
        KyrDrwDimGraphicLimit limits(KyrBaseUnknown_var(drawing.view.get()),
                                     withHandler ? handler : KyrIAnnDimConstraintGeomHandler_var());
        const int ends = drawing.LegacyModel()->ValidationCount();
        limits(description);
        ended = drawing.LegacyModel()->ValidationCount() - ends;
        EXPECT_EQ(objects, factory->GetObjectCount());
    }

    TestDrawing drawing;
    KyrGeoFactory* factory = nullptr;
    KyrSmartPtr<KyrDrwHlrViewStandIn> hlr;
    KyrISpecObject_var constraint;
    KyrSmartPtr<ConstraintDRW> cst;
    KyrIAnnDimConstraintGeomHandler_var handler;
    int ended = 0;
};

// Element 1's face drew a segment ending on both lines at 3, element 2's at 5: the element order says which line
// reaches which.
TEST_F(GraphicLimitItems, EachLineReachesTheItemsOfItsElement) {
    KyrBaseUnknown_var f1 = Face(), f2 = Face();
    Item(f1.get(), {0, 3}, {20, 3}, {f1});
    Item(f2.get(), {20, 5}, {0, 5}, {f2});
    SetParents({Connector({f1}), Connector({f2})});
    struct Case {
        int order;
        double left, right;
    } cases[] = {{1, 3, 5}, {0, 5, 3}, {2, 5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        KyrAnnDescription description = Distance(kOldest, c.order);
        Apply(description);
        EXPECT_EQ(KyrMathPoint2D(0, c.left), description.GetPoint(4));
        EXPECT_EQ(KyrMathPoint2D(20, c.right), description.GetPoint(5));
        EXPECT_EQ(1, ended);
    }
}

TEST_F(GraphicLimitItems, ALoneConnectorServesBothLines) {
    KyrBaseUnknown_var f1 = Face();
    Item(f1.get(), {0, 3}, {20, 3}, {f1});
    SetParents({Connector({f1})});
    KyrAnnDescription description = Distance(kOldest);
    Apply(description);
    EXPECT_EQ(KyrMathPoint2D(0, 3), description.GetPoint(4));
    EXPECT_EQ(KyrMathPoint2D(20, 3), description.GetPoint(5));
}

// Silhouettes, items without generating cells and items whose generating edges are not all the connector's are
// passed over when the connector lies on edges; on a face every item it generated is taken.
TEST_F(GraphicLimitItems, ItemsFailingTheFiltersArePassedOver) {
    KyrBaseUnknown_var e1 = Edge(), e2 = Edge(), other = Edge();
    const std::vector<KyrBaseUnknown_var> both = {e1, e2}, stray = {e1, other};
    // Each passed-over item lies nearer the origins than the one taken.
    Item(e1.get(), {0, 3}, {20, 3}, both, &both)->kind = 's';
    Item(e1.get(), {0, 4}, {20, 4}, {}, nullptr);
    Item(e1.get(), {0, 5}, {20, 5}, both, &stray);
    Item(e2.get(), {0, 8}, {20, 8}, both, &both);
    SetParents({Connector({e1, e2})});
    KyrAnnDescription description = Distance(kOldest);
    Apply(description);
    EXPECT_EQ(KyrMathPoint2D(0, 8), description.GetPoint(4));
    EXPECT_EQ(KyrMathPoint2D(20, 8), description.GetPoint(5));

    KyrBaseUnknown_var f1 = Face(), f2 = Face();
    Item(f1.get(), {0, 5}, {20, 5}, {f1, other});
    Item(f2.get(), {0, 8}, {20, 8}, {f1, f2});
    SetParents({Connector({f1, f2})});
    KyrAnnDescription onFace = Distance(kOldest);
    Apply(onFace);
    EXPECT_EQ(KyrMathPoint2D(0, 5), onFace.GetPoint(4));
}

TEST_F(GraphicLimitItems, WithoutResultFacesOrWithTooManyNothingChanges) {
    // No hidden-line result: nothing, and the legacy model is not ended.
    GeneratedViews::ViewOf(drawing.view.get())->SetHlrView(nullptr);
    KyrAnnDescription description = Distance(kOldest);
    Apply(description);
    EXPECT_EQ(KyrMathPoint2D(0, 10), description.GetPoint(4));
    EXPECT_EQ(0, ended);
    GeneratedViews::ViewOf(drawing.view.get())->SetHlrView(hlr.get());

    // A connector without faces nor cells.
    SetParents({Connector({})});
    Apply(description);
    EXPECT_EQ(KyrMathPoint2D(0, 10), description.GetPoint(4));
    EXPECT_EQ(1, ended);

    // 500 faces on one side under 62190; below it, or without 62190, they are searched.
    std::vector<KyrBaseUnknown_var> faces;
    for (int i = 0; i < 500; ++i) faces.push_back(Face());
    Item(faces[0].get(), {0, 3}, {20, 3}, {faces[0]});
    SetParents({Connector(faces)});
    KyrAnnDescription many = Distance(kNewest);
    Apply(many);
    EXPECT_EQ(KyrMathPoint2D(0, 10), many.GetPoint(4));
    EXPECT_EQ(1, ended);
}
// A diameter without constraint handler takes its limits from a matching thread of its view drawn as an open arc.
TEST_F(GraphicLimitItems, ADiameterOnAnOpenThreadStopsOnItsEnds) {
    auto* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    ASSERT_NE(nullptr, view);
    auto* dressUp = dynamic_cast<KyrDrwDressUp*>(view->CreateDressUp());
    ASSERT_NE(nullptr, dressUp);
    auto thread = KyrAdopt(new KyrDrwThreadStandIn);
    dressUp->components.Append(KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(thread.get())));
    const double pi = 3.14159265358979323846;
    struct Case {
        const char* what;
        double end;
        int deletion;
        KyrMathPoint2D p2;
        bool limited;
        int rightVisibility;
    } cases[] = {
        {"both ends on the arc", 1.5 * pi, 0, {-10, 0}, true, 2},
        {"the second end off it", 1.5 * pi, 0, {10 * std::cos(1.75 * pi), 10 * std::sin(1.75 * pi)}, true, 1},
        {"a thread deleted in the view", 1.5 * pi, 1, {-10, 0}, false, 1},
        {"a whole thread", 2.0 * pi, 0, {-10, 0}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        thread->arc = KyrMathCircleArc2D({0, 0}, 10.0, 0.0, c.end);
        thread->deletion = c.deletion;
        KyrAnnDescription description(9);
        KyrMathPoint2D points[7] = {{10, 0}, c.p2, {}, {20, 20}, {30, 30}, {0, 0}, {}};
        description.SetPoints(points);
        description.SetValue(20.0);
        description.SetConfiguration(KyrAnnConfiguration(kOldest, 0, 1.0, 0));
        Apply(description, false);
        const KyrMathPoint2D end(10 * std::cos(c.end), 10 * std::sin(c.end));
        EXPECT_NEAR(c.limited ? 10.0 : 20.0, description.GetPoint(4).GetX(), 1e-9);
        EXPECT_NEAR(c.limited ? end.GetY() : 30.0, description.GetPoint(5).GetY(), 1e-9);
        int left = 0, right = 0;
        description.GetExtLineVisibility(left, right);
        EXPECT_EQ(c.limited ? 2 : 1, left);
        EXPECT_EQ(c.rightVisibility, right);
        EXPECT_EQ(1, ended);
    }
}
}  // namespace

namespace {
// The behaviours on the cells a connector gives and on the items taken from them, each just before and from its
// version: a connector on a vertex, then faces, whose item of its first face ends on the lines at 3.
// - 62116: a lone face brings the connector's other cells (the vertex) along: two cells, and an item generated
//   from the face and another cell no longer matches them all;
// - 64200: with 62140, three cells and an item of one generating cell without generating edges is taken;
// - 64210: the same with four cells, taken since the last cell is a face.
TEST_F(GraphicLimitItems, TheCellBehavioursDecideWhichItemsAreTaken) {
    struct Case {
        const char* what;
        int faces;
        bool otherGenerating;  // the item is generated from the first face and a cell the connector lacks
        int version;
        bool taken;
    };
    const Case cases[] = {
        {"a lone face, before 62116", 1, true, 62115, true},   {"a lone face, from 62116", 1, true, 62116, false},
        {"three faces, before 64200", 3, false, 64199, false}, {"three faces, from 64200", 3, false, 64200, true},
        {"four faces, before 64210", 4, false, 64209, false},  {"four faces, from 64210", 4, false, 64210, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrBaseUnknown_var vertex =
            KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrVertex*>(new KyrScriptedCell(0))));
        std::vector<KyrBaseUnknown_var> pointed = {vertex};
        for (int i = 0; i < c.faces; ++i) pointed.push_back(Face());
        KyrBaseUnknown_var other = Face();
        std::vector<KyrBaseUnknown_var> generating = {pointed[1]};
        if (c.otherGenerating) generating.push_back(other);
        Item(pointed[1].get(), {0, 3}, {20, 3}, generating);
        SetParents({Connector(pointed)});
        KyrAnnDescription description = Distance(c.version);
        Apply(description);
        EXPECT_EQ(KyrMathPoint2D(0, c.taken ? 3 : 10), description.GetPoint(4));
        EXPECT_EQ(KyrMathPoint2D(20, c.taken ? 3 : 10), description.GetPoint(5));
        EXPECT_EQ(1, ended);
    }
}
}  // namespace
