// A 2D-layout view of a product draws the product's geometry: the bounded straight edges of the shapes of the
// references its instances place, placed from the product down; a pick on one is a selection of 3D geometry seen
// in the view. The geometry of copied cells reaches an annotation parent of an element that has none of its own.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotableElement.h"
#include "KyrAnnParent.h"
#include "KyrComponentCast.h"
#include "KyrDrwLayoutView.h"
#include "KyrDrwSheet.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrIBRepAccess.h"
#include "KyrILinkableObject.h"
#include "KyrMfTopoServices.h"
#include "KyrPLMStructure.h"
#include "StraightPartEdge.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
constexpr double kTolerance = 1.0e-12;

KyrMathTransformation Translation(double x, double y) {
    return KyrMathTransformation::Translation(KyrMathVector(x, y, 0));
}

class LayoutViewProduct : public VelmoraTest {
protected:
    // P places the sub-assembly S (S.1 at x = 10) holding the part A (A.1 at y = 5), and A directly (A.2 at
    // x = 100). A shows one shape: a bounded edge (0, 0)-(0, 10), an unbounded line and a vertex.
    LayoutViewProduct() {
        product = KyrPLMStructure::NewReference("P");
        sub = KyrPLMStructure::NewReference("S");
        part = KyrPLMStructure::NewReference("A");
        s1 = KyrPLMStructure::NewInstance(product.get(), sub.get(), "S.1", Translation(10, 0));
        a1 = KyrPLMStructure::NewInstance(sub.get(), part.get(), "A.1", Translation(0, 5));
        a2 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.2", Translation(100, 0));
        shape = KyrAdopt(new KyrBRepAccessStandIn);
        edge = BoundedStraightCell(KyrMathPoint(0, 0, 0), KyrMathPoint(0, 10, 0));
        shape->AppendCell(edge.get());
        KyrBaseUnknown_var line =
            KyrAdopt<KyrBaseUnknown>(new KyrScriptedLine(KyrMathPoint(5, 0, 0), KyrMathVector(0, 1, 0)));
        shape->AppendCell(KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(line.get())).get());
        shape->AppendCell(KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(KyrMathPoint(1, 1, 0))).get());
        KyrPLMStructure::AddShape(part.get(), shape.get());
        auto* sheet = KyrComponentCast<KyrDrwSheet>(drawing.sheet.get());
        view = KyrBaseUnknown_var(KyrAdopt(sheet->CreateLayoutView("Layout")).get());
        KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(view.get())->GetDocument());
        KyrPLMStructure::AddRepresentation(product.get(), document.get());
    }
    KyrDrwLayoutView* Layout() { return dynamic_cast<KyrDrwLayoutView*>(view->GetImpl()); }
    static void ExpectPoint(double x, double y, const KyrMathPoint2D& point) {
        EXPECT_NEAR(x, point.GetX(), kTolerance);
        EXPECT_NEAR(y, point.GetY(), kTolerance);
    }

    TestDrawing drawing;
    KyrBaseUnknown_var product, sub, part, s1, a1, a2, view, edge;
    KyrSmartPtr<KyrBRepAccessStandIn> shape;
};

TEST_F(LayoutViewProduct, TheViewShowsEachBoundedStraightEdgeThroughEachInstance) {
    const std::vector<KyrDrwLayoutView::ShownEdge> shown = Layout()->GetShownEdges();
    ASSERT_EQ(2u, shown.size());
    // Depth first: through S.1 and A.1, then through A.2.
    ASSERT_EQ(2u, shown[0].path.size());
    EXPECT_EQ(s1->GetImpl(), shown[0].path[0]->GetImpl());
    EXPECT_EQ(a1->GetImpl(), shown[0].path[1]->GetImpl());
    ASSERT_EQ(1u, shown[1].path.size());
    EXPECT_EQ(a2->GetImpl(), shown[1].path[0]->GetImpl());
    const double placed[2][2] = {{10, 5}, {100, 0}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(edge->GetImpl(), shown[i].cell->GetImpl());
        EXPECT_EQ(static_cast<KyrBaseUnknown*>(shape.get()), shown[i].shape->GetImpl());
        ASSERT_EQ(2u, shown[i].seen.GetPoints().size());
        ExpectPoint(placed[i][0], placed[i][1], shown[i].seen.GetPoints()[0]);
        ExpectPoint(placed[i][0], placed[i][1] + 10, shown[i].seen.GetPoints()[1]);
    }
    // A shape the part no longer shows is drawn through no instance.
    KyrPLMStructure::RemoveShape(part.get(), shape.get());
    EXPECT_TRUE(Layout()->GetShownEdges().empty());
}

TEST_F(LayoutViewProduct, AViewOfNoProductShowsNothing) {
    TestDrawing other("Drawing2");
    auto* sheet = KyrComponentCast<KyrDrwSheet>(other.sheet.get());
    KyrBaseUnknown_var loose(KyrAdopt(sheet->CreateLayoutView("Loose")).get());
    auto* layout = dynamic_cast<KyrDrwLayoutView*>(loose->GetImpl());
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->GetShownEdges().empty());
    EXPECT_EQ(nullptr, std::unique_ptr<KyrAnnSelection>(layout->Pick(KyrMathPoint2D(0, 0))));
}

TEST_F(LayoutViewProduct, APickSelectsTheNearestShownEdgeWithinOne) {
    struct Case {
        double x, y;
        int edge;  // the shown edge picked, -1 none
    } cases[] = {{10.5, 8, 0}, {9.0, 15, 0}, {100.9, 3, 1}, {11.5, 8, -1}, {10, 16.5, -1}, {50, 5, -1}};
    const std::vector<KyrDrwLayoutView::ShownEdge> shown = Layout()->GetShownEdges();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pick at (" << c.x << ", " << c.y << ")");
        const KyrMathPoint2D at(c.x, c.y);
        std::unique_ptr<KyrAnnSelection> picked(Layout()->Pick(at));
        if (c.edge < 0) {
            EXPECT_EQ(nullptr, picked);
            continue;
        }
        auto* selection = dynamic_cast<KyrAnn3D2DSelection*>(picked.get());
        ASSERT_TRUE(selection);
        EXPECT_EQ(edge->GetImpl(), selection->GetElement()->GetImpl());
        KyrMathPoint2D point;
        ASSERT_EQ(S_OK, selection->GetPoint(point));
        ExpectPoint(c.x, c.y, point);
        // Seen in the view where the instances place it.
        KyrAnn2DGeometry seen;
        ASSERT_EQ(S_OK, selection->Get2DGeometry(seen, 0));
        ASSERT_EQ(2u, seen.GetPoints().size());
        for (int k = 0; k < 2; ++k) {
            ExpectPoint(shown[c.edge].seen.GetPoints()[k].GetX(), shown[c.edge].seen.GetPoints()[k].GetY(),
                        seen.GetPoints()[k]);
        }
        KyrMathTransformation assembly;
        selection->GetAssemblyTransformation(assembly);
        const KyrMathPoint origin = assembly * KyrMathPoint(0, 0, 0);
        ExpectPoint(shown[c.edge].seen.GetPoints()[0].GetX(), shown[c.edge].seen.GetPoints()[0].GetY(),
                    KyrMathPoint2D(origin.GetX(), origin.GetY()));
        // The target: the shape through the instances; the context: the view in the product.
        PLMIOmbVirtualObjectDescriptor_var target, context;
        ASSERT_EQ(S_OK, selection->GetTarget(target));
        ASSERT_EQ(S_OK, selection->GetContextVOD(context));
        KyrListValKyrBaseUnknown_var path;
        target->GetPath(path);
        ASSERT_EQ(static_cast<int>(shown[c.edge].path.size()), path.Size());
        for (int k = 1; k <= path.Size(); ++k)
            EXPECT_EQ(shown[c.edge].path[static_cast<size_t>(k - 1)]->GetImpl(), path[k]->GetImpl());
        void* leaf = nullptr;
        target->GetLeafObject(IID_KyrBaseUnknown, &leaf);
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
        EXPECT_EQ(static_cast<KyrBaseUnknown*>(shape.get()), held ? held->GetImpl() : nullptr);
        leaf = nullptr;
        context->GetLeafObject(IID_KyrBaseUnknown, &leaf);
        held = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
        EXPECT_EQ(view->GetImpl(), held ? held->GetImpl() : nullptr);
        KyrBaseUnknown_var root;
        context->GetRootObject(root);
        EXPECT_EQ(product->GetImpl(), root ? root->GetImpl() : nullptr);
    }
}

TEST_F(LayoutViewProduct, ACopiedBoundedEdgeKeepsItsEndsMoved) {
    KyrListValKyrBaseUnknown_var cells;
    cells.Append(edge);
    KyrBody_var copy = KyrMfTopoServices::DuplicateBody(nullptr, cells, Translation(3, 4), nullptr, nullptr, nullptr,
                                                        0, nullptr, 0);
    ASSERT_TRUE(copy);
    KyrListValKyrBaseUnknown_var copied;
    copy->GetAllCells(copied, 1);
    ASSERT_EQ(1, copied.Size());
    auto* cell = dynamic_cast<KyrScriptedCell*>(copied[1]->GetImpl());
    ASSERT_TRUE(cell);
    KyrMathPoint start, end;
    ASSERT_TRUE(cell->GetEnds(start, end));
    EXPECT_NEAR(0.0, start.DistanceTo(KyrMathPoint(3, 4, 0)), kTolerance);
    EXPECT_NEAR(0.0, end.DistanceTo(KyrMathPoint(3, 14, 0)), kTolerance);
}

TEST_F(LayoutViewProduct, TheDraftingUpdateOfNoDimensionDoesNothing) {
    EXPECT_EQ(-1, KyrDrwUpdateToolbox::UpdateDimension(nullptr));
    EXPECT_EQ(-1, KyrDrwUpdateToolbox::UpdateDimension(view.get()));
}

// An element with no geometry of its own gives its parent the geometry of its first cell, its cell count and
// its side (none without one); without cells the parent has no geometry.
TEST_F(LayoutViewProduct, AParentOfAnElementWithoutGeometryReadsItsFirstCell) {
    auto element = KyrAdopt(new KyrAnnAnnotableElement);
    element->AddGeometry(BoundedStraightCell(KyrMathPoint(7, 1, 0), KyrMathPoint(7, 4, 0)).get());
    element->AddGeometry(edge.get());
    element->SetSide(2);
    const KyrIAnn2DPresentationContext_var context(view.get());
    KyrAnnParent parent(element.get(), context.get(), KyrAnnConfiguration::Default);
    int size = 0;
    parent.GetGeomListSize(size);
    EXPECT_EQ(2, size);
    KyrAnnAssociativity record;
    parent.GetAssociativity(record);
    EXPECT_EQ(2, record.GetInt(5));
    ASSERT_EQ(S_OK, parent.Compute2DDataFor3DParent());
    KyrAnn2DGeometry seen;
    ASSERT_EQ(S_OK, parent.Get2DGeometry(seen, 0));
    ASSERT_EQ(2u, seen.GetPoints().size());
    ExpectPoint(7, 1, seen.GetPoints()[0]);
    ExpectPoint(7, 4, seen.GetPoints()[1]);

    // Without a side the record's word 5 is a new record's.
    auto unsided = KyrAdopt(new KyrAnnAnnotableElement);
    unsided->AddGeometry(edge.get());
    KyrAnnAnnotableSide side;
    EXPECT_EQ(E_FAIL, unsided->GetAnnotatedSide(side));
    KyrAnnParent withoutSide(unsided.get(), context.get(), KyrAnnConfiguration::Default);
    withoutSide.GetAssociativity(record);
    EXPECT_EQ(KyrAnnAssociativity().GetInt(5), record.GetInt(5));

    auto empty = KyrAdopt(new KyrAnnAnnotableElement);
    KyrAnnParent none(empty.get(), context.get(), KyrAnnConfiguration::Default);
    KyrAnnType type{};
    EXPECT_EQ(E_FAIL, none.GetType(type, 1));
    // Its record codes nothing: a new one's.
    none.GetAssociativity(record);
    EXPECT_EQ(KyrAnnAssociativity().GetInt(5), record.GetInt(5));
}
}  // namespace
