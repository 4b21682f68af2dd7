// A drawing's distance dimension on the edges of a part seen through a product, end to end: the part (two
// straight edges) placed twice in the product, a 2D-layout view of the product in a drawing; two picks on the
// product's edges in the view and the view's dimension factory. The selection-set facade gives the connection to
// the product's provider, which makes a 3D annotation of the product and has the view make its proxy; the
// dimension is built on the proxy's datums. It follows a move of an instance once synchronised and updated, keeps
// its value when an edge goes, loses a target, and no longer follows once broken.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "KyrAnnSelection.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrBody.h"
#include "KyrComponentCast.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwDimensionObserverStandIn.h"
#include "KyrDrwLayoutView.h"
#include "KyrDrwSheet.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrHvzLinkTechnology.h"
#include "KyrIAnnAssAnnotation.h"
#include "KyrIAnnAnnotationSet.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIBRepAccess.h"
#include "KyrIBreakExternal.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrILgcDimension.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrILinkableObject.h"
#include "KyrIMfScopeAccess.h"
#include "KyrIProperty.h"
#include "KyrISynchronizeExternal.h"
#include "KyrLine.h"
#include "KyrOsmExternalServices.h"
#include "KyrPLMStructure.h"
#include "KyrSpecDocument.h"
#include "StraightPartEdge.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
constexpr double kTolerance = 1.0e-9;

// The part's two edges, along y, 30 long: E1 at x = 0, E2 at x = 20 (part coordinates).
constexpr double kEdgeX[2] = {0.0, 20.0};
constexpr double kEdgeLength = 30.0;

class ProxyEndToEnd : public VelmoraTest {
protected:
    ProxyEndToEnd() {
        // The host's dimension observes its references and takes part in drafting updates, as the demonstration
        // host attaches it.
        KyrDrwDimensionObserverStandIn::Attach();
        KyrDrwDimensionObserverStandIn::AttachUpdateListener();
        part = KyrPLMStructure::NewReference("PartA");
        partDocument = KyrSpecDocument::New("PartA", "KyrPart");
        partDocument->CreateContainer("KyrPrtCont", "Part");
        KyrPLMStructure::AddRepresentation(part.get(), partDocument.get());
        for (double x : kEdgeX) shapes.push_back(AddPartEdgeShape(part.get(), x, kEdgeLength));
        product = KyrPLMStructure::NewReference("Product1");
        a1 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        a2 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.2", Translation(kSecondAt));
        auto* sheet = KyrComponentCast<KyrDrwSheet>(drawing.sheet.get());
        view = KyrISpecObject_var(KyrAdopt(sheet->CreateLayoutView("Layout")).get());
        KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(view.get())->GetDocument());
        KyrPLMStructure::AddRepresentation(product.get(), document.get());
    }

    static KyrMathTransformation Translation(double x) {
        return KyrMathTransformation::Translation(KyrMathVector(x, 0, 0));
    }
    KyrDrwLayoutView* Layout() { return dynamic_cast<KyrDrwLayoutView*>(view->GetImpl()); }
    // Where edge k (from 0) of the part lies in the product through the instance placed at x.
    static KyrMathPoint Placed(int k, double instanceX, double y = 0.0) {
        return Translation(instanceX) * KyrMathPoint(kEdgeX[k], y, 0.0);
    }
    // The distance between E1 through A.1 and E2 through A.2, A.2 placed at x: between the two parallel edges,
    // from a point of the first to its foot on the second.
    static double Expected(double secondX) {
        const KyrMathPoint first = Placed(0, 0.0), second = Placed(1, secondX);
        return std::hypot(second.GetX() - first.GetX(), second.GetY() - first.GetY());
    }

    // E1 picked through A.1 and E2 through A.2 (A.2 at x), half-way up, and the distance made by the view's
    // dimension factory, its value above the edges.
    void CreateDistance(double secondX = kSecondAt) {
        const KyrMathPoint first = Placed(0, 0.0, kEdgeLength / 2), second = Placed(1, secondX, kEdgeLength / 2);
        std::unique_ptr<KyrAnnSelection> picks[2] = {
            std::unique_ptr<KyrAnnSelection>(Layout()->Pick(KyrMathPoint2D(first.GetX(), first.GetY()))),
            std::unique_ptr<KyrAnnSelection>(Layout()->Pick(KyrMathPoint2D(second.GetX(), second.GetY())))};
        ASSERT_TRUE(picks[0] && picks[1]);
        KyrListPtrKyrAnnSelection selections;
        for (auto& pick : picks) selections.Append(pick.get());
        double at[2] = {(first.GetX() + second.GetX()) / 2, kEdgeLength + 10};
        KyrIDrwViewLegacyServices_var services(view.get());
        ASSERT_TRUE(services);
        dimension = services->CreateDrwDimension(KyrDrwDimType(0), selections, at, KyrDrwDimMeasuringMode(3),
                                                 KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
        ASSERT_TRUE(dimension) << ::testing::PrintToString(Checks());
        for (int i = 0; i < 2; ++i) {
            KyrAnnAssociativity record;
            picks[i]->GetAssociativity(record);
            sides[i] = record.GetInt(5);
        }
        KyrBaseUnknown* held = nullptr;
        ASSERT_TRUE(SUCCEEDED(dimension->GetConstraintOrParameter(held)));
        proxy = KyrIAnnGeometryConnection_var(KyrAdopt(held).get());
        ASSERT_TRUE(proxy);
    }

    double Value() { return dimension->GetValue()->GetValue(); }
    // The two ends of the dimension line.
    std::vector<KyrMathPoint2D> LineEnds() {
        double p[3][2] = {};
        dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
        return {KyrMathPoint2D(p[0][0], p[0][1]), KyrMathPoint2D(p[1][0], p[1][1])};
    }
    // How far the point lies from the line along y through x (the view shows the product in its XY plane).
    static double OffEdge(const KyrMathPoint2D& point, double x) { return std::fabs(point.GetX() - x); }
    void ExpectMeasuring(double secondX) {
        EXPECT_NEAR(Expected(secondX), Value(), kTolerance);
        const std::vector<KyrMathPoint2D> ends = LineEnds();
        EXPECT_NEAR(0.0, OffEdge(ends[0], Placed(0, 0.0).GetX()), kTolerance);
        EXPECT_NEAR(0.0, OffEdge(ends[1], Placed(1, secondX).GetX()), kTolerance);
        EXPECT_FALSE(HasState());
        // The one legacy element the dimension links draws its line between the same edges.
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.get()), linked);
        KyrILgcDimension_var element(linked.get());
        ASSERT_TRUE(element);
        KyrMathPoint2D l1, l2, centre;
        int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
        element->GetDimensionLine(l1, flagA, lineA, l2, flagB, lineB, arc, centre);
        EXPECT_NEAR(0.0, OffEdge(l1, Placed(0, 0.0).GetX()), kTolerance);
        EXPECT_NEAR(0.0, OffEdge(l2, Placed(1, secondX).GetX()), kTolerance);
    }
    bool HasState() { return KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.get(), nullptr) != 0; }

    std::vector<KyrBaseUnknown_var> Datums() {
        KyrListValKyrBaseUnknown_var list;
        proxy->GetGeometries(list);
        std::vector<KyrBaseUnknown_var> datums;
        for (int i = 1; i <= list.Size(); ++i) datums.push_back(list[i]);
        return datums;
    }
    // The x where the datum's copied edge lies, as the product places it.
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
    static KyrBaseUnknown* ResultOf(KyrBaseUnknown* datum) {
        KyrIMfScopeAccess_var scope(datum);
        KyrBody_var body = scope ? scope->GetResultBody() : nullptr;
        return body ? body->GetImpl() : nullptr;
    }
    KyrIAnnAssAnnotation_var Annotation() {
        KyrBaseUnknown_var resolved;
        proxy->GetResolvedConnection(resolved);
        return KyrIAnnAssAnnotation_var(resolved.get());
    }
    static bool Deleted(KyrBaseUnknown* feature) {
        return !KyrAdopt(KyrISpecObject_var(feature)->GetFeatContainer());
    }
    void Move(KyrBaseUnknown* instance, double x) {
        dynamic_cast<KyrPLMInstance*>(instance->GetImpl())->SetPlacement(Translation(x));
    }
    // The drawing's external links synchronised: the number that failed.
    int Synchronize() {
        KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(view.get())->GetDocument());
        return KyrOsmExternalServices::SynchronizeDocument(document.get());
    }
    // A proxy of the annotation made by the view's proxy provider, as another dimension would point at it.
    KyrIAnnGeometryConnection_var AnotherProxy(KyrBaseUnknown* annotation) {
        KyrIAnnGeometryConnectionProxyProvider_var provider(view.get());
        auto target = KyrPLMStructure::NewDescriptor({}, annotation, product.get());
        auto context = KyrPLMStructure::NewDescriptor({}, view.get(), product.get());
        KyrIAnnGeometryConnection_var made;
        if (provider) provider->CreateProxy(target.get(), context.get(), made);
        return made;
    }
    KyrIAnnGeometryConnectionServices_var Services() { return KyrIAnnGeometryConnectionServices_var(proxy.get()); }
    // The drafting update of the dimension: rebuilt when its connection is not up to date.
    int Update() { return KyrDrwUpdateToolbox::UpdateDimension(dimension.get()); }
    bool CodesHold(int code) {
        KyrRawCollint codes;
        KyrDrwDimServices::GetAnalysisType(KyrBaseUnknown_var(dimension.get()), codes, 1);
        for (int i = 1; i <= codes.Size(); ++i)
            if (codes[i] == code) return true;
        return false;
    }

    static constexpr double kSecondAt = 50.0;
    TestDrawing drawing;
    KyrISpecObject_var view;
    KyrSmartPtr<KyrSpecDocument> partDocument;
    std::vector<KyrSmartPtr<KyrBRepAccessStandIn>> shapes;
    KyrBaseUnknown_var part, product, a1, a2;
    KyrIDrwDimDimension_var dimension;
    KyrIAnnGeometryConnection_var proxy;
    int sides[2] = {-1, -1};
};

TEST_F(ProxyEndToEnd, ADistanceOnTwoProductEdgesStandsOnAProxyOfAProductAnnotation) {
    ASSERT_NO_FATAL_FAILURE(CreateDistance());
    EXPECT_STREQ("AnnGeometryConnection", proxy->GetImpl()->GetLateType());
    PLMIContextualLink_var link;
    EXPECT_EQ(S_OK, KyrIAnnGeometryConnectionServices_var(proxy.get())->GetProxyLink(link));
    // A dimension 3D annotation of the product (the instances' mutual father) on the two edges, in the product's
    // link object.
    KyrIAnnAssAnnotation_var annotation = Annotation();
    ASSERT_TRUE(annotation);
    EXPECT_STREQ("AnnAssDimension", annotation->GetImpl()->GetLateType());
    EXPECT_EQ(2, KyrIAnnGeometryConnection_var(annotation.get())->GetComponentCount());
    const std::vector<KyrBaseUnknown*> linkObjects = KyrHvzLinkTechnology::LinkObjectsOf(product.get());
    ASSERT_EQ(1u, linkObjects.size());
    EXPECT_EQ(linkObjects[0], KyrHvzLinkTechnology::LinkObjectOfFeature(annotation.get()));
    // Two computed datums, each with the side of its pick.
    const std::vector<KyrBaseUnknown_var> datums = Datums();
    ASSERT_EQ(2u, datums.size());
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(Placed(i, i == 0 ? 0.0 : kSecondAt).GetX(), EdgeX(datums[i].get()), kTolerance);
        unsigned short side = 0;
        ASSERT_EQ(S_OK, KyrIProperty_var(datums[i].get())->GetShortProperty("DimensionSide", side));
        ASSERT_GE(sides[i], 0);
        EXPECT_EQ(sides[i] + 1, side);
    }
    // Built: the distance of the two edges, its line from one edge to the other.
    ExpectMeasuring(kSecondAt);
}

TEST_F(ProxyEndToEnd, AMovedInstanceIsFollowedOnceSynchronisedAndUpdated) {
    ASSERT_NO_FATAL_FAILURE(CreateDistance());
    Move(a2.get(), kSecondAt + 10);
    Update();
    ExpectMeasuring(kSecondAt);
    ASSERT_EQ(0, Synchronize());
    EXPECT_EQ(1, Update());
    ExpectMeasuring(kSecondAt + 10);
    EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
}

// The selection-set facade on the two picks, without a dimension: the proxy it makes follows the product until
// it is broken; broken, it is a direct connection whose datums stay as they were, marked not up to date.
TEST_F(ProxyEndToEnd, TheFacadesProxyFollowsTheProductUntilItIsBroken) {
    std::unique_ptr<KyrAnnSelection> picks[2] = {
        std::unique_ptr<KyrAnnSelection>(Layout()->Pick(KyrMathPoint2D(Placed(0, 0.0).GetX(), 1.0))),
        std::unique_ptr<KyrAnnSelection>(Layout()->Pick(KyrMathPoint2D(Placed(1, kSecondAt).GetX(), 1.0)))};
    ASSERT_TRUE(picks[0] && picks[1]);
    KyrListPtrKyrAnnSelection selections;
    for (int i = 0; i < 2; ++i) {
        KyrAnnAssociativity record;
        record.SetInt(5, i + 1);
        picks[i]->SetAssociativity(record);
        selections.Append(picks[i].get());
    }
    KyrIAnnSelectionSetFacade_var facade = KyrAdopt(KyrAnnSelectionSetFacade::s_CreateInstance(selections));
    ASSERT_TRUE(facade);
    EXPECT_EQ(SelectionSetExternal, facade->GetSelectionSetType());
    int flag = 0;
    const KyrIDrwConnector_var connectors[3];
    ASSERT_EQ(S_OK, facade->CreateGeometryConnection(KyrDrwDimType(0), connectors, KyrAnnDescription(0), flag, proxy))
        << ::testing::PrintToString(Checks());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(1, flag);
    KyrIAnnAssAnnotation_var annotation = Annotation();
    ASSERT_TRUE(annotation);
    EXPECT_STREQ("AnnAssDimension", annotation->GetImpl()->GetLateType());
    // The datums carry the sides of the selections.
    std::vector<KyrBaseUnknown_var> datums = Datums();
    ASSERT_EQ(2u, datums.size());
    for (int i = 0; i < 2; ++i) {
        unsigned short side = 0;
        ASSERT_EQ(S_OK, KyrIProperty_var(datums[i].get())->GetShortProperty("DimensionSide", side));
        EXPECT_EQ(i + 2, side);
        EXPECT_NEAR(Placed(i, i == 0 ? 0.0 : kSecondAt).GetX(), EdgeX(datums[i].get()), kTolerance);
    }

    Move(a2.get(), kSecondAt + 10);
    EXPECT_NEAR(Placed(1, kSecondAt).GetX(), EdgeX(datums[1].get()), kTolerance);
    ASSERT_EQ(S_OK, KyrISynchronizeExternal_var(proxy.get())->SynchronizeExternal());
    EXPECT_NEAR(Placed(1, kSecondAt + 10).GetX(), EdgeX(datums[1].get()), kTolerance);

    ASSERT_EQ(S_OK, KyrIBreakExternal_var(proxy.get())->BreakExternal());
    PLMIContextualLink_var link;
    EXPECT_NE(S_OK, Services()->GetProxyLink(link));
    KyrBaseUnknown_var after;
    EXPECT_EQ(E_FAIL, proxy->GetResolvedConnection(after));
    EXPECT_FALSE(after);
    datums = Datums();
    ASSERT_EQ(2u, datums.size());
    for (const KyrBaseUnknown_var& datum : datums) EXPECT_EQ(0, KyrISpecObject_var(datum.get())->IsUpToDate());
    Move(a2.get(), kSecondAt + 30);
    EXPECT_EQ(E_UNEXPECTED, KyrISynchronizeExternal_var(proxy.get())->SynchronizeExternal());
    EXPECT_NEAR(Placed(0, 0.0).GetX(), EdgeX(datums[0].get()), kTolerance);
    EXPECT_NEAR(Placed(1, kSecondAt + 10).GetX(), EdgeX(datums[1].get()), kTolerance);
}

// The edge goes from the part: its datum cannot be computed again (reported) and keeps the copy it holds, the
// other is computed again; the dimension keeps its value, in no state.
TEST_F(ProxyEndToEnd, AnEdgeGoneLeavesItsDatumsCopyAndTheDimensionItsValue) {
    ASSERT_NO_FATAL_FAILURE(CreateDistance());
    const std::vector<KyrBaseUnknown_var> datums = Datums();
    ASSERT_EQ(2u, datums.size());
    KyrBaseUnknown* copies[2] = {ResultOf(datums[0].get()), ResultOf(datums[1].get())};
    KyrPLMStructure::RemoveShape(part.get(), shapes[0].get());
    shapes[0] = nullptr;
    // Gone from the part, the edge is shown through neither instance.
    EXPECT_EQ(2u, Layout()->GetShownEdges().size());
    ClearChecks();

    EXPECT_EQ(0, Synchronize());
    bool reported = false;
    for (const CheckReport& report : Checks())
        reported |= report.kind == "BOOL IS FALSE" &&
                    report.source == "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionSynchronizeExternal";
    EXPECT_TRUE(reported) << ::testing::PrintToString(Checks());
    ASSERT_EQ(2u, Datums().size());
    EXPECT_EQ(copies[0], ResultOf(datums[0].get()));
    EXPECT_NEAR(Placed(0, 0.0).GetX(), EdgeX(datums[0].get()), kTolerance);
    EXPECT_NE(copies[1], ResultOf(datums[1].get()));
    EXPECT_NEAR(Placed(1, kSecondAt).GetX(), EdgeX(datums[1].get()), kTolerance);

    Update();
    ExpectMeasuring(kSecondAt);
}

// A datum's target removed: the annotation keeps the other element, the proxy one datum, and a distance on one
// element cannot be built any more.
TEST_F(ProxyEndToEnd, ATargetRemovedLeavesAOneElementAnnotationAndADimensionThatCannotBeUpdated) {
    ASSERT_NO_FATAL_FAILURE(CreateDistance());
    ASSERT_EQ(S_OK, Services()->RemoveTarget(Datums()[1].get(), KyrBaseUnknown_var(view.get()), "AnnDimension"))
        << ::testing::PrintToString(Checks());
    KyrIAnnAssAnnotation_var annotation = Annotation();
    ASSERT_TRUE(annotation);
    EXPECT_EQ(1, KyrIAnnGeometryConnection_var(annotation.get())->GetComponentCount());
    ASSERT_EQ(1u, Datums().size());
    EXPECT_NEAR(Placed(0, 0.0).GetX(), EdgeX(Datums()[0].get()), kTolerance);
    EXPECT_FALSE(HasState());
    Update();
    EXPECT_TRUE(HasState());
}

// Broken: the link goes, and with it the 3D annotation and its set unless another proxy still points at the
// annotation; the link object stays. The dimension's connection resolves to nothing any more (code 9), and a
// later move of an instance leaves the dimension as it was.
TEST_F(ProxyEndToEnd, ABrokenProxyNoLongerFollowsTheProduct) {
    for (const bool pointedElsewhere : {false, true}) {
        SCOPED_TRACE(pointedElsewhere ? "another proxy points at the annotation" : "the only proxy");
        Move(a2.get(), kSecondAt);
        ASSERT_NO_FATAL_FAILURE(CreateDistance());
        KyrIAnnAssAnnotation_var annotation = Annotation();
        ASSERT_TRUE(annotation);
        KyrIAnnAnnotationSet_var set;
        ASSERT_EQ(S_OK, annotation->GetAnnotationSet(set));
        KyrIAnnGeometryConnection_var other = pointedElsewhere ? AnotherProxy(annotation.get()) : nullptr;
        ASSERT_EQ(pointedElsewhere, other != nullptr);
        const std::vector<KyrBaseUnknown*> linkObjects = KyrHvzLinkTechnology::LinkObjectsOf(product.get());
        EXPECT_FALSE(CodesHold(9));

        ASSERT_EQ(S_OK, KyrIBreakExternal_var(proxy.get())->BreakExternal());
        PLMIContextualLink_var link;
        EXPECT_NE(S_OK, Services()->GetProxyLink(link));
        EXPECT_EQ(!pointedElsewhere, Deleted(annotation.get()));
        EXPECT_EQ(!pointedElsewhere, Deleted(set.get()));
        EXPECT_EQ(linkObjects, KyrHvzLinkTechnology::LinkObjectsOf(product.get()));
        ASSERT_EQ(2u, Datums().size());
        EXPECT_TRUE(CodesHold(9));

        const double value = Value();
        const std::vector<KyrMathPoint2D> ends = LineEnds();
        Move(a2.get(), kSecondAt + 10);
        Synchronize();
        Update();
        EXPECT_EQ(value, Value());
        EXPECT_NEAR(Expected(kSecondAt), Value(), kTolerance);
        const std::vector<KyrMathPoint2D> after = LineEnds();
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(0.0, ends[i].DistanceTo(after[i]), kTolerance);
        EXPECT_FALSE(HasState());
    }
}
}  // namespace
