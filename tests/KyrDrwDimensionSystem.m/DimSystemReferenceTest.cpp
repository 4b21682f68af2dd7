// The reference a system is measured from, on members standing on constraints: the first member of a stacked
// system, and in a chained system the member whose extension line passes nearest the pick point; a member picked
// in a system measured from a geometry connection, made from the connection's selection.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DimSystemFixture.h"
#include "CCPTestDoubles.h"
#include "contracts/TestDimensionContracts.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnSelection.h"
#include "KyrCntrUtilities.h"
#include "KyrComponentCast.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrDrwConnectorFactory.h"
#include "KyrDrwDimensionObserverStandIn.h"
#include "KyrDrwLayoutView.h"
#include "KyrDrwSheet.h"
#include "KyrEAnnGeometryConnectionServices.h"
#include "KyrError.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIBRepAccess.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrILinkableObject.h"
#include "KyrInternalCheck.h"
#include "KyrPLMStructure.h"
#include "KyrSpecDocument.h"
#include "StraightPartEdge.h"
#include "TestElements.h"

namespace {
// What a connection's targets resolve to (view points, in order) and how often they were resolved.
struct Resolution {
    std::vector<KyrBaseUnknown_var> points;
    int asked = 0;
};
std::map<KyrBaseUnknown*, Resolution>& Resolutions() {
    static std::map<KyrBaseUnknown*, Resolution> resolutions;
    return resolutions;
}

// The library's connection services, resolving a connection's targets to the view points given for it. A real
// proxy's services resolve its targets (DimSystemProxyReference below), but as selections of a descriptor with no
// point and no 2D data, which the stand-in selection cannot compute; the factory a picked member is made by then
// measures nothing and makes no member, so picked members are made from view points here.
class ResolvingServices : public KyrEAnnGeometryConnectionServices {
public:
    HRESULT ResolveTargets(KyrIAnn2DPresentationContext_var context, KyrListPtrKyrAnnSelection& selections) override {
        Resolution& resolution = Resolutions()[GetImpl()];
        ++resolution.asked;
        const KyrMathPoint2D at(0, 0);
        for (const KyrBaseUnknown_var& point : resolution.points)
            selections.Append(new KyrAnnSelection(context.get(), point.get(), &at, 0));
        return S_OK;
    }
};
}  // namespace

class DimSystemReference : public DimSystemFixture {
protected:
    // What the system hands its line-up is read from the recording one.
    DimSystemReference() { lineUpDouble = true; }
    void SetUp() override {
        DimSystemFixture::SetUp();
        AttachDimensionContracts();
    }
    // The points given go with the drawing.
    void TearDown() override {
        Resolutions().clear();
        DimSystemFixture::TearDown();
    }
    // A distance anchored at (x0, y) and (x1, y), its line 5 above.
    KyrISpecObject_var Distance(double x0, double x1, double y) { return DimSystemFixture::Distance(x0, x1, y, y + 5); }
    // Connections answer the resolving services from here on.
    static void ResolveAsGiven() {
        Resolutions().clear();
        ASSERT_EQ(S_OK,
                  (ccp::Attach<KyrIAnnGeometryConnectionServices, ResolvingServices>("AnnGeometryConnection", true)));
    }
    // A distance anchored at (x0, 0) and (x1, 0), its line at 5, on a geometry connection of the drawing (no
    // constraint: it names no element of its own) whose targets resolve to the points given.
    KyrISpecObject_var ConnectionDistance(double x0, double x1, std::vector<KyrBaseUnknown_var> targets) {
        KyrISpecObject_var connection = drawing->Instanciate("AnnGeometryConnection", nullptr, false);
        Resolutions()[connection->GetImpl()].points = std::move(targets);
        return DistanceOn(connection, x0, x1, 0, 5, 0);
    }
};

TEST_F(DimSystemReference, AStackedSystemIsMeasuredFromItsFirstMember) {
    KyrISpecObject_var system = NewSystem(2);
    KyrISpecObject_var first = Distance(0, 50, 0);
    ASSERT_EQ(S_OK, Take(system.get(), first.get()));
    KyrBaseUnknown_var reference;
    KyrMathPoint2D origin;
    // The first member's constraint names its element 1: that is the reference.
    ASSERT_EQ(S_OK, KyrIDrwDimSystemMdl_var(system.get())->GetSystemReference(reference, origin, nullptr, nullptr));
    EXPECT_EQ(KyrMathPoint2D(0, 0), origin);
    ASSERT_TRUE(reference);
    EXPECT_EQ(ElementOf(constraints[0].get(), 1), reference->GetImpl());
    // A geometry connection that is no constraint names no element 1 of its own: the member's geometry connection
    // is the reference, without a selection asked for (S_FALSE).
    constraints[0] = drawing->Instanciate("AnnGeometryConnection", nullptr, false);
    SetDimensionHolder(first.get(), constraints[0].get());
    reference = nullptr;
    ASSERT_EQ(S_FALSE, KyrIDrwDimSystemMdl_var(system.get())->GetSystemReference(reference, origin, nullptr, nullptr));
    EXPECT_EQ(KyrMathPoint2D(0, 0), origin);
    ASSERT_TRUE(reference);
    EXPECT_EQ(constraints[0]->GetImpl(), reference->GetImpl());
    // A second distance passes the stacked checker now the reference can be read.
    KyrError::SetLastError(nullptr);
    EXPECT_EQ(S_OK, Take(system.get(), Distance(0, 80, 0).get()));
    EXPECT_EQ(2u, Members(system.get()).size());
}

TEST_F(DimSystemReference, AChainedSystemTakesTheNearestExtensionLineAndSideTwoOnATie) {
    // The members go in while the system is basic: chained systems have no checker yet.
    KyrISpecObject_var system = NewSystem(0);
    ASSERT_EQ(S_OK, Take(system.get(), Distance(0, 50, 0).get()));
    ASSERT_EQ(S_OK, Take(system.get(), Distance(50, 120, 0).get()));
    KyrIDrwDimSystemMdl_var model(system.get());
    model->SetSystemType(1);
    struct Row {
        const char* name;
        KyrMathPoint2D pick;
        KyrMathPoint2D origin;
        int member;   // 0-based: the member whose constrained element is the reference
        int element;  // the element of its constraint on that side
    };
    const Row rows[] = {
        {"near the first line", {1, 30}, {0, 0}, 0, 1},
        {"on the shared line: the last winner, side 1 of the second", {50, 30}, {50, 0}, 1, 1},
        {"between the second's lines, equal distances: side 2", {85, 30}, {120, 0}, 1, 2},
    };
    // Each pick gives its origin and, as the reference, what the row expects.
    auto expectReferences = [&](const std::function<KyrBaseUnknown*(const Row&)>& expected) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            KyrBaseUnknown_var reference;
            KyrMathPoint2D origin;
            ASSERT_EQ(S_OK, model->GetSystemReference(reference, origin, &row.pick, nullptr));
            EXPECT_EQ(row.origin, origin);
            ASSERT_TRUE(reference);
            EXPECT_EQ(expected(row), reference->GetImpl());
        }
    };
    expectReferences([&](const Row& row) { return ElementOf(constraints[row.member].get(), row.element); });
    // Members whose connections are no constraints: the connection nearest the pick is the reference.
    const std::vector<KyrBaseUnknown*> members = Members(system.get());
    for (size_t m = 0; m < members.size(); ++m) {
        constraints[m] = drawing->Instanciate("AnnGeometryConnection", nullptr, false);
        SetDimensionHolder(members[m], constraints[m].get());
    }
    expectReferences([&](const Row& row) { return constraints[row.member]->GetImpl(); });
}

TEST_F(DimSystemReference, ACopiedConnectorReferenceAnswersTheItemsOfAFilterAndTheProduct) {
    // A connector reference is copied for each new member: the copy lists what the original lists.
    KyrSmartPtr<KyrDrwConnector> connector = KyrAdopt(new KyrDrwConnector(3));
    connector->SetConnectorFeature(true);
    KyrBaseUnknown_var all =
        KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector)));
    KyrBaseUnknown_var filtered =
        KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector)));
    KyrBaseUnknown_var product =
        KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector)));
    connector->SetGenItems({all});
    connector->SetGenItemsOfFilter(241, {filtered});
    connector->product = product;
    KyrBaseUnknown_var copy;
    ASSERT_EQ(S_OK, KyrDrwConnectorFactory::DuplicateDrwConnector(connector.get(), copy, nullptr));
    KyrIDrwConnector_var copied(copy.get());
    ASSERT_TRUE(copied);
    ASSERT_NE(connector->GetImpl(), copied->GetImpl());
    KyrListValKyrBaseUnknown_var items;
    ASSERT_EQ(S_OK, KyrCntrUtilities::GetGenItems(copied.get(), items, 0, 241));
    ASSERT_EQ(1, items.Size());
    EXPECT_EQ(filtered->GetImpl(), items[1]->GetImpl());
    KyrBaseUnknown_var answered = KyrCntrUtilities::GetProduct(copied.get());
    ASSERT_TRUE(answered);
    EXPECT_EQ(product->GetImpl(), answered->GetImpl());
}

class ReferenceUpdateListener : public KyrIDrwUpdateListener {};


// A 2D point of the view at the place, as an annotation sees it.
KyrBaseUnknown_var ViewPoint(KyrBaseUnknown* view, const KyrMathPoint2D& at) {
    KyrSmartPtr<KyrDMPoint2D> point = KyrAdopt(new KyrDMPoint2D(at));
    point->SetView(view);
    KyrBaseUnknown_var element(point->GetImpl());
    KyrAnnAnnotable::ScriptGeometry(element.get(), KyrAnn2DGeometry(1, {at}), {});
    return element;
}

// A stacked system whose first member stands on a geometry connection: its reference is the connection, and a
// member picked on a point is made by the factory from the connection's first selection and the pick, placed at
// the reference's origin, then taken into the system after the first member. A connection whose targets resolve
// to nothing (a direct connection, under the library's own services) gives no selection: nothing is made (an
// internal check). Through the interface, which cannot hold a selection, the reference is given without one
// (S_FALSE), the targets asked and let go.
TEST_F(DimSystemReference, AMemberPickedOnAConnectionReferenceIsMadeFromTheConnectionsSelection) {
    ccp::Attach<KyrIDrwUpdateListener, ReferenceUpdateListener>("DrwDimension");
    for (const bool resolves : {false, true}) {
        SCOPED_TRACE(resolves ? "targets resolved" : "no targets");
        constraints.clear();
        if (resolves) ResolveAsGiven();
        KyrISpecObject_var system = NewSystem(2);
        const KyrBaseUnknown_var origin = ViewPoint(drawing->view.get(), {0, 0});
        KyrISpecObject_var first = ConnectionDistance(0, 50, {origin, origin});
        ASSERT_EQ(S_OK, Take(system.get(), first.get()));
        KyrIAnn2DPresentationContext_var context;
        ASSERT_TRUE(SUCCEEDED(KyrAnnModelToolbox::Get2DPresentationContext(system.get(), context)));
        KyrIDrwDimSystemMdl_var model(system.get());
        KyrBaseUnknown_var reference, noSelection;
        KyrMathPoint2D at;
        const int asked = Resolutions()[constraints[0]->GetImpl()].asked;
        EXPECT_EQ(S_FALSE, model->GetSystemReference(reference, at, nullptr, &noSelection));
        EXPECT_EQ(nullptr, noSelection.get());
        ASSERT_TRUE(reference);
        EXPECT_EQ(constraints[0]->GetImpl(), reference->GetImpl());
        if (resolves) {
            EXPECT_EQ(asked + 1, Resolutions()[constraints[0]->GetImpl()].asked);
        }

        const KyrBaseUnknown_var picked = ViewPoint(drawing->view.get(), {80, 0});
        const KyrMathPoint2D pick(80, 0);
        KyrAnn3D2DSelection selection(context.get(), picked.get(), &pick, 0, KyrAnnConfiguration::Default);
        selection.SetGeometry(picked.get());
        const size_t requests = ViewFeatures().size();
        ClearChecks();
        KyrBaseUnknown* made = nullptr;
        const HRESULT status = model->AddDimensionFromSelection(&selection, &made, 0, 1);
        if (!resolves) {
            EXPECT_EQ(E_UNEXPECTED, status);
            EXPECT_FALSE(Checks().empty());
            ExpectNothingMade(made, requests, system.get(), first.get());
            continue;
        }
        ASSERT_EQ(S_OK, status) << ::testing::PrintToString(Checks());
        // Made on the reference's point and the picked one.
        ExpectMemberMadeOn(made, requests, origin.get(), picked.get(), system.get(), first.get());
    }
}

// A chained system whose two members stand on geometry connections, each connection selecting a point of the view
// on either extension line: a member picked in it is made by the factory from the selection of the side nearest
// the pick (of the last member winning it), and the pick; it is taken into the system after the others and handed
// to the line-up.
TEST_F(DimSystemReference, AMemberPickedInAChainedSystemIsMadeFromTheNearestSidesSelection) {
    ccp::Attach<KyrIDrwUpdateListener, ReferenceUpdateListener>("DrwDimension");
    ResolveAsGiven();
    struct Row {
        const char* name;
        KyrMathPoint2D pick;
        int member;  // 0-based: the member whose connection gives the selection
        int side;    // 0-based: the selection of that connection
    };
    const Row rows[] = {
        {"near the first member's first line: its side 1", {2, 30}, 0, 0},
        {"between the second member's lines, equal distances: its side 2", {85, 30}, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        constraints.clear();
        // The members go in while the system is basic.
        KyrISpecObject_var system = NewSystem(0);
        const double ends[2][2] = {{0, 50}, {50, 120}};
        std::vector<KyrISpecObject_var> members;
        KyrBaseUnknown_var targets[2][2];
        for (int m = 0; m < 2; ++m) {
            for (int s = 0; s < 2; ++s) targets[m][s] = ViewPoint(drawing->view.get(), {ends[m][s], 0});
            members.push_back(ConnectionDistance(ends[m][0], ends[m][1], {targets[m][0], targets[m][1]}));
            ASSERT_EQ(S_OK, Take(system.get(), members.back().get()));
        }
        KyrIDrwDimSystemMdl_var model(system.get());
        model->SetSystemType(1);
        KyrIAnn2DPresentationContext_var context;
        ASSERT_TRUE(SUCCEEDED(KyrAnnModelToolbox::Get2DPresentationContext(system.get(), context)));

        const KyrBaseUnknown_var picked = ViewPoint(drawing->view.get(), row.pick);
        KyrAnn3D2DSelection selection(context.get(), picked.get(), &row.pick, 0, KyrAnnConfiguration::Default);
        selection.SetGeometry(picked.get());
        const size_t features = ViewFeatures().size();
        ClearChecks();
        KyrBaseUnknown* made = nullptr;
        ASSERT_EQ(S_OK, model->AddDimensionFromSelection(&selection, &made, 0, 1))
            << ::testing::PrintToString(Checks());
        ASSERT_NE(nullptr, made);
        KyrIDrwDimDimension_var created(made);
        made->Release();
        ASSERT_TRUE(created);
        // The view's own legacy services made its constraint, on the side's point and the picked one.
        const std::vector<KyrBaseUnknown*> listed = ViewFeatures();
        ASSERT_EQ(features + 1, listed.size());
        KyrBaseUnknown* holder = nullptr;
        created->GetConstraintOrParameter(holder);
        KyrBaseUnknown_var held = KyrAdopt(holder);
        ASSERT_TRUE(held);
        EXPECT_EQ(listed.back(), held->GetImpl());
        EXPECT_EQ(targets[row.member][row.side]->GetImpl(), ElementOf(held.get(), 1));
        EXPECT_EQ(picked->GetImpl(), ElementOf(held.get(), 2));
        EXPECT_EQ((std::vector<KyrBaseUnknown*>{members[0]->GetImpl(), members[1]->GetImpl(), created->GetImpl()}),
                  Members(system.get()));
        EXPECT_EQ(created->GetImpl(), TestDimSystem::Of(system.get()).added.back());
    }
}

// The edges of a product seen in a 2D-layout view of the drawing: a part with one straight edge along y, 30 long,
// placed in the product once per x given; distances on two of them are made by the view's dimension factory from
// picks, on proxies of the product's 3D annotations, and systems are made in that view.
class DimSystemProxyReference : public DimSystemReference {
protected:
    static constexpr double kEdgeLength = 30.0;
    void SetUp() override {
        DimSystemReference::SetUp();
        KyrDrwDimensionObserverStandIn::Attach();
        KyrDrwDimensionObserverStandIn::AttachUpdateListener();
        part = KyrPLMStructure::NewReference("PartA");
        partDocument = KyrSpecDocument::New("PartA", "KyrPart");
        partDocument->CreateContainer("KyrPrtCont", "Part");
        KyrPLMStructure::AddRepresentation(part.get(), partDocument.get());
        shape = AddPartEdgeShape(part.get(), 0.0, kEdgeLength);
        product = KyrPLMStructure::NewReference("Product1");
        auto* sheet = KyrComponentCast<KyrDrwSheet>(drawing->sheet.get());
        layout = KyrISpecObject_var(KyrAdopt(sheet->CreateLayoutView("Layout")).get());
        KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(layout.get())->GetDocument());
        KyrPLMStructure::AddRepresentation(product.get(), document.get());
        // Its dimensions are held in its dress-up, where a system can take them.
        ASSERT_NE(nullptr, Layout()->CreateDressUp());
    }
    // The part placed at each x: its edge shown there in the view.
    void PlaceAt(const std::vector<double>& xs) {
        for (double x : xs)
            instances.push_back(KyrPLMStructure::NewInstance(
                product.get(), part.get(), ("A." + std::to_string(instances.size() + 1)).c_str(),
                KyrMathTransformation::Translation(KyrMathVector(x, 0, 0))));
    }
    KyrDrwLayoutView* Layout() { return dynamic_cast<KyrDrwLayoutView*>(layout->GetImpl()); }
    // Where the edge placed at x lies in the view, half-way up.
    static KyrMathPoint2D OnEdge(double x) {
        const KyrMathPoint placed =
            KyrMathTransformation::Translation(KyrMathVector(x, 0, 0)) * KyrMathPoint(0, kEdgeLength / 2, 0);
        return KyrMathPoint2D(placed.GetX(), placed.GetY());
    }
    // The pick of the edge placed at x.
    std::unique_ptr<KyrAnnSelection> Pick(double x) {
        return std::unique_ptr<KyrAnnSelection>(Layout()->Pick(OnEdge(x)));
    }
    // A system of the type in the layout view.
    KyrISpecObject_var NewLayoutSystem(int type) {
        KyrISpecObject_var system = drawing->Instanciate("DrwDimSystem", nullptr, false);
        if (!system || FAILED(KyrIView_var(layout.get())->AddComponent(system))) return nullptr;
        KyrIDrwDimSystemMdl_var model(system.get());
        if (model) model->SetSystemType(static_cast<unsigned char>(type));
        return system;
    }
    // A distance between the edges placed at x0 and x1, made by the view's dimension factory from their picks,
    // its value above the edges; it stands on a proxy.
    KyrIDrwDimDimension_var ProxyDistance(double x0, double x1) {
        std::unique_ptr<KyrAnnSelection> picks[2] = {Pick(x0), Pick(x1)};
        if (!picks[0] || !picks[1]) return nullptr;
        KyrListPtrKyrAnnSelection selections;
        for (auto& pick : picks) selections.Append(pick.get());
        double at[2] = {(x0 + x1) / 2, kEdgeLength + 10};
        KyrIDrwViewLegacyServices_var services(layout.get());
        if (!services) return nullptr;
        return services->CreateDrwDimension(KyrDrwDimType(0), selections, at, KyrDrwDimMeasuringMode(3),
                                            KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
    }
    static KyrIAnnGeometryConnection_var ConnectionOf(KyrBaseUnknown* dimension) {
        KyrBaseUnknown* held = nullptr;
        KyrIDrwDimDimension_var(dimension)->GetConstraintOrParameter(held);
        return KyrIAnnGeometryConnection_var(KyrAdopt(held).get());
    }
    KyrISpecObject_var layout;
    KyrSmartPtr<KyrSpecDocument> partDocument;
    KyrSmartPtr<KyrBRepAccessStandIn> shape;
    KyrBaseUnknown_var part, product;
    std::vector<KyrBaseUnknown_var> instances;
};

// A stacked system whose first member, made from picks on two product edges, stands on a proxy: the proxy is its
// reference, measured from the first member's first edge; through the interface, which cannot hold a selection,
// it is given without one (S_FALSE), and the proxy's own services resolve its targets.
TEST_F(DimSystemProxyReference, AStackedSystemOnAProxyIsMeasuredFromTheProxy) {
    PlaceAt({0, 50});
    KyrISpecObject_var system = NewLayoutSystem(2);
    ASSERT_TRUE(system);
    KyrIDrwDimDimension_var first = ProxyDistance(0, 50);
    ASSERT_TRUE(first) << ::testing::PrintToString(Checks());
    ASSERT_EQ(S_OK, Take(system.get(), first.get()));
    KyrIDrwDimSystemMdl_var model(system.get());
    KyrBaseUnknown_var reference, noSelection;
    KyrMathPoint2D at;
    EXPECT_EQ(S_FALSE, model->GetSystemReference(reference, at, nullptr, &noSelection));
    EXPECT_EQ(nullptr, noSelection.get());
    ASSERT_TRUE(reference);
    EXPECT_EQ(ConnectionOf(first.get())->GetImpl(), reference->GetImpl());
    EXPECT_NEAR(OnEdge(0).GetX(), at.GetX(), 1e-9);

    // The real services resolve the proxy's targets, one selection per edge of its annotation, seen from the
    // view, without a point or 2D data of their own.
    KyrListPtrKyrAnnSelection resolved;
    EXPECT_EQ(S_OK, KyrIAnnGeometryConnectionServices_var(reference.get())
                        ->ResolveTargets(KyrIAnn2DPresentationContext_var(layout.get()), resolved));
    EXPECT_EQ(2, resolved.Size());
    for (int i = 1; i <= resolved.Size(); ++i) {
        KyrAnnInfo info{};
        resolved[i]->GetInfo(info);
        EXPECT_EQ(2, static_cast<int>(info));
        delete resolved[i];
    }
}
