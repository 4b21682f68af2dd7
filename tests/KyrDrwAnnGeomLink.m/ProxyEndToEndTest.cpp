// A drawing's dimension connection on the edges of a part seen through a product, end to end: the part placed
// twice in the product, a 2D-layout view of the product, the two edges selected in the view's context; the
// selection-set facade gives the connection to the product's provider, which makes a 3D annotation of the
// product and has the view make its proxy. Synchronised, the proxy's datums hold the edges where the product
// places them, and follow a move of an instance; once broken, the proxy no longer follows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "KyrAnnSelection.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrBody.h"
#include "KyrIAnnAssAnnotation.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIBRepAccess.h"
#include "KyrIBreakExternal.h"
#include "KyrIMfScopeAccess.h"
#include "KyrIProperty.h"
#include "KyrISynchronizeExternal.h"
#include "KyrLine.h"
#include "KyrComponentCast.h"
#include "KyrDrwSheet.h"
#include "KyrILinkableObject.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
class ProxyEndToEnd : public VelmoraTest {
protected:
    ProxyEndToEnd() {
        // The part: one document, one straight edge along y through the part's origin.
        part = KyrPLMStructure::NewReference("PartA");
        partDocument = KyrSpecDocument::New("PartA", "KyrPart");
        partDocument->CreateContainer("KyrPrtCont", "Part");
        KyrPLMStructure::AddRepresentation(part.get(), partDocument.get());
        edge = KyrAdopt(new KyrBRepAccessStandIn);
        KyrBaseUnknown_var line =
            KyrAdopt<KyrBaseUnknown>(new KyrScriptedLine(KyrMathPoint(0, 0, 0), KyrMathVector(0, 1, 0)));
        KyrBaseUnknown_var cell = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(line.get()));
        edge->AppendCell(cell.get());
        edge->SetCellDimension(1);
        // The product: the part at the origin and 50 along x.
        product = KyrPLMStructure::NewReference("Product1");
        a1 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        a2 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.2",
                                          KyrMathTransformation::Translation(KyrMathVector(50, 0, 0)));
        // A 2D-layout view of the drawing, which is one of the product's representations.
        auto* sheet = KyrComponentCast<KyrDrwSheet>(drawing.sheet.get());
        view = KyrISpecObject_var(KyrAdopt(sheet->CreateLayoutView("Layout")).get());
        KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(view.get())->GetDocument());
        KyrPLMStructure::AddRepresentation(product.get(), document.get());
    }
    ~ProxyEndToEnd() override {
        for (int i = 1; i <= selections.Size(); ++i) delete selections[i];
    }

    // The edge selected through an instance, in the view seen in the product.
    void Select(KyrBaseUnknown* instance, int side) {
        auto target = KyrPLMStructure::NewDescriptor({instance}, edge.get());
        auto context = KyrPLMStructure::NewDescriptor({}, view.get(), product.get());
        auto* selection = new KyrAnnSelection(KyrIAnn2DPresentationContext_var(view.get()).get(), edge.get(), nullptr, 0);
        selection->SetTarget(target.get());
        selection->SetContextVOD(context.get());
        KyrAnnAssociativity record;
        record.SetInt(5, side);
        selection->SetAssociativity(record);
        selections.Append(selection);
    }
    // The x where the datum's copied edge crosses y = 0, as the product places it.
    static double EdgeX(KyrBaseUnknown* datum) {
        KyrIMfScopeAccess_var scope(datum);
        KyrBody_var body = scope ? scope->GetResultBody() : nullptr;
        if (!body) return NAN;
        KyrListValKyrBaseUnknown_var edges;
        body->GetAllCells(edges, 1);
        if (edges.Size() != 1) return NAN;
        KyrBaseUnknown_var curve;
        KyrEdge_var(edges[1].get())->GetCurve(curve);
        KyrLine_var line(curve.get());
        return line ? line->GetOrigin().GetX() : NAN;
    }
    std::vector<double> DatumsX() {
        std::vector<double> xs;
        KyrListValKyrBaseUnknown_var datums;
        proxy->GetGeometries(datums);
        for (int i = 1; i <= datums.Size(); ++i) xs.push_back(EdgeX(datums[i].get()));
        return xs;
    }
    // The distance the connection measures: between its two edges.
    double Distance() {
        const std::vector<double> xs = DatumsX();
        return xs.size() == 2 ? std::fabs(xs[1] - xs[0]) : NAN;
    }
    void Move(KyrBaseUnknown* instance, double x) {
        dynamic_cast<KyrPLMInstance*>(instance->GetImpl())->SetPlacement(
            KyrMathTransformation::Translation(KyrMathVector(x, 0, 0)));
    }
    HRESULT Synchronize() { return KyrISynchronizeExternal_var(proxy.get())->SynchronizeExternal(); }

    TestDrawing drawing;
    KyrISpecObject_var view;
    KyrSmartPtr<KyrSpecDocument> partDocument;
    KyrSmartPtr<KyrBRepAccessStandIn> edge;
    KyrBaseUnknown_var part, product, a1, a2;
    KyrListPtrKyrAnnSelection selections;
    KyrIAnnGeometryConnection_var proxy;
};

TEST_F(ProxyEndToEnd, TheProxyFollowsTheProductUntilItIsBroken) {
    Select(a1.get(), 1);
    Select(a2.get(), 2);
    KyrIAnnSelectionSetFacade_var facade = KyrAdopt(KyrAnnSelectionSetFacade::s_CreateInstance(selections));
    ASSERT_TRUE(facade);
    EXPECT_EQ(SelectionSetExternal, facade->GetSelectionSetType());
    int flag = 0;
    const KyrIDrwConnector_var connectors[3];
    ASSERT_EQ(S_OK, facade->CreateGeometryConnection(KyrDrwDimType(0), connectors, KyrAnnDescription(0), flag, proxy))
        << ::testing::PrintToString(Checks());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(1, flag);

    // A proxy of the drawing standing for a dimension 3D annotation of the product on the two edges.
    EXPECT_STREQ("AnnGeometryConnection", proxy->GetImpl()->GetLateType());
    KyrBaseUnknown_var resolved;
    ASSERT_EQ(S_OK, proxy->GetResolvedConnection(resolved));
    KyrIAnnAssAnnotation_var annotation(resolved.get());
    ASSERT_TRUE(annotation);
    EXPECT_STREQ("AnnAssDimension", annotation->GetImpl()->GetLateType());
    EXPECT_EQ(2, KyrIAnnGeometryConnection_var(annotation.get())->GetComponentCount());
    // Its two datums carry the sides of the selections.
    KyrListValKyrBaseUnknown_var datums;
    proxy->GetGeometries(datums);
    ASSERT_EQ(2, datums.Size());
    for (int i = 1; i <= 2; ++i) {
        unsigned short side = 0;
        ASSERT_EQ(S_OK, KyrIProperty_var(datums[i].get())->GetShortProperty("DimensionSide", side));
        EXPECT_EQ(i + 1, side);
    }

    // Synchronised: the datums hold the edges where the product places them.
    ASSERT_EQ(S_OK, Synchronize());
    EXPECT_EQ((std::vector<double>{0, 50}), DatumsX());
    EXPECT_DOUBLE_EQ(50, Distance());

    // The second instance moved: after the next synchronisation the datums follow.
    Move(a2.get(), 60);
    EXPECT_DOUBLE_EQ(50, Distance());
    ASSERT_EQ(S_OK, Synchronize());
    EXPECT_EQ((std::vector<double>{0, 60}), DatumsX());
    EXPECT_DOUBLE_EQ(60, Distance());

    // Broken: the link goes, the datums stay as they were, and a later move is not followed.
    ASSERT_EQ(S_OK, KyrIBreakExternal_var(proxy.get())->BreakExternal());
    PLMIContextualLink_var link;
    EXPECT_NE(S_OK, KyrIAnnGeometryConnectionServices_var(proxy.get())->GetProxyLink(link));
    // The connection is direct now; its datums are kept, marked not up to date.
    KyrBaseUnknown_var after;
    EXPECT_EQ(E_FAIL, proxy->GetResolvedConnection(after));
    EXPECT_FALSE(after);
    proxy->GetGeometries(datums);
    ASSERT_EQ(2, datums.Size());
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(0, KyrISpecObject_var(datums[i].get())->IsUpToDate());
    Move(a2.get(), 80);
    EXPECT_EQ(E_UNEXPECTED, Synchronize());
    EXPECT_EQ((std::vector<double>{0, 60}), DatumsX());
    EXPECT_DOUBLE_EQ(60, Distance());
}
}  // namespace
