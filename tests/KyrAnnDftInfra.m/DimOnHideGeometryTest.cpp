// Whether a dimension stands on geometry its generated view hides.
#include <gtest/gtest.h>

#include <vector>

#include "DimensionBuilder.h"
#include "KyrDictionary.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIDimCst.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrRegistration.h"
#include "KyrSpecKinds.h"
#include "contracts/TestDimensionFixture.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"
#include "GeneratedViews.h"

namespace {
// Checks when IsDimOnHideGeometry says that a dimension stands on hidden geometry, and which check
// reports it leaves behind. Connector scripts a parent by its state, its pointed geometry and its
// generated items, and Hidden passes up to three such parents on with a mode. S_OK stands for
// changed connectors whose geometry has no generated items, where the mode settles whether one of
// them is enough. DimOnHideGeometryCst runs the same question on a dimension with a reference
// holder, so that DimCst can supply the elements when no given parent is a connector.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices";

class DimOnHideGeometry : public VelmoraTest {
protected:
    void SetUp() override {
        AttachDimensionContracts();
        // The hidden line view must be on before a test asks, since with it off even a connector
        // that counts is answered with E_FAIL.
        GeneratedViews::SetHiddenLineView(drawing.view.get(), true);
        placed = drawing.Instanciate("DrwDimension");
        dimension = KyrIDrwDimDimension_var(placed.get());
        ASSERT_TRUE(dimension);
    }
    void TearDown() override {
        // Both handles are let go before the base class tears the session down, the interface
        // handle ahead of the feature it came from.
        dimension = nullptr;
        placed = nullptr;
        VelmoraTest::TearDown();
    }
    // A connector feature in that state, pointing at geometry (or at nothing), with that many generated items
    // listed with that status.
    KyrBaseUnknown_var Connector(int state, int generatedItems, HRESULT listing = S_OK, bool pointing = true) const {
        auto* connector = new KyrDrwConnector(1);
        // The cast goes through KyrIDrwConnector to name one path to KyrBaseUnknown, as the class
        // also serves KyrIConnector. The adopted handle then owns the connector, and the raw
        // pointer stays usable only because that handle lives until the return.
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
        Prepare(*connector, state, generatedItems, listing, pointing);
        return held;
    }
    void Prepare(KyrDrwConnector& connector, int state, int generatedItems, HRESULT listing, bool pointing) const {
        connector.SetConnectorFeature(true);
        // Without this call the connector points at nothing, which differs from pointing at
        // geometry that has no generated items: the first spoils the answer in mode 0, the second
        // is what makes it S_OK.
        if (pointing) connector.AppendPointed(geometry.get());
        connector.SetState(state);
        std::vector<KyrBaseUnknown_var> items;
        for (int i = 0; i < generatedItems; ++i) items.push_back(Wireframe());
        // The status is scripted apart from the items, so a listing can answer S_FALSE and be told
        // from one that succeeds with an empty list.
        connector.SetGenItems(items, listing);
    }
    static KyrBaseUnknown_var Wireframe() { return MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry); }
    HRESULT Hidden(const std::vector<KyrBaseUnknown_var>& parents, int mode) const {
        // Slots without a given parent stay null, so a short or empty list also tests null
        // parents; entries after the third are dropped.
        KyrBaseUnknown_var p[3];
        for (size_t i = 0; i < parents.size() && i < 3; ++i) p[i] = parents[i];
        return KyrDrwDimServices::IsDimOnHideGeometry(dimension, p[0], p[1], p[2], mode);
    }

    TestDrawing drawing;
    KyrISpecObject_var placed;
    KyrIDrwDimDimension_var dimension;
    KyrBaseUnknown_var geometry = Wireframe();
};

TEST_F(DimOnHideGeometry, ChangedConnectorsCountAndTheirGeneratedItemsDecideByMode) {
    struct Case {
        const char* what;
        std::vector<KyrBaseUnknown_var> parents;
        int mode;
        HRESULT answer;
    };
    // Mode 0 wants every changed connector that counts to be without generated items, while in
    // mode 1 one is enough. With Connector(1, 0) and Connector(2, 1), one of two qualifies: S_OK
    // in mode 1, E_FAIL in mode 0, which also shows that state 2 counts as changed. A connector in
    // state 0 is passed over, even on nothing. A listing of S_FALSE takes its connector out of the
    // count: alone it leaves nothing to count and gives E_FAIL, beside a counting one it does no
    // harm.
    const Case cases[] = {
        {"one changed connector without generated items", {Connector(1, 0)}, 0, S_OK},
        {"one changed connector with generated items", {Connector(1, 2)}, 0, E_FAIL},
        {"two changed connectors, one with generated items", {Connector(1, 0), Connector(2, 1)}, 1, S_OK},
        {"the same in mode 0", {Connector(1, 0), Connector(2, 1)}, 0, E_FAIL},
        {"two changed connectors, both with generated items", {Connector(1, 1), Connector(2, 1)}, 1, E_FAIL},
        {"no changed connector", {Connector(0, 0), Connector(0, 1)}, 0, E_FAIL},
        {"a changed connector on nothing", {Connector(1, 0), Connector(1, 0, S_OK, false)}, 0, E_FAIL},
        {"an unchanged connector on nothing", {Connector(1, 0), Connector(0, 0, S_OK, false)}, 0, S_OK},
        {"geometry without items to look at", {Connector(1, 0, S_FALSE)}, 0, E_FAIL},
        {"the same beside a counting one", {Connector(1, 0, S_FALSE), Connector(1, 0)}, 0, S_OK},
        {"other parents are no connectors", {Wireframe(), Connector(1, 0), Wireframe()}, 0, S_OK},
        {"no parents", {}, 0, E_FAIL},
    };
    for (const Case& c : cases) EXPECT_EQ(c.answer, Hidden(c.parents, c.mode)) << c.what;
    // Without connectors the reference holder is read: the model of this dimension without early object reports
    // that, the services report nothing.
    for (const CheckReport& check : Checks()) EXPECT_NE(kSource, check.source) << check;
}

TEST_F(DimOnHideGeometry, AConnectorOnLegacyConvertedGeometryIsLeftOut) {
    // The feature type is registered for both connector interfaces, so that a feature made by the
    // drawing can be taken for a connector. A plain KyrDrwConnector would not do here, because the
    // test needs a feature that can receive an attribute.
    KyrDictionary::AttachFake(
        "TestConnectorFeature", IID_KyrIDrwConnector,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))); },
        &KyrCastTo<KyrIDrwConnector, KyrDrwConnector>);
    KyrDictionary::AttachFake(
        "TestConnectorFeature", IID_KyrIConnector,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))); },
        &KyrCastTo<KyrIConnector, KyrDrwConnector>);
    KyrISpecObject_var converted = drawing.MakeFeature("TestConnectorFeature", nullptr, false);
    // The connector is fetched through the feature's own interface, so that the state set below
    // lands on the object the handle reaches and not on a separate one.
    auto* connector = dynamic_cast<KyrDrwConnector*>(KyrIDrwConnector_var(converted.get()).get());
    ASSERT_TRUE(connector);
    Prepare(*connector, 1, 0, S_OK, false);  // changed and on nothing: it would make the answer E_FAIL
    const KyrBaseUnknown_var parent(converted.get());
    EXPECT_EQ(E_FAIL, Hidden({Connector(1, 0), parent}, 0));
    // The attribute is added without a value, so its presence alone leaves the connector out. The
    // count falls from one qualifying of two to one of one, and the same call turns from E_FAIL to
    // S_OK.
    KyrAdopt(converted->AddAttribute("LgcToZeoDimGeom", KyrSpecKindInteger));
    EXPECT_EQ(S_OK, Hidden({Connector(1, 0), parent}, 0));
}

TEST_F(DimOnHideGeometry, AViewWithoutHiddenLineViewHidesNothing) {
    const KyrBaseUnknown_var counting = Connector(1, 0);
    EXPECT_EQ(S_OK, Hidden({counting}, 0));
    // The same connector is asked about twice and only the view's switch changes between the
    // calls, so the new answer can come from nothing else.
    GeneratedViews::SetHiddenLineView(drawing.view.get(), false);
    EXPECT_EQ(E_FAIL, Hidden({counting}, 0));
    EXPECT_TRUE(Checks().empty());
    // A null dimension is reported as well as refused, so this call has to follow the test for an
    // empty report list.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::IsDimOnHideGeometry(nullptr, counting, nullptr, nullptr, 0));
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
}

// A dimensional constraint on its elements; it fills every output, null ones included, and counts the calls.
class DimCst : public KyrIDimCst {
public:
    // Padding to three lets GetDimCstElements index without a test; elements not given become null
    // handles.
    explicit DimCst(std::vector<KyrBaseUnknown_var> elements) : _elements(std::move(elements)) { _elements.resize(3); }
    void* QueryOwnInterface(const KyrIID& iid) override {
        // The result is a void pointer, so it must already be cast to the very interface asked
        // for; the caller cannot adjust it afterwards.
        return iid == IID_KyrIDimCst ? static_cast<KyrIDimCst*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetDimCstElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second, KyrBaseUnknown_var& third,
                              KyrIContainer* container) override {
        ++calls;
        // Only whether a container came along is kept, so no reference to it outlives the call.
        passedContainer = container != nullptr;
        first = _elements[0];
        second = _elements[1];
        third = _elements[2];
        return S_OK;
    }
    int calls = 0;
    bool passedContainer = false;

private:
    std::vector<KyrBaseUnknown_var> _elements;
};

// The dimension is dressed with its early objects: its reference holder is stored there and in its attributes.
class DimOnHideGeometryCst : public DimOnHideGeometry {
protected:
    void SetUp() override {
        // A fatal failure inside the base SetUp only leaves that function, so the macro is needed
        // to stop here as well.
        ASSERT_NO_FATAL_FAILURE(DimOnHideGeometry::SetUp());
        dressed = DimensionBuilder::NewDimension(drawing);
        // The plain dimension made by the base SetUp is replaced, so that Hidden asks about the
        // dressed one.
        placed = dressed.feature;
        dimension = KyrIDrwDimDimension_var(placed.get());
        ASSERT_TRUE(dimension);
    }
    void TearDown() override {
        holder = nullptr;
        // Assigning an empty TestDimension drops what the fixture holds of the dressed dimension
        // while the session still stands.
        dressed = TestDimension();
        DimOnHideGeometry::TearDown();
    }
    // The returned pointer owns nothing. It is good for reading the counters as long as the holder
    // set here is kept, which the next Hold or a new value of holder ends.
    DimCst* Hold(std::vector<KyrBaseUnknown_var> elements) {
        auto* constraint = new DimCst(std::move(elements));
        holder = KyrAdopt(static_cast<KyrBaseUnknown*>(constraint));
        SetHolder(holder.get());
        return constraint;
    }
    void SetHolder(KyrBaseUnknown* held) const { SetDimensionHolder(dimension.get(), held); }

    TestDimension dressed;
    KyrBaseUnknown_var holder;
};

TEST_F(DimOnHideGeometryCst, ParentsWithoutConnectorsAreTakenFromTheConstraint) {
    struct Case {
        const char* what;
        std::vector<KyrBaseUnknown_var> elements;
        int mode;
        HRESULT answer;
    };
    const Case cases[] = {
        {"a changed connector without generated items", {Wireframe(), Connector(1, 0)}, 0, S_OK},
        {"a changed connector with generated items", {Connector(1, 2)}, 0, E_FAIL},
        {"two changed connectors, one with generated items", {Connector(1, 0), nullptr, Connector(1, 1)}, 1, S_OK},
        {"no changed connector", {Connector(0, 0)}, 0, E_FAIL},
        {"no elements", {}, 0, E_FAIL},
    };
    for (const Case& c : cases) {
        DimCst* constraint = Hold(c.elements);
        // A bare wireframe is given as the parent because it is no connector, which sends the
        // service to the constraint for its elements. In the mode 1 case these include a null
        // between two connectors, and it is skipped.
        EXPECT_EQ(c.answer, Hidden({Wireframe()}, c.mode)) << c.what;
        // Each case holds a new constraint, so the count starts at zero and one means a single
        // read for this question.
        EXPECT_EQ(1, constraint->calls) << c.what;
        EXPECT_FALSE(constraint->passedContainer) << c.what;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimOnHideGeometryCst, GivenConnectorsOrAnotherHolderKeepTheParents) {
    DimCst* constraint = Hold({Connector(1, 0)});
    // An unchanged connector given: the constraint's changed one is not looked at.
    EXPECT_EQ(E_FAIL, Hidden({nullptr, nullptr, Connector(0, 0)}, 0));
    // Zero calls show that a given connector, even an unchanged one, keeps the constraint from
    // being asked at all, not merely from being used.
    EXPECT_EQ(0, constraint->calls);
    // A holder that is no dimensional constraint gives nothing.
    holder = Wireframe();
    // After the holder is replaced, the constraint pointer from Hold must no longer be read.
    SetHolder(holder.get());
    EXPECT_EQ(E_FAIL, Hidden({}, 0));
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
