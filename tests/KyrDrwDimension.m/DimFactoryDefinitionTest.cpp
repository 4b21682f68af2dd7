// Dimensions made from a definition: the road of a generated dimension through the volatile representation the
// view gives its element, the startup a custom creation keeps, the refusals, and the conversions between the
// definition and the older minimal one.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KyrDftGenDimInfoStandIn.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIView.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrRegistration.h"
#include "KyrHostSession.h"
#include "KyrDictionary.h"
#include "KyrDimDefinition.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimFactory.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwView.h"
#include "KyrError.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrIDrwDimValue.h"
#include "KyrIUnknownList.h"
#include "KyrInternalCheck.h"
#include "KyrSpecContainer.h"
#include "RecordedBuildModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestNeutralConstraintHandler.h"
#include "contracts/TestDimensionalDataSet.h"
#include "GeneratedViews.h"
#include "CCPTestDoubles.h"
#include "KyrDMGeometry2D.h"
#include "KyrAnnSelection.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnn3DPosition.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwUpdateListener.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactory";

// The factory, showing the definition it remembers between the steps of one creation.
struct DefinitionFactory : KyrDrwDimFactory {
    using KyrDrwDimFactory::KyrDrwDimFactory;
    KyrDimensionDefinition* Remembered() const { return _definition; }
};

// The volatile representation of a generated distance from (10, 20) to (50, 20): it records what it is given and
// computes that description with the value 40; its move data are positioning mode 1, domain 2, shift 7.5.
class VolatileRepresentation : public KyrIDrwDimRepresentation {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrwDimRepresentation) return static_cast<KyrIDrwDimRepresentation*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT SetLocationData(KyrMathPoint2D* point, KyrDrwDimMeasuringMode measuringMode,
                            KyrDrwDimRepresentationMode representationMode, double*, KyrAnnLimitingPoints*,
                            double shift) override {
        located = point != nullptr;
        if (point) location = *point;
        measuring = measuringMode;
        representation = representationMode;
        givenShift = shift;
        return S_OK;
    }
    HRESULT Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin mode) override {
        computeModes.push_back(mode);
        if (raises) KyrError::ThrowSmartPtr(new KyrError("no geometry", "Compute", "KyrSystem"));
        const KyrMathPoint2D points[7] = {{10.0, 20.0}, {50.0, 20.0}, {30.0, 20.0}, {10.0, 0.0},
                                          {50.0, 0.0},  {30.0, 0.0},  {0.0, 0.0}};
        for (int k = 1; k <= 7; ++k) description.SetPoint(k, points[k - 1]);
        description.SetValue(40.0);
        return S_OK;
    }
    HRESULT GetMoveData(AnnPositioningMode& mode, KyrDimPositioningDomain& domain, double& shift) override {
        mode = AnnPositioningMode(1);
        domain = KyrDimPositioningDomain(2);
        shift = 7.5;
        return S_OK;
    }
    HRESULT GetSpecAsLinkableObject(KyrILinkableObject_var& object) override {
        object = KyrILinkableObject_var(linked.get());
        return object ? S_OK : E_FAIL;
    }

    KyrBaseUnknown_var linked;  // what the representation stands for: the generated-dimension information
    bool located = false;
    KyrMathPoint2D location;
    int measuring = -1, representation = -1;
    double givenShift = -1.0;
    std::vector<int> computeModes;
    bool raises = false;  // Compute raises a host error
};

// A 2D constraint of a given type behind a generated dimension, with its dimension representation.
class TypedConstraint : public TestNeutralConstraintHandler, public KyrIDrwDimRepresentation {
public:
    explicit TypedConstraint(int type) : _type(type) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnnDimConstraintGeomHandler) return static_cast<KyrIAnnDimConstraintGeomHandler*>(this);
        if (iid == IID_KyrIDrwDimRepresentation) return static_cast<KyrIDrwDimRepresentation*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    int GetConstraintType() override { return _type; }

private:
    int _type;
};

// Until the volatile representations of a view's elements are built, the session's views answer a drafting
// context of this test in place of their own: the representations the test gives the view's elements (on the
// feature road or the generated-dimension road; E_FAIL with null for an element given none), every request
// recorded; the data of generated dimensions as a view answers it, from the information's computation with it.
struct VolatileRequest {
    KyrBaseUnknown* element;  // no reference
    bool generated;
    int version;
};
struct GivenRepresentation {
    KyrBaseUnknown_var element;
    bool generated;
    KyrBaseUnknown_var representation;
};
struct VolatileState : KyrSessionState {
    std::vector<GivenRepresentation> given;
    std::vector<VolatileRequest> requests;
};

class VolatileDraftingContext : public KyrIAnnDraftingContext {
public:
    HRESULT GetViewType(int& type) override {
        type = KyrIView_var(GetImpl()) ? KyrIView_var(GetImpl())->GetViewType() : -333;
        return S_OK;
    }
    HRESULT GetGenDimData(KyrIDftGenDimInfo_var& info, int, KyrBaseUnknown_var& object) override {
        return info ? info->ComputeWithView(GetImpl(), object) : E_UNEXPECTED;
    }
    HRESULT CreateVolatileFeatureDimRep(const KyrBaseUnknown_var& element, int version,
                                        KyrIDrwDimRepresentation_var& representation) override {
        return Find(element, false, version, representation);
    }
    HRESULT CreateVolatileGenDimRep(const KyrBaseUnknown_var& element,
                                    KyrIDrwDimRepresentation_var& representation) override {
        return Find(element, true, 0, representation);
    }

private:
    static HRESULT Find(const KyrBaseUnknown_var& element, bool generated, int version,
                        KyrIDrwDimRepresentation_var& representation) {
        VolatileState& state = KyrHostSession::State<VolatileState>();
        representation = nullptr;
        state.requests.push_back({element ? element->GetImpl() : nullptr, generated, version});
        if (!element) return E_FAIL;
        for (const GivenRepresentation& given : state.given)
            if (given.generated == generated && given.element->IsEqual(element.get())) {
                representation = KyrIDrwDimRepresentation_var(given.representation.get());
                return representation ? S_OK : E_FAIL;
            }
        return E_FAIL;
    }
};

class DimFactoryDefinition : public VelmoraTest {
protected:
    DimFactoryDefinition() {
        AttachDimensionContracts();
        KyrDictionary::AttachFake(
            "View", IID_KyrIAnnDraftingContext,
            [] { return static_cast<KyrBaseUnknown*>(new VolatileDraftingContext); },
            &KyrCastTo<KyrIAnnDraftingContext, VolatileDraftingContext>, true);
        AttachRecordedBuildModel();
        info = KyrAdopt(new KyrDftGenDimInfoStandIn);
        representation = KyrAdopt(new VolatileRepresentation);
        representation->linked = KyrBaseUnknown_var(static_cast<KyrIDftGenDimInfo*>(info.get()));
        // The view answers the data of its generated dimensions with the representation, so that a generated
        // dimension without constraint or parameter can be built.
        info->viewObject = static_cast<KyrIDrwDimRepresentation*>(representation.get());
        ClearChecks();
    }
    static const std::vector<VolatileRequest>& Requests() { return KyrHostSession::State<VolatileState>().requests; }
    void TearDown() override {
        KyrHostSession::State<VolatileState>().given.clear();
        // The information and the representation point at each other: break the cycle before letting go.
        info->viewObject = nullptr;
        info = nullptr;
        representation = nullptr;
        VelmoraTest::TearDown();
    }

    KyrDrwView* View() const { return dynamic_cast<KyrDrwView*>(drawing.view->GetImpl()); }
    KyrBaseUnknown* Element() const { return static_cast<KyrIDftGenDimInfo*>(info.get()); }
    // The view gives the element its volatile representation on one road (the feature road, or the
    // generated-dimension road).
    void GiveRepresentation(bool generated) {
        KyrHostSession::State<VolatileState>().given.push_back(
            {KyrBaseUnknown_var(Element()), generated,
             KyrBaseUnknown_var(static_cast<KyrIDrwDimRepresentation*>(representation.get()))});
    }
    // A definition of the type on the generated element alone, measuring and representing in mode 1.
    KyrDimensionDefinition Definition(int type) const {
        KyrDimensionDefinition definition(type);
        definition.AddDimElement(Element(), KyrMathPoint2D(3.0, 4.0), 1);
        definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(1), KyrDrwDimRepresentationMode(1), nullptr, 0.0);
        return definition;
    }
    int Features() const { return KyrSpecContainer::FromComponent(drawing.container.get())->FeatureCount(); }
    static std::vector<CheckReport> NullHandler() { return {{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}; }
    static int DimType(const KyrIDrwDimDimension_var& dimension) {
        KyrIEarlySpec_var early = KyrDrwDimServices::GetDimensionEarly(dimension.get());
        if (!early) return -1;
        early->SelectBlock("DimInst");
        return early->GetInt(DimensionInstanceBlock.DimType().SlotIndex);
    }
    std::vector<CheckReport> FirstChecks(size_t count) const {
        std::vector<CheckReport> reports = Checks();
        if (reports.size() > count) reports.resize(count);
        return reports;
    }
    HRESULT Create(DefinitionFactory& factory, KyrDimensionDefinition* definition, KyrIDrwDimDimension_var& made) {
        const HRESULT status = factory.CreateDimDimension(definition, made);
        EXPECT_EQ(nullptr, factory.Remembered()) << "the definition outlives the creation";
        return status;
    }

    TestDrawing drawing;
    KyrSmartPtr<KyrDftGenDimInfoStandIn> info;
    KyrSmartPtr<VolatileRepresentation> representation;
};

TEST_F(DimFactoryDefinition, AGeneratedDimensionIsBuiltFromTheVolatileRepresentationOfItsElement) {
    GiveRepresentation(false);
    KyrDimensionDefinition definition = Definition(0);
    definition.SetLocationPoint(30.0, 12.0);
    definition.SetDimLineShift(9.0);
    DefinitionFactory factory(drawing.view.get());
    const int features = Features();

    KyrIDrwDimDimension_var made;
    ASSERT_EQ(S_OK, Create(factory, &definition, made));
    ASSERT_TRUE(made);
    // The dimension and its three early objects.
    EXPECT_EQ(features + 4, Features());

    // The view was asked once, on the feature road with -1.
    ASSERT_EQ(1u, Requests().size());
    EXPECT_EQ(Element()->GetImpl(), Requests()[0].element);
    EXPECT_FALSE(Requests()[0].generated);
    EXPECT_EQ(-1, Requests()[0].version);

    // The representation placed the line at the definition's location and shift, and computed in mode 5.
    EXPECT_TRUE(representation->located);
    EXPECT_DOUBLE_EQ(30.0, representation->location.GetX());
    EXPECT_DOUBLE_EQ(12.0, representation->location.GetY());
    EXPECT_EQ(1, representation->measuring);
    EXPECT_EQ(1, representation->representation);
    EXPECT_DOUBLE_EQ(9.0, representation->givenShift);
    EXPECT_EQ(std::vector<int>{5}, representation->computeModes);

    // Without a constraint or parameter behind it the dimension has strength 6.
    KyrIDrwDimDimensionMdl_var model(made.get());
    EXPECT_EQ(6, model->GetCreationType());
    EXPECT_EQ(0, DimType(made));
    int measuring = -1, representing = -1;
    model->GetMeasuringRepresentationModes(measuring, representing);
    EXPECT_EQ(1, measuring);
    EXPECT_EQ(1, representing);
    KyrIDftGenDimInfo* linked = nullptr;
    KyrIDrwDrwDimMdl_var(made.get())->GetGenDimInfo(linked);
    KyrIDftGenDimInfo_var linkedInfo = KyrAdopt(linked);
    EXPECT_TRUE(KyrOmxAreCOMEqual(linkedInfo.get(), Element()));

    // The dimension line holds the representation's points and move data, the value its value.
    KyrIDrwDimDimensionLine_var line = made->GetDimensionLine();
    ASSERT_TRUE(line);
    double p1[2], p2[2], p3[2];
    line->GetPoints(p1, p2, p3);
    EXPECT_DOUBLE_EQ(10.0, p1[0]);
    EXPECT_DOUBLE_EQ(20.0, p1[1]);
    EXPECT_DOUBLE_EQ(50.0, p2[0]);
    EXPECT_DOUBLE_EQ(20.0, p2[1]);
    double shift = 0.0;
    KyrDimPositioningDomain domain{};
    EXPECT_EQ(1, line->GetPositioningInformations(shift, domain));
    EXPECT_DOUBLE_EQ(7.5, shift);
    EXPECT_EQ(2, domain);
    EXPECT_DOUBLE_EQ(40.0, made->GetValue()->GetValue());
    // It is a component of the view.
    EXPECT_TRUE(drawing.view->IsComponent(made.get()));
}

// Which road the view answers on, whether a constraint or parameter stands behind the generated dimension, and
// the type the definition asks: the dimension's type and strength.
TEST_F(DimFactoryDefinition, TheTypeAndStrengthComeFromTheDefinitionOrTheConstraintBehindTheDimension) {
    struct Case {
        const char* what;
        bool generatedRoad;
        int constraintType;  // -1: nothing stored
        int definitionType;
        int type;
        int strength;
        size_t requests;
    };
    const Case cases[] = {
        {"no constraint, a distance asked", false, -1, 0, 0, 6, 1},
        {"a radius constraint, no type asked", true, 13, 20, 5, 0, 2},
        {"an angle constraint, no type asked", false, 7, 20, 4, 0, 1},
        {"a radius constraint, an angle asked", true, 13, 4, 4, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        info = KyrAdopt(new KyrDftGenDimInfoStandIn);
        info->viewObject = static_cast<KyrIDrwDimRepresentation*>(representation.get());
        representation->linked = KyrBaseUnknown_var(static_cast<KyrIDftGenDimInfo*>(info.get()));
        if (c.constraintType >= 0)
            info->firstStored = KyrAdopt(static_cast<KyrBaseUnknown*>(new TypedConstraint(c.constraintType)));
        GiveRepresentation(c.generatedRoad);
        const size_t before = Requests().size();
        KyrDimensionDefinition definition = Definition(c.definitionType);
        DefinitionFactory factory(drawing.view.get());

        KyrIDrwDimDimension_var made;
        ASSERT_EQ(S_OK, Create(factory, &definition, made));
        ASSERT_TRUE(made);
        EXPECT_EQ(c.type, DimType(made));
        EXPECT_EQ(c.strength, KyrIDrwDimDimensionMdl_var(made.get())->GetCreationType());
        ASSERT_EQ(before + c.requests, Requests().size());
        EXPECT_EQ(c.generatedRoad, Requests().back().generated);
        // Without a location the representation is given none, and the shift is 5.
        EXPECT_FALSE(representation->located);
        EXPECT_DOUBLE_EQ(5.0, representation->givenShift);
    }
}

// The view is asked only for a single associative element; without a representation from it the definition
// goes down the selection road, which makes nothing of an element that is no geometry.
TEST_F(DimFactoryDefinition, WithoutAVolatileRepresentationNothingIsMadeFromAGeneratedElement) {
    struct Case {
        const char* what;
        bool associative;
        bool given;
        size_t requests;
    };
    const Case cases[] = {
        {"the view gives no representation", true, false, 2},
        {"not associative", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.given) GiveRepresentation(false);
        KyrDimensionDefinition definition = Definition(0);
        definition.SetAssociativityMode(c.associative ? 1 : 0);
        DefinitionFactory factory(drawing.view.get());
        const int features = Features();
        const size_t before = Requests().size();

        KyrIDrwDimDimension_var made;
        EXPECT_EQ(E_FAIL, Create(factory, &definition, made));
        EXPECT_FALSE(made);
        EXPECT_EQ(features, Features());
        EXPECT_EQ(before + c.requests, Requests().size());
        EXPECT_TRUE(representation->computeModes.empty());
        EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount());
    }
}

TEST_F(DimFactoryDefinition, AGeneratedDimensionWhoseBuildFailsIsDeleted) {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwDimDimensionMdl, [] { return static_cast<KyrBaseUnknown*>(new ImpossibleBuildModel); },
        &KyrCastTo<KyrIDrwDimDimensionMdl, ImpossibleBuildModel>, true);
    GiveRepresentation(false);
    KyrDimensionDefinition definition = Definition(0);
    DefinitionFactory factory(drawing.view.get());
    const int features = Features();

    KyrIDrwDimDimension_var made;
    EXPECT_EQ(E_FAIL, Create(factory, &definition, made));
    EXPECT_FALSE(made);
    // The representation computed, the dimension was built, then deleted.
    EXPECT_EQ(std::vector<int>{5}, representation->computeModes);
    EXPECT_FALSE(RecordedBuildModel::Modes().empty());
    EXPECT_EQ(features, Features());
}

TEST_F(DimFactoryDefinition, AnErrorRaisedOnTheGeneratedRoadLeavesNothing) {
    GiveRepresentation(false);
    representation->raises = true;
    KyrDimensionDefinition definition = Definition(0);
    DefinitionFactory factory(drawing.view.get());
    const int features = Features();

    KyrIDrwDimDimension_var made;
    EXPECT_EQ(E_FAIL, Create(factory, &definition, made));
    EXPECT_FALSE(made);
    // The dimension was made before the representation raised, and deleted.
    EXPECT_EQ(std::vector<int>{5}, representation->computeModes);
    EXPECT_EQ(features, Features());
    EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount());
}

// A startup that is no dimension fails the interface checks: the feature made of it does not stay in the
// document. The factory keeps the custom startup for its later creations.
TEST_F(DimFactoryDefinition, AFeatureThatIsNoDimensionIsDeletedAndTheCustomStartupIsKept) {
    GiveRepresentation(false);
    KyrDimensionDefinition definition = Definition(0);
    DefinitionFactory factory(drawing.view.get());
    const int features = Features();

    KyrIDrwDimDimension_var made;
    EXPECT_EQ(E_FAIL, factory.CreateCustomDimension(KyrUnicodeString("DfDrwText"), KyrUnicodeString("client"),
                                                    KyrUnicodeString("DraftCatalog.feat"), &definition, made));
    EXPECT_EQ(nullptr, factory.Remembered());
    EXPECT_FALSE(made);
    EXPECT_EQ(features, Features());
    // The host base styles a startup other than "DrwDimension", which the dimension factory never does.
    const std::vector<CheckReport> refused = {
        {KYR_CHECK_BOOL_IS_FALSE, "This point shall never be reached", kSource}, NullHandler()[0]};
    EXPECT_EQ(refused, FirstChecks(2));

    KyrString type, client, catalogue;
    factory.GetInitSUH(type, client, catalogue);
    EXPECT_STREQ("DfDrwText", type.CastToCharPtr());
    EXPECT_STREQ("client", client.CastToCharPtr());
    EXPECT_STREQ("DraftCatalog.feat", catalogue.CastToCharPtr());

    // A later creation instantiates the same startup and fails the same check.
    ClearChecks();
    EXPECT_EQ(E_FAIL, Create(factory, &definition, made));
    EXPECT_EQ(features, Features());
    EXPECT_EQ(refused, FirstChecks(2));
}

// A dimension without dimension model has no dimension line either (it cannot be dressed): deleted.
// (A dimension without its model cannot be deleted at all: its own removal refuses it.)
TEST_F(DimFactoryDefinition, ADimensionWithoutItsLineIsDeleted) {
    KyrDictionary::AttachFake(
        "KyrDrwDimLinesEarly", IID_KyrIDrwDimDimensionLine, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    GiveRepresentation(false);
    KyrDimensionDefinition definition = Definition(0);
    DefinitionFactory factory(drawing.view.get());
    const int features = Features();

    KyrIDrwDimDimension_var made;
    EXPECT_EQ(E_FAIL, Create(factory, &definition, made));
    EXPECT_FALSE(made);
    EXPECT_EQ(features, Features());
    EXPECT_TRUE(representation->computeModes.empty());
}

TEST_F(DimFactoryDefinition, AMissingDefinitionResultOrUnreadableDefinitionIsRefused) {
    DefinitionFactory factory(drawing.view.get());
    const int features = Features();
    KyrIDrwDimDimension* raw = nullptr;
    EXPECT_EQ(E_UNEXPECTED, factory.CreateDimension(nullptr, &raw));
    EXPECT_EQ(nullptr, raw);
    EXPECT_EQ(NullHandler(), Checks());

    ClearChecks();
    KyrDimensionDefinition definition = Definition(0);
    EXPECT_EQ(E_UNEXPECTED, factory.CreateDimension(&definition, nullptr));
    EXPECT_EQ(NullHandler(), Checks());
    EXPECT_EQ(nullptr, factory.Remembered());

    // Without a view the definition cannot be read.
    ClearChecks();
    DefinitionFactory nowhere(nullptr);
    KyrIDrwDimDimension_var none;
    EXPECT_EQ(E_FAIL, Create(nowhere, &definition, none));
    EXPECT_FALSE(none);
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER,
                                         "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox"}}),
              Checks());
    EXPECT_EQ(features, Features());

    // A definition whose type cannot be read makes nothing, and the view is not asked.
    GiveRepresentation(false);
    definition.SetFailing(KyrDimensionDefinition::DimensionType, true);
    KyrIDrwDimDimension_var made;
    EXPECT_EQ(E_FAIL, Create(factory, &definition, made));
    EXPECT_FALSE(made);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(features, Features());
}

TEST_F(DimFactoryDefinition, AnEmptyStartupTypeOrCatalogueChangesNothing) {
    struct Case {
        const char* type;
        const char* catalogue;
    };
    for (const Case& c : {Case{"", "DraftCatalog.feat"}, Case{"DrwDimension", ""}, Case{"", ""}}) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.catalogue);
        ClearChecks();
        GiveRepresentation(false);
        KyrDimensionDefinition definition = Definition(0);
        DefinitionFactory factory(drawing.view.get());
        const size_t requests = Requests().size();
        KyrIDrwDimDimension_var made;
        EXPECT_EQ(E_UNEXPECTED, factory.CreateCustomDimension(KyrUnicodeString(c.type), KyrUnicodeString("x"),
                                                              KyrUnicodeString(c.catalogue), &definition, made));
        EXPECT_FALSE(made);
        EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_BOOL_IS_FALSE, "", kSource}}), Checks());
        EXPECT_EQ(requests, Requests().size());
        KyrString type, client, catalogue;
        factory.GetInitSUH(type, client, catalogue);
        EXPECT_STREQ("DrwDimension", type.CastToCharPtr());
        EXPECT_STREQ("", client.CastToCharPtr());
        EXPECT_STREQ("DraftCatalog.feat", catalogue.CastToCharPtr());
    }
}

// ---- Definitions going down the selection road.

class Listener : public KyrIDrwUpdateListener {};

// Dimensions placed in space keep the plane they are given.
class PlacedInSpace : public KyrIAnn3DPosition {
public:
    HRESULT GetPlane(KyrMathPlane& plane) override {
        if (!placed) return E_FAIL;
        plane = this->plane;
        return S_OK;
    }
    HRESULT SetPlane(const KyrMathPlane& given) override {
        plane = given;
        placed = true;
        return S_OK;
    }
    KyrMathPlane plane;
    bool placed = false;
};

class DimFactorySelectionDefinition : public VelmoraTest {
protected:
    DimFactorySelectionDefinition() {
        AttachDimensionContracts();
        TestDimensionalDataSet::Attach();
        ccp::Attach<KyrIDrwUpdateListener, Listener>("DrwDimension");
        ClearChecks();
    }
    // A segment of the view, picked at its middle, as the next element of the definition.
    void Line(KyrDimensionDefinition& definition, const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
        elements.push_back(line);
        definition.AddDimElement(line.get(), start + (end - start) * 0.5, 0);
    }
    int Features() const { return KyrSpecContainer::FromComponent(drawing.container.get())->FeatureCount(); }

    TestDrawing drawing;
    std::vector<KyrBaseUnknown_var> elements;
};

// Two parallel lines 4 apart in a definition give a distance of 4 through the selection road; the definition is
// forgotten when the creation returns, so that a later creation by the same factory does not read it; the
// support plane goes to a dimension placed in space.
TEST_F(DimFactorySelectionDefinition, ADistanceBetweenTwoLinesIsMadeFromItsDefinition) {
    AttachRecordedBuildModel();
    ccp::Attach<KyrIAnn3DPosition, PlacedInSpace>("DrwDimension");
    auto definition = std::make_unique<KyrDimensionDefinition>(0);
    Line(*definition, {0.0, 0.0}, {10.0, 0.0});
    Line(*definition, {0.0, 4.0}, {10.0, 4.0});
    definition->SetDimLineOrientation(KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3), nullptr, 0.0);
    KyrMathPlane plane(KyrMathPoint(1.0, 2.0, 3.0), KyrMathVector(0.0, 1.0, 0.0), KyrMathVector(0.0, 0.0, 1.0));
    definition->SetSupportPlane(plane);
    DefinitionFactory factory(drawing.view.get());
    KyrIDrwDimDimension_var made;
    ASSERT_EQ(S_OK, factory.CreateDimDimension(definition.get(), made));
    EXPECT_EQ(nullptr, factory.Remembered());
    ASSERT_TRUE(made);
    EXPECT_EQ(0, made->GetDimType());
    EXPECT_DOUBLE_EQ(4.0, made->GetValue()->GetValue());
    EXPECT_TRUE(drawing.view->IsComponent(made.get()));
    KyrIAnn3DPosition_var placed(made.get());
    ASSERT_TRUE(placed);
    KyrMathPlane got;
    ASSERT_EQ(S_OK, placed->GetPlane(got));
    EXPECT_DOUBLE_EQ(1.0, got.GetOrigin().GetX());
    EXPECT_DOUBLE_EQ(3.0, got.GetOrigin().GetZ());

    // The same factory after the definition is gone.
    definition.reset();
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
    KyrIAnn2DPresentationContext_var context(drawing.view.get());
    for (const KyrBaseUnknown_var& line : elements) {
        const KyrMathPoint2D pick(5.0, owned.empty() ? 0.0 : 4.0);
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), line.get(), &pick, 0));
        selections.Append(owned.back().get());
    }
    KyrIDrwDimDimension_var again =
        factory.CreateDrwDimension(KyrDrwDimType(0), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                   KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
    ASSERT_TRUE(again);
    EXPECT_DOUBLE_EQ(4.0, again->GetValue()->GetValue());
}

// A chamfer with one extension line whose location lies beyond its second dimension-line point, along the line,
// gets its value placed automatically on the second side and is rebuilt. The chamfer edge runs from (0, 0) to
// (3, 3): its dimension line runs along (1, -1), its second point at the foot of the location on the edge's line
// y = x, its first point 1.5 sqrt(2) before it. The location is beyond the second point when x > y.
TEST_F(DimFactorySelectionDefinition, AChamferLocatedBeyondItsLineGetsItsValueOnTheSecondSide) {
    AttachRecordedBuildModel();
    struct Case {
        const char* what;
        double x, y;
        int representation;  // 0: as the dressing leaves it (2)
        bool adjusted;
    };
    const Case cases[] = {
        {"beyond, near", 5.0, -2.0, 0, true},
        {"beyond, far", 30.0, 10.0, 0, true},
        {"beyond a second point at the origin", 40.0, -40.0, 0, true},
        {"before the first point", 2.0, 5.0, 0, false},
        {"on the other side", -10.0, 0.0, 0, false},
        {"on the second point", 20.0, 20.0, 0, false},
        {"beyond, two extension lines", 30.0, 10.0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrDimensionDefinition definition(14);
        Line(definition, {0.0, 0.0}, {3.0, 3.0});
        Line(definition, {3.0, 3.0}, {13.0, 3.0});
        definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3), nullptr, 0.0);
        definition.SetLocationPoint(c.x, c.y);
        if (c.representation) definition.SetChamferParameters(c.representation, 1);
        DefinitionFactory factory(drawing.view.get());
        RecordedBuildModel::Modes().clear();
        KyrIDrwDimDimension_var made;
        ASSERT_EQ(S_OK, factory.CreateDimDimension(&definition, made));
        ASSERT_TRUE(made);
        if (!c.representation) {
            // With two extension lines the line lies elsewhere; with one it lies as said above.
            double p1[2], p2[2], p3[2];
            made->GetDimensionLine()->GetPoints(p1, p2, p3);
            const double foot = (c.x + c.y) / 2.0;
            EXPECT_NEAR(foot, p2[0], 1e-9);
            EXPECT_NEAR(foot, p2[1], 1e-9);
            EXPECT_NEAR(foot - 1.5, p1[0], 1e-9);
            EXPECT_NEAR(foot + 1.5, p1[1], 1e-9);
        }
        int automatic = -1, side = -1;
        made->GetAutoMode(automatic);
        made->GetValueSide(side);
        EXPECT_EQ(c.adjusted ? 1 : 2, automatic);
        EXPECT_EQ(c.adjusted ? 2 : 1, side);
        const std::vector<int>& modes = RecordedBuildModel::Modes();
        ASSERT_FALSE(modes.empty());
        EXPECT_EQ(c.adjusted, modes.back() == 20);
        EXPECT_EQ(c.adjusted ? 1 : 0, std::count(modes.begin(), modes.end(), 20));
    }
}

// ---- The conversions between the definition and the older one.

class DimDefinitionConversion : public VelmoraTest {};

// The older definition's single orientation code from the measuring mode (orientation) and representation mode
// (reference) of the dimension line.
TEST_F(DimDefinitionConversion, TheOlderDefinitionGetsTheSettingsAndOneOrientationCode) {
    struct Case {
        int measuring, representation, code;
    };
    const Case cases[] = {{3, 7, 7}, {3, 6, 6}, {5, 7, 7}, {5, 6, 6}, {3, 2, 3}, {5, 5, 5},
                          {1, 7, 1}, {4, 6, 4}, {2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.measuring) + "," + std::to_string(c.representation));
        KyrDimensionDefinition definition(14);
        ASSERT_EQ(S_OK, definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(c.measuring),
                                                         KyrDrwDimRepresentationMode(c.representation), nullptr,
                                                         0.25));
        definition.SetHalfDimMode(1);
        definition.SetCumulateMode(1);
        definition.SetValueOrientation(5, 0.5);
        definition.SetDimLineRepresentation(3);
        definition.SetChamferParameters(3, 4);
        definition.SetLocationPoint(7.0, -2.0);
        KyrDimDefinition old;
        EXPECT_EQ(S_OK, KyrDrwDimFactory::GetKyrDimDefinition(definition, &old));
        EXPECT_EQ(c.code, old.orientation);
        EXPECT_DOUBLE_EQ(0.25, old.orientationAngle);
        EXPECT_EQ(1, old.halfDimMode);
        EXPECT_EQ(1, old.cumulateMode);
        EXPECT_EQ(5, old.valueOrientation);
        EXPECT_DOUBLE_EQ(0.5, old.valueOrientationAngle);
        EXPECT_EQ(3, old.dimLineRepresentation);
        EXPECT_EQ(3, old.chamferRepType);
        EXPECT_EQ(4, old.chamferValFormat);
        double location[2] = {0.0, 0.0};
        ASSERT_TRUE(old.GetLocationPoint(location));
        EXPECT_DOUBLE_EQ(7.0, location[0]);
        EXPECT_DOUBLE_EQ(-2.0, location[1]);
    }
}

TEST_F(DimDefinitionConversion, SettingsNotGivenLeaveTheOlderDefinitionAndANullOneIsRefused) {
    KyrDimensionDefinition definition(0);
    KyrDimDefinition old;
    old.halfDimMode = 1;
    old.chamferRepType = 3;
    old.valueOrientation = 4;
    EXPECT_EQ(S_OK, KyrDrwDimFactory::GetKyrDimDefinition(definition, &old));
    EXPECT_EQ(1, old.halfDimMode);
    EXPECT_EQ(3, old.chamferRepType);
    EXPECT_EQ(4, old.valueOrientation);
    EXPECT_EQ(0, old.dimLineRepresentation);
    double location[2];
    EXPECT_FALSE(old.GetLocationPoint(location));
    EXPECT_TRUE(Checks().empty());

    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimFactory::GetKyrDimDefinition(definition, nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
}

// A list of components whose second position answers none.
class HoledList : public KyrIUnknownListImpl {
public:
    int Count() override { return 3; }
    KyrBaseUnknown* Item(int position) override {
        return position == 2 ? nullptr : KyrIUnknownListImpl::Item(position == 3 ? 2 : position);
    }
};

class DimDefinitionFromOlder : public VelmoraTest {
protected:
    DimDefinitionFromOlder() {
        for (int i = 0; i < 4; ++i) elements.push_back(drawing.MakeFeature("TestPlainFeature", nullptr, false));
        old.halfDimMode = 1;
        old.cumulateMode = 1;
        old.dimLineRepresentation = 2;
        old.chamferRepType = 3;
        old.chamferValFormat = 2;
        old.annotationInfo = 4;
        old.orientationAngle = 0.75;
        ClearChecks();
    }
    KyrIUnknownList_var List(int count) {
        KyrIUnknownList_var list = KyrAdopt(static_cast<KyrIUnknownList*>(new KyrIUnknownListImpl));
        for (int i = 0; i < count; ++i) list->Add(elements[i].get());
        return list;
    }
    static void ExpectElement(const KyrDimensionDefinition& definition, int index, KyrBaseUnknown* element, double x,
                              double y, int info) {
        KyrBaseUnknown_var got;
        KyrMathPoint2D point;
        int gotInfo = -1;
        ASSERT_EQ(S_OK, definition.GetDimElement(index, got, point, gotInfo));
        EXPECT_TRUE(KyrOmxAreCOMEqual(got.get(), element));
        EXPECT_DOUBLE_EQ(x, point.GetX());
        EXPECT_DOUBLE_EQ(y, point.GetY());
        EXPECT_EQ(info, gotInfo);
    }

    TestDrawing drawing;
    std::vector<KyrISpecObject_var> elements;
    KyrDimDefinition old;
};

TEST_F(DimDefinitionFromOlder, TheElementsTakeTheirPointsOrTheOriginAndTheOlderSettings) {
    KyrIUnknownList_var list = List(2);
    KyrMathPoint2D first(12.0, -3.0);
    KyrMathPoint2D* points[2] = {&first, nullptr};
    old.orientation = 7;
    old.SetLocationPoint(1.5, 2.5);
    KyrBaseUnknown_var along = drawing.MakeFeature("TestPlainFeature", nullptr, false);
    KyrDimensionDefinition result(99);
    EXPECT_EQ(S_OK, KyrDrwDimFactory::GetKyrDimensionDefinition(list.get(), points, KyrDrwDimType(14), &old,
                                                                along.get(), 0, result));
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(14, result.GetDimensionType());
    ExpectElement(result, 0, elements[0].get(), 12.0, -3.0, 4);
    ExpectElement(result, 1, elements[1].get(), 0.0, 0.0, 4);
    KyrBaseUnknown_var none;
    KyrMathPoint2D point;
    int info = 0;
    EXPECT_EQ(E_FAIL, result.GetDimElement(2, none, point, info));

    int value = -1, second = -1;
    ASSERT_EQ(S_OK, result.GetHalfDimMode(value));
    EXPECT_EQ(1, value);
    ASSERT_EQ(S_OK, result.GetCumulateMode(value));
    EXPECT_EQ(1, value);
    ASSERT_EQ(S_OK, result.GetAssociativityMode(value));
    EXPECT_EQ(1, value);
    ASSERT_EQ(S_OK, result.GetDimLineRepresentation(value));
    EXPECT_EQ(2, value);
    ASSERT_EQ(S_OK, result.GetChamferParameters(value, second));
    EXPECT_EQ(3, value);
    EXPECT_EQ(2, second);
    // Code 7: a line measured along an element (mode 3) with reference 7.
    KyrDrwDimMeasuringMode measuring{};
    KyrDrwDimRepresentationMode representation{};
    KyrBaseUnknown_var element;
    double angle = 0.0;
    ASSERT_EQ(S_OK, result.GetDimLineOrientation(measuring, representation, element, angle));
    EXPECT_EQ(3, measuring);
    EXPECT_EQ(7, representation);
    EXPECT_TRUE(KyrOmxAreCOMEqual(element.get(), along.get()));
    EXPECT_DOUBLE_EQ(0.75, angle);
    double location[2] = {0.0, 0.0};
    ASSERT_EQ(S_OK, result.GetLocationPoint(location));
    EXPECT_DOUBLE_EQ(1.5, location[0]);
    EXPECT_DOUBLE_EQ(2.5, location[1]);
}

TEST_F(DimDefinitionFromOlder, AssociativityAndOrientationCodesTranslate) {
    struct Case {
        int associativity, code;
        int associative, measuring, representation;
    };
    const Case cases[] = {{0, 2, 1, 2, 2}, {5, 6, 1, 3, 6}, {-1, 1, 0, 1, 1}, {-7, 5, 0, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.associativity) + "," + std::to_string(c.code));
        KyrIUnknownList_var list = List(1);
        KyrMathPoint2D* points[1] = {nullptr};
        old.orientation = c.code;
        KyrDimensionDefinition result(0);
        ASSERT_EQ(S_OK, KyrDrwDimFactory::GetKyrDimensionDefinition(list.get(), points, KyrDrwDimType(0), &old,
                                                                    nullptr, c.associativity, result));
        int mode = -1;
        ASSERT_EQ(S_OK, result.GetAssociativityMode(mode));
        EXPECT_EQ(c.associative, mode);
        KyrDrwDimMeasuringMode measuring{};
        KyrDrwDimRepresentationMode representation{};
        KyrBaseUnknown_var element;
        double angle = 0.0;
        ASSERT_EQ(S_OK, result.GetDimLineOrientation(measuring, representation, element, angle));
        EXPECT_EQ(c.measuring, measuring);
        EXPECT_EQ(c.representation, representation);
    }
}

TEST_F(DimDefinitionFromOlder, TheOlderDefinitionComesBackThroughBothConversions) {
    old.orientation = 6;
    old.SetLocationPoint(-4.0, 9.0);
    KyrIUnknownList_var list = List(3);
    KyrMathPoint2D* points[3] = {nullptr, nullptr, nullptr};
    KyrDimensionDefinition definition(14);
    ASSERT_EQ(S_OK, KyrDrwDimFactory::GetKyrDimensionDefinition(list.get(), points, KyrDrwDimType(14), &old,
                                                                nullptr, 1, definition));
    KyrDimDefinition back;
    ASSERT_EQ(S_OK, KyrDrwDimFactory::GetKyrDimDefinition(definition, &back));
    EXPECT_EQ(old.halfDimMode, back.halfDimMode);
    EXPECT_EQ(old.cumulateMode, back.cumulateMode);
    EXPECT_EQ(old.dimLineRepresentation, back.dimLineRepresentation);
    EXPECT_EQ(old.chamferRepType, back.chamferRepType);
    EXPECT_EQ(old.chamferValFormat, back.chamferValFormat);
    EXPECT_EQ(6, back.orientation);
    EXPECT_DOUBLE_EQ(0.75, back.orientationAngle);
    double location[2] = {0.0, 0.0};
    ASSERT_TRUE(back.GetLocationPoint(location));
    EXPECT_DOUBLE_EQ(-4.0, location[0]);
    EXPECT_DOUBLE_EQ(9.0, location[1]);
}

TEST_F(DimDefinitionFromOlder, BadListsArgumentsAndElementsAreRefused) {
    KyrMathPoint2D* points[4] = {nullptr, nullptr, nullptr, nullptr};
    KyrIUnknownList_var one = List(1);
    KyrDimensionDefinition untouched(99);
    const std::vector<CheckReport> nullHandler = {{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}};

    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimFactory::GetKyrDimensionDefinition(nullptr, points, KyrDrwDimType(0), &old,
                                                                        nullptr, 1, untouched));
    EXPECT_EQ(nullHandler, Checks());
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimFactory::GetKyrDimensionDefinition(one.get(), points, KyrDrwDimType(0),
                                                                        nullptr, nullptr, 1, untouched));
    EXPECT_EQ(nullHandler, Checks());
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimFactory::GetKyrDimensionDefinition(one.get(), nullptr, KyrDrwDimType(0), &old,
                                                                        nullptr, 1, untouched));
    EXPECT_EQ(nullHandler, Checks());
    ClearChecks();

    // No element, or four: E_FAIL and the result as it was.
    for (int count : {0, 4}) {
        SCOPED_TRACE(count);
        KyrIUnknownList_var list = List(count);
        EXPECT_EQ(E_FAIL, KyrDrwDimFactory::GetKyrDimensionDefinition(list.get(), points, KyrDrwDimType(0), &old,
                                                                      nullptr, 1, untouched));
        EXPECT_EQ(99, untouched.GetDimensionType());
        KyrBaseUnknown_var element;
        KyrMathPoint2D point;
        int info = 0;
        EXPECT_EQ(E_FAIL, untouched.GetDimElement(0, element, point, info));
        EXPECT_TRUE(Checks().empty());
    }

    // A list whose second element cannot be taken: the first element is kept in the result, the failure
    // answered.
    KyrSmartPtr<HoledList> holed = KyrAdopt(new HoledList);
    holed->Add(elements[0].get());
    holed->Add(elements[1].get());
    KyrDimensionDefinition partial(99);
    EXPECT_EQ(E_FAIL, KyrDrwDimFactory::GetKyrDimensionDefinition(static_cast<KyrIUnknownList*>(holed.get()), points,
                                                                  KyrDrwDimType(5), &old, nullptr, 1, partial));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_BOOL_IS_FALSE, "bad element in list", kSource}}), Checks());
    EXPECT_EQ(5, partial.GetDimensionType());
    ExpectElement(partial, 0, elements[0].get(), 0.0, 0.0, 4);
    KyrBaseUnknown_var element;
    KyrMathPoint2D point;
    int info = 0;
    EXPECT_EQ(E_FAIL, partial.GetDimElement(1, element, point, info));
}
}  // namespace
