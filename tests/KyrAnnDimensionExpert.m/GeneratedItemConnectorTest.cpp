// The drafting connector of a generated item: a draw item that a view generates from 3D.
#include <gtest/gtest.h>

#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotable.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrElement.h"
#include "KyrGkxObject.h"
#include "KyrI2DWFGeometry.h"
#include "KyrInternalCheck.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Drives the toolbox call that makes a connector for a draw item and checks its result code, its
// reports and the connector creations recorded by the factory. The fixture supplies an item in the
// context of a drawing's view; each test changes that item, or a wireframe variant sharing its
// context, and then calls Create. An item seen as geometry takes the connector of its selection,
// road 3, while one seen as no geometry falls back on its first cell, road 2 or 4. Reports and
// creations accumulate within a test, so a test with several calls clears the reports or counts
// the creations.
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox";

// A generated item that is also 2D wireframe geometry of the view, so that a selection of it gives a connector.
class WireframeGenItem : public KyrDrawItemStandIn, public KyrI2DWFGeometry {
public:
    WireframeGenItem() : KyrDrawItemStandIn("KyrDrwItemLine") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrI2DWFGeometry) return static_cast<KyrI2DWFGeometry*>(this);
        return KyrDrawItemStandIn::QueryOwnInterface(iid);
    }
};

// A topology cell of the current modeler or of the legacy model.
template <class Base>
class GenItemCell : public Base {};
// The base chosen here decides the road expected later: KyrGkxObject leads to 2, KyrElement to 4.
// The returned handle owns the new cell.
template <class Base>
KyrBaseUnknown_var Cell() {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(new GenItemCell<Base>));
}

class GeneratedItemConnector : public VelmoraTest {
protected:
    void SetUp() override {
        // Connectors record this version as their first real, which the tests read back as
        // 63200.0.
        KyrAnnConfiguration::SetCurrentAnnVersion(63200);
        item = KyrAdopt(new KyrDrawItemStandIn("KyrEarlyGenItem"));
        item->context = KyrIAnn2DPresentationContext_var(drawing.view.get());
        ASSERT_TRUE(item->context);
    }
    // The connector is cleared first, so that one left by an earlier call cannot pass for the
    // result of this one.
    HRESULT Create(KyrIDrawItem* which, const KyrMathPoint2D* point = nullptr) {
        connector = nullptr;
        return KyrDrwDimExpertToolbox::CreateCntrFromGenItem(which, point, nullptr, connector);
    }
    // Needs a connector, so call it only after a successful Create.
    double ConnectorVersion() const {
        KyrAnnAssociativity record;
        connector->GetAssociativity(record);
        return record.GetReal(1);
    }
    const std::vector<KyrDrwConnectorCreation>& Created() const { return KyrDbiDrwConnectorFact::Created(); }

    // Declared first and therefore destroyed last: the item and the connector are released while
    // the drawing still exists.
    TestDrawing drawing;
    KyrSmartPtr<KyrDrawItemStandIn> item;
    KyrIDrwConnector_var connector;
};
}  // namespace

TEST_F(GeneratedItemConnector, AnItemSeenAsGeometryGetsTheConnectorOfItsSelection) {
    auto wireframe = KyrAdopt(new WireframeGenItem);
    wireframe->context = item->context;
    // The geometry is scripted for the item's KyrIDrawItem pointer, the same one later used to
    // look up its format requests.
    KyrAnnAnnotable::ScriptGeometry(static_cast<KyrIDrawItem*>(wireframe.get()),
                                    KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)}),
                                    KyrAnn3DGeometry());
    ASSERT_EQ(S_OK, Create(wireframe.get()));
    ASSERT_TRUE(connector);
    ASSERT_EQ(1u, Created().size());
    EXPECT_EQ(3, Created()[0].road);  // 2D wireframe geometry in the view
    EXPECT_EQ(63200.0, ConnectorVersion());
    const auto requests = KyrAnn3D2DSelection::GetFormatRequests(static_cast<KyrIDrawItem*>(wireframe.get()));
    // A line is no point, so one formatting is enough and no second request follows.
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(3, requests[0].measuringMode);
    EXPECT_EQ(10, int(requests[0].hint));
    EXPECT_EQ(1, requests[0].formatOption);
    EXPECT_FALSE(requests[0].withPlane);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeneratedItemConnector, AnItemSeenAsNoGeometryGetsTheConnectorOfItsFirstCell) {
    struct Case {
        const char* what;
        KyrBaseUnknown_var cell;
        int road;
    };
    const Case cases[] = {{"a cell of the current modeler", Cell<KyrGkxObject>(), 2},
                          {"a legacy cell", Cell<KyrElement>(), 4}};
    KyrBaseUnknown_var body = Cell<KyrGkxObject>();
    size_t made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh list for each case; otherwise the first case's cell would stay in front and the
        // legacy case would again give road 2.
        item->cells = KyrListValKyrBaseUnknown_var();
        item->cells.Append(c.cell);
        // A second cell of the current modeler shows that the first one decides: the legacy case
        // still expects road 4.
        item->cells.Append(Cell<KyrGkxObject>());
        item->body = body;
        ASSERT_EQ(S_OK, Create(item.get()));
        ASSERT_EQ(++made, Created().size());
        const KyrDrwConnectorCreation& creation = Created().back();
        EXPECT_EQ(c.road, creation.road);
        EXPECT_TRUE(KyrOmxAreCOMEqual(creation.geometry, c.cell));
        EXPECT_TRUE(KyrOmxAreCOMEqual(creation.body, body));
        EXPECT_TRUE(KyrOmxAreCOMEqual(creation.owner, KyrBaseUnknown_var(drawing.view.get())));
        EXPECT_EQ(creation.connector.get(), connector.get());
        EXPECT_EQ(63200.0, ConnectorVersion());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeneratedItemConnector, AnItemDrawnInTheViewIsNoGeneratedItem) {
    item->drawn = 1;
    // With this cell an undrawn item would get a connector, so the refusal comes from the drawn
    // flag alone.
    item->cells.Append(Cell<KyrGkxObject>());
    // S_FALSE counts as success for SUCCEEDED, so a caller has to look at the connector too.
    EXPECT_EQ(S_FALSE, Create(item.get()));
    EXPECT_FALSE(connector);
    EXPECT_TRUE(Created().empty());
    // No request at all: the item is turned away before it is formatted.
    EXPECT_TRUE(KyrAnn3D2DSelection::GetFormatRequests(item.get()).empty());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeneratedItemConnector, WithoutCellsOrWithCellsOfNoKnownKindNoConnectorIsMade) {
    EXPECT_EQ(E_FAIL, Create(item.get()));  // no cells
    EXPECT_TRUE(Checks().empty());
    // An empty list fails silently, but a null first cell fails with a report.
    item->cells.Append(KyrBaseUnknown_var());
    EXPECT_EQ(E_FAIL, Create(item.get()));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
    ClearChecks();
    item->cells = KyrListValKyrBaseUnknown_var();
    item->cells.Append(drawing.view.get());  // neither current nor legacy topology
    EXPECT_EQ(E_FAIL, Create(item.get()));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
    EXPECT_TRUE(Created().empty());
}

TEST_F(GeneratedItemConnector, ANullItemOrOneInNoContextIsReported) {
    EXPECT_EQ(E_UNEXPECTED, Create(nullptr));
    // A null item pointer is reported with an empty detail, unlike the null context handle below,
    // which carries the null handler text.
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, "", kSource}}), Checks());
    ClearChecks();
    item->context = nullptr;
    EXPECT_EQ(E_UNEXPECTED, Create(item.get()));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
    EXPECT_TRUE(Created().empty());
}

// The view shows the item's 3D data, an edge along the view's normal from (5, 0, 0) to (5, 0, 20), end-on: as the
// point (5, 0). An item that is no point itself is then formatted a second time, as an edge (3D type 7), and its
// 2D kind read again; still a point, it gets the connector of its selection. An item that is a point is
// formatted once.
TEST_F(GeneratedItemConnector, AnItemSeenAsAPointThoughItIsNoneIsFormattedAgainAsAnEdge) {
    struct Case {
        const char* what;
        KyrAnn2DGeometry own;
        std::vector<int> hints;
    };
    const Case cases[] = {
        {"a line of the view", KyrAnn2DGeometry(2, {KyrMathPoint2D(5, 0), KyrMathPoint2D(5, 10)}), {10, 7}},
        {"a point of the view", KyrAnn2DGeometry(1, {KyrMathPoint2D(5, 0)}), {10}},
    };
    // Counts creations across the cases, since the factory's list keeps growing: 1 after the line,
    // 2 after the point.
    size_t made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto wireframe = KyrAdopt(new WireframeGenItem);
        wireframe->context = item->context;
        KyrIDrawItem* asItem = wireframe.get();
        KyrAnnAnnotable::ScriptGeometry(
            asItem, c.own, KyrAnn3DGeometry(2, {KyrMathPoint(5, 0, 0), KyrMathPoint(5, 0, 20)}));
        ASSERT_EQ(S_OK, Create(asItem));
        ASSERT_TRUE(connector);
        ASSERT_EQ(++made, Created().size());
        EXPECT_EQ(3, Created().back().road);  // the selection's own connector: 2D wireframe geometry in the view
        EXPECT_EQ(63200.0, ConnectorVersion());
        const auto requests = KyrAnn3D2DSelection::GetFormatRequests(asItem);
        std::vector<int> hints;
        for (const auto& request : requests) {
            hints.push_back(int(request.hint));
            EXPECT_EQ(3, request.measuringMode);
            // The repeated formatting is not marked as a second pass; the two requests differ only
            // in their hint.
            EXPECT_EQ(0, request.secondPass);
            EXPECT_EQ(1, request.formatOption);
            EXPECT_FALSE(request.withPlane);
            EXPECT_EQ(0, request.last);
        }
        // Compares order as well as number: 10 comes first, and 7 follows only for the item that
        // is a line itself.
        EXPECT_EQ(c.hints, hints);
    }
    EXPECT_TRUE(Checks().empty());
}
