// The geometry connection of a new dimension made from selections of a view, checked against its expert.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrError.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDftGVSToolbox.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrICst.h"
#include "KyrISketch.h"
#include "KyrISpecAttrAccess.h"
#include "VelmoraScoped.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"
#include "KyrNewDimActivation.h"
#include "GeneratedViews.h"
#include "KyrDictionary.h"
#include "KyrEAnnViewLegacyServices.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"
#include "contracts/TestDimensionalDataSet.h"
#include "contracts/TestViewSketch.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox";

void MoveSecondParent(KyrBaseUnknown* connection, std::vector<KyrBaseUnknown_var>& elements);

// The views' own legacy services, with a test's hooks around each dimensional constraint they make: run before
// (it may raise a host error) and with the constraint made, each kept. A view's factory never raises while it
// makes a constraint nor changes one as it makes it, and one deleted at once leaves no trace in the view, so only
// this gives those cases.
class HookedViewServices : public KyrEAnnViewLegacyServices {
public:
    KyrIDimCst_var CreateDimensionalConstraint(int constraintType, KyrDrwDimType dimensionType, KyrBaseUnknown* support,
                                               const KyrListPtrKyrAnnSelection& selections,
                                               KyrAnnAssociativity* associativity, KyrBaseUnknown_var* elements,
                                               const KyrAnnDescription& description) override {
        if (Hooks().before) Hooks().before();
        KyrIDimCst_var made = KyrEAnnViewLegacyServices::CreateDimensionalConstraint(
            constraintType, dimensionType, support, selections, associativity, elements, description);
        if (made) {
            Hooks().made.emplace_back(made.get());
            if (Hooks().then) Hooks().then(made.get());
        }
        return made;
    }
    struct State : KyrSessionState {
        std::function<void()> before;
        std::function<void(KyrBaseUnknown*)> then;
        std::vector<KyrBaseUnknown_var> made;  // every constraint made, in order
    };
    static State& Hooks() { return KyrHostSession::State<State>(); }
    // Makes the session's views ("View") answer these services.
    static void Attach() {
        KyrDictionary::AttachFake(
            "View", IID_KyrIAnnViewLegacyServices, [] { return static_cast<KyrBaseUnknown*>(new HookedViewServices); },
            &KyrCastTo<KyrIAnnViewLegacyServices, HookedViewServices>, true);
    }
};

// What a creation gives back.
struct Created {
    HRESULT status = E_FAIL;
    KyrDrwDimType typeMade{};
    int kind = 0, strength = 0;
    KyrIAnnGeometryConnection_var connection;
    KyrListValKyrBaseUnknown_var limiting;
    KyrAnnDescription description;
    KyrDimPositioningDomain domain{};
    double offset = 0.0;
    KyrDrwDimAngleSector sector{};
};

// The views make the connections themselves: on the connectors of the selections, by their own legacy services
// (a dimensional constraint of the kind asked on the connected elements, among the view's features, whose handler
// answers that kind as its constraint type) or as a dimensional data set. A test that changes the connection as it
// is made, or raises an error while it is made, hooks the view's services (HookedViewServices).
class GeomCnxStructure : public VelmoraTest {
protected:
    GeomCnxStructure() {
        TestDimensionalDataSet::Attach();
        TestViewSketch::Attach();
        context = KyrIAnn2DPresentationContext_var(drawing.view.get());
    }
    // A segment of the view, selected at its middle; of the annotable type given (a 2D element, linked through
    // itself as its draw item, when none is given).
    KyrAnnSelection* Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end, int type = -1) {
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
        elements.push_back(line);
        const KyrMathPoint2D pick = start + (end - start) * 0.5;
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), line.get(), &pick, 0));
        if (type >= 0) owned.back()->SetType(type);
        selections.Append(owned.back().get());
        return owned.back().get();
    }
    // A 2D point of the view, selected where it lies.
    KyrAnnSelection* Point(const KyrMathPoint2D& at) {
        KyrSmartPtr<KyrDMPoint2D> point = KyrAdopt(new KyrDMPoint2D(at));
        point->SetView(drawing.view.get());
        KyrBaseUnknown_var element(point->GetImpl());
        KyrAnnAnnotable::ScriptGeometry(element.get(), KyrAnn2DGeometry(1, {at}), {});
        elements.push_back(element);
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), element.get(), &at, 0));
        selections.Append(owned.back().get());
        return owned.back().get();
    }
    Created Create(int type, int measuringMode = 3, const KyrIDrwConnector_var* given = nullptr,
                   KyrBaseUnknown* view = nullptr, KyrDrwDimDirection* direction = nullptr) {
        Created made;
        const KyrIDrwConnector_var none[3];
        made.status = KyrDrwDimExpertToolbox::CreateGeomCnxStructure(
            KyrDrwDimType(type), view ? view : static_cast<KyrBaseUnknown*>(drawing.view.get()), selections, nullptr,
            KyrDrwDimMeasuringMode(measuringMode), KyrDrwDimRepresentationMode(measuringMode), direction, 5.0, 0, 1,
            given ? given : none, made.typeMade, made.kind, made.strength, made.connection, made.limiting,
            made.description, made.domain, made.offset, made.sector, false);
        return made;
    }
    // Whether the creation raised a host error (released here).
    bool CreationRaises(int type) {
        try {
            Create(type);
        } catch (KyrError* error) {
            error->Release();
            return true;
        }
        return false;
    }
    // The change a test makes to each constraint the view's services make, as they make it.
    static void ChangeAsMade(std::function<void(KyrBaseUnknown*)> then) {
        HookedViewServices::Attach();
        HookedViewServices::Hooks().then = std::move(then);
    }
    static const std::vector<KyrBaseUnknown_var>& Made() { return HookedViewServices::Hooks().made; }
    // Forgets the selections made so far.
    void Reset() {
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
    }
    int Features() const { return KyrSpecContainer::FromComponent(drawing.container)->FeatureCount(); }
    // Whether the object is the element: the same object behind both.
    static bool Same(KyrBaseUnknown* object, const KyrBaseUnknown_var& element) {
        return object && element && object->GetImpl() == element->GetImpl();
    }
    // Whether the constraint is brought up to date.
    static bool UpToDate(KyrBaseUnknown* constraint) {
        KyrISpecObject_var feature(constraint);
        return feature && feature->IsUpToDate() == 1;
    }
    // The constraints the view's own legacy services made: the constraints of the view's feature list.
    std::vector<KyrBaseUnknown*> ViewConstraints() const {
        std::vector<KyrBaseUnknown*> listed;
        KyrISpecAttrAccess_var access(drawing.view.get());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("_FtrList"));
        for (int i = 1; i <= access->GetListSize(key.get()); ++i) {
            KyrISpecObject_var feature = KyrAdopt(access->GetSpecObject(key.get(), i));
            if (KyrICst_var(feature.get())) listed.push_back(feature->GetImpl());
        }
        return listed;
    }
    // How many of the constraint's elements 1 to 3 are set, expecting them first.
    static int ElementsOf(KyrBaseUnknown* constraint) {
        KyrICst_var cst(constraint);
        int n = 0;
        for (int i = 1; cst && i <= 3; ++i) {
            if (!cst->GetCstElement(i)) break;
            ++n;
        }
        for (int i = n + 2; cst && i <= 3; ++i) EXPECT_FALSE(cst->GetCstElement(i)) << i;
        return n;
    }

    TestDrawing drawing;
    KyrIAnn2DPresentationContext_var context;
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
};

// Two 2D lines are linked through themselves (connector result 3): the legacy services make a distance's
// connection (kind 2) on the two lines, and the strength of that result is 3. Its handler answers a distance
// constraint on two 2D lines, whose parents are all available as 2D geometry: the check takes it.
TEST_F(GeomCnxStructure, TwoLinesInAViewGiveAConnectionOnTheLinesADescriptionAndTheStrengthOfTheirResult) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    Created made = Create(0);
    ASSERT_EQ(S_OK, made.status);
    EXPECT_EQ(3, made.kind);
    EXPECT_EQ(3, made.strength);
    EXPECT_EQ(0, made.typeMade);
    EXPECT_EQ(0, made.description.GetMode());
    // Two parallel lines 4 apart.
    EXPECT_NEAR(4.0, made.description.GetValue(), 1e-9);
    // One constraint of the view, of the distance's kind (2), on the two lines in order: the connection.
    ASSERT_TRUE(made.connection);
    ASSERT_EQ(1u, ViewConstraints().size());
    EXPECT_EQ(ViewConstraints()[0], made.connection->GetImpl());
    KyrICst_var constraint(made.connection.get());
    ASSERT_TRUE(constraint);
    EXPECT_EQ(2, constraint->GetCstType());
    EXPECT_EQ(2, ElementsOf(made.connection.get()));
    EXPECT_TRUE(Same(constraint->GetCstElement(1).get(), elements[0]));
    EXPECT_TRUE(Same(constraint->GetCstElement(2).get(), elements[1]));
    // The connection was brought up to date.
    EXPECT_TRUE(UpToDate(made.connection.get()));
    KyrIAnnDimConstraintGeomHandler_var handler(made.connection.get());
    ASSERT_TRUE(handler);
    EXPECT_EQ(2, handler->GetConstraintType());
    // Two parents expected, both of availability 1.
    EXPECT_EQ(2, KyrDrwDimExpertToolbox::AreParentsAvailable(made.connection.get(), 0));
    EXPECT_TRUE(Checks().empty());
}

// With the new dimension generation the view makes a data set, which answers no handler: nothing to prove.
TEST_F(GeomCnxStructure, TheNewGenerationConnectsADataSetOfTheLines) {
    KyrNewDimActivation::SetNewDimActivated(true);
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    Created made = Create(0);
    ASSERT_EQ(S_OK, made.status);
    EXPECT_EQ(3, made.kind);
    EXPECT_EQ(3, made.strength);
    ASSERT_TRUE(made.connection);
    KyrListValKyrBaseUnknown_var geometries;
    made.connection->GetGeometries(geometries);
    ASSERT_EQ(2, geometries.Size());
    EXPECT_EQ(elements[0]->GetImpl(), geometries[1]->GetImpl());
    EXPECT_EQ(elements[1]->GetImpl(), geometries[2]->GetImpl());
    EXPECT_TRUE(ViewConstraints().empty());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeomCnxStructure, TheOutputsStartAsTheyAreWhenNothingIsMade) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Created made;
    made.kind = 9;
    made.strength = 9;
    made.offset = 2.0;
    made.sector = KyrDrwDimAngleSector(3);
    made.domain = KyrDimPositioningDomain(2);
    const KyrIDrwConnector_var none[3];
    // A diameter on a line: no expert fits.
    made.status = KyrDrwDimExpertToolbox::CreateGeomCnxStructure(
        KyrDrwDimType(9), drawing.view.get(), selections, nullptr, KyrDrwDimMeasuringMode(3),
        KyrDrwDimRepresentationMode(3), nullptr, 6.5, 0, 1, none, made.typeMade, made.kind, made.strength,
        made.connection, made.limiting, made.description, made.domain, made.offset, made.sector, false);
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_EQ(20, made.typeMade);
    EXPECT_EQ(-1, made.kind);
    EXPECT_EQ(3, made.strength);
    EXPECT_FALSE(made.connection);
    EXPECT_EQ(20, made.description.GetMode());
    EXPECT_EQ(1, made.domain);
    EXPECT_EQ(6.5, made.offset);
    EXPECT_EQ(-1, made.sector);
    EXPECT_TRUE(ViewConstraints().empty());
}

TEST_F(GeomCnxStructure, AViewThatMakesNoConnectionFailsTheCreationAndLeavesNoFeature) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    // The view's constraint factory refuses.
    GeneratedViews::ViewOf(drawing.view.get())->SetRefusingConstraints(true);
    const int before = Features();
    Created made = Create(0);
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_FALSE(made.connection);
    EXPECT_TRUE(ViewConstraints().empty());
    EXPECT_EQ(before, Features());
    // The view made nothing of the connection; its factory taking constraints again, the same picks give one.
    GeneratedViews::ViewOf(drawing.view.get())->SetRefusingConstraints(false);
    made = Create(0);
    EXPECT_EQ(S_OK, made.status);
    ASSERT_EQ(1u, ViewConstraints().size());
}

TEST_F(GeomCnxStructure, AConnectorAlreadyGivenSkipsTheCheck) {
    // Picks of the annotable type 2, whose connection is proved by a second run of the expert.
    Line({0.0, 0.0}, {10.0, 0.0}, 2);
    Line({0.0, 4.0}, {10.0, 4.0}, 2);
    // The connection's handler stands on a line 6 away: proved, it would be rejected.
    ChangeAsMade([this](KyrBaseUnknown* connection) { MoveSecondParent(connection, elements); });
    KyrIDrwConnector_var given[3];
    ASSERT_EQ(S_OK, KyrDbiDrwConnectorFact::CreateDrwConnector(KyrI2DWFGeometry_var(elements[0].get()).get(),
                                                               drawing.view.get(), given[1]));
    Created made = Create(0, 3, given);
    ASSERT_EQ(S_OK, made.status);
    EXPECT_EQ(3, made.strength);
    ASSERT_TRUE(made.connection);
    ASSERT_EQ(1u, Made().size());
    EXPECT_EQ(Made()[0]->GetImpl(), made.connection->GetImpl());
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{made.connection->GetImpl()}), ViewConstraints());
}

TEST_F(GeomCnxStructure, APartialLengthOnOneLimitingElementNeedsTheTrueDimensionSwitch) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Point({4.0, 0.0});
    Created made = Create(2);
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_TRUE(ViewConstraints().empty());
    ClearChecks();
    ScopedEnv trueDimension("Kyr_TDE_LA");
    made = Create(2);
    EXPECT_EQ(S_OK, made.status);
    EXPECT_EQ(1, made.limiting.Size());
    // With the switch the creation goes on to the expert and the facade, on the measured line alone.
    ASSERT_EQ(1u, ViewConstraints().size());
    ASSERT_TRUE(made.connection);
    EXPECT_EQ(ViewConstraints().back(), made.connection->GetImpl());
    EXPECT_EQ(1, ElementsOf(made.connection.get()));
}

// A length limited by two points of its line needs no switch: the measured line alone goes to the expert and
// the facade. Measured in true 3D, a partial
// dimension needs the switch whatever its limits: without it the creation stops before its limiting elements
// are even taken; with it they are, and the expert is tried.
TEST_F(GeomCnxStructure, APartialLengthOnTwoLimitingElementsGoesOnUnlessMeasuredInTrue3D) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Point({2.0, 0.0});
    Point({7.0, 0.0});
    Created made = Create(2);
    ASSERT_EQ(S_OK, made.status);
    EXPECT_EQ(2, made.limiting.Size());
    ASSERT_EQ(1u, ViewConstraints().size());
    ASSERT_TRUE(made.connection);
    EXPECT_EQ(ViewConstraints().back(), made.connection->GetImpl());
    EXPECT_EQ(1, ElementsOf(made.connection.get()));
    EXPECT_EQ(2, made.typeMade);
    // The view answers its geometry queries, so the two limiting points are found: nothing to report.
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
    ClearChecks();

    made = Create(2, 5);
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_EQ(0, made.limiting.Size());
    EXPECT_EQ(1u, ViewConstraints().size()) << "no new connection";
    ClearChecks();
    ScopedEnv trueDimension("Kyr_TDE_LA");
    made = Create(2, 5);
    EXPECT_EQ(2, made.limiting.Size());
}

TEST_F(GeomCnxStructure, AMissingViewIsUnexpected) {
    Line({0.0, 0.0}, {10.0, 0.0});
    const KyrIDrwConnector_var none[3];
    Created made;
    made.status = KyrDrwDimExpertToolbox::CreateGeomCnxStructure(
        KyrDrwDimType(2), nullptr, selections, nullptr, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3),
        nullptr, 5.0, 0, 1, none, made.typeMade, made.kind, made.strength, made.connection, made.limiting,
        made.description, made.domain, made.offset, made.sector, false);
    EXPECT_EQ(E_UNEXPECTED, made.status);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    ClearChecks();
    // An object that is no view.
    EXPECT_EQ(E_UNEXPECTED, Create(2, 3, nullptr, elements[0].get()).status);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(GeomCnxStructure, TheSketchIsLeftAsItWasAfterSuccessAndAfterARaisedError) {
    HookedViewServices::Attach();
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    TestViewSketchData& sketch = TestViewSketch::Data();
    sketch.sketch = true;
    ASSERT_EQ(S_OK, Create(0).status);
    EXPECT_EQ((std::vector<std::string>{"BeginEdition", "EndEdition"}), sketch.calls);
    KyrISketch_var viewSketch(drawing.view.get());
    ASSERT_TRUE(viewSketch);
    EXPECT_EQ(0, viewSketch->IsInEditMode());

    // A sketch already in edition is left alone.
    sketch.calls.clear();
    viewSketch->OpenEdition(0);
    ASSERT_EQ(S_OK, Create(0).status);
    EXPECT_TRUE(sketch.calls.empty());
    EXPECT_EQ(1, viewSketch->IsInEditMode());

    // A host error raised while the connection is made passes on, the sketch out of edition again.
    viewSketch->CloseEdition(0, 0);
    sketch.calls.clear();
    HookedViewServices::Hooks().before = [] {
        KyrError::ThrowSmartPtr(new KyrError("the connection cannot be made"));
    };
    const size_t listed = ViewConstraints().size();
    const bool raised = CreationRaises(0);
    EXPECT_TRUE(raised);
    EXPECT_EQ((std::vector<std::string>{"BeginEdition", "EndEdition"}), sketch.calls);
    EXPECT_EQ(0, viewSketch->IsInEditMode());
    EXPECT_EQ(listed, ViewConstraints().size()) << "no constraint made";
}
}  // namespace

namespace {
TEST_F(GeomCnxStructure, AlongADirectionTheConnectionNeedsTheDirectionsVector) {
    // The constraints the view's services make are kept here: one deleted at once leaves no trace in the view.
    HookedViewServices::Attach();
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    // Across the lines: the distance 4.
    KyrDrwDimDirection across(90.0, 0, KyrAnnConfiguration::Default);
    Created made = Create(0, 4, nullptr, nullptr, &across);
    ASSERT_EQ(S_OK, made.status);
    EXPECT_NEAR(4.0, made.description.GetValue(), 1e-9);
    // The direction took the creation's associativity mode.
    EXPECT_EQ(1, across.IsDirectionAssociative());

    // A direction that gives no vector: the expert measures in mode 3 instead, and the connection made on it is
    // not proved for the measuring mode asked, so it is deleted.
    auto point = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMPoint2D*>(new KyrDMPoint2D({1.0, 1.0}))));
    KyrDrwDimDirection none(point.get(), 0.0, 1, KyrAnnConfiguration::Default);
    const int before = Features();
    const size_t asked = Made().size();
    made = Create(0, 4, nullptr, nullptr, &none);
    ASSERT_EQ(asked + 1, Made().size());
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_FALSE(made.connection);
    EXPECT_EQ(before, Features());
    for (KyrBaseUnknown* listed : ViewConstraints()) EXPECT_NE(Made().back()->GetImpl(), listed);
}

TEST_F(GeomCnxStructure, ACompatibilityContextThatCannotOpenPassesItsErrorOn) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    GkxTkCompatCtx::RaiseOnOpen(1);
    const bool raised = CreationRaises(0);
    GkxTkCompatCtx::RaiseOnOpen(0);
    EXPECT_TRUE(raised);
    EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount());
    EXPECT_TRUE(ViewConstraints().empty());
}
}  // namespace

namespace {
TEST_F(GeomCnxStructure, AnInvalidPartialLengthIsReportedAndTheCreationGoesOn) {
    ScopedEnv trueDimension("Kyr_TDE_LA");
    Line({0.0, 0.0}, {10.0, 0.0});
    Point({4.0, 0.0});
    Point({4.0, 0.0});
    Create(2);
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "Unexpected situation", kSource}), Checks().front());
    // The creation went on past the report.
    EXPECT_EQ(1u, ViewConstraints().size());
}
}  // namespace

namespace {
// Connector results 1 (3D elements) and 2 (elements of the annotable type 2) make the toolbox prove the connection
// its handler stands on: the expert runs again on the parents the handler gives back and must find the same
// description.
TEST_F(GeomCnxStructure, AConnectionOfKindOneOrTwoIsProvedByASecondRunOnItsParents) {
    for (int kind : {1, 2}) {
        Reset();
        Line({0.0, 0.0}, {10.0, 0.0}, kind);
        Line({0.0, 4.0}, {10.0, 4.0}, kind);
        const int before = Features();
        Created made = Create(0);
        ASSERT_EQ(S_OK, made.status) << kind;
        EXPECT_EQ(kind, made.kind);
        EXPECT_EQ(3, made.strength) << kind;
        ASSERT_TRUE(made.connection);
        EXPECT_NEAR(4.0, made.description.GetValue(), 1e-9);
        EXPECT_EQ(before + 1, Features());
        EXPECT_EQ(made.connection->GetImpl(), ViewConstraints().back()) << kind;
        EXPECT_EQ(2, ElementsOf(made.connection.get())) << kind;
        EXPECT_TRUE(UpToDate(made.connection.get())) << kind;
    }
}

// An angle between two 2D lines: the view's legacy services make an angle's connection (kind 7), whose handler
// answers an angle constraint.
TEST_F(GeomCnxStructure, AnAngleBetweenTwoLinesIsConnectedAsAnAngle) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 0.0}, {0.0, 10.0});
    Created made = Create(4);
    ASSERT_EQ(S_OK, made.status);
    EXPECT_EQ(3, made.kind);
    EXPECT_EQ(4, made.typeMade);
    // A right angle, in radians.
    EXPECT_NEAR(std::acos(0.0), made.description.GetValue(), 1e-9);
    EXPECT_EQ(3, made.strength);
    ASSERT_TRUE(made.connection);
    ASSERT_EQ(1u, ViewConstraints().size());
    EXPECT_EQ(ViewConstraints()[0], made.connection->GetImpl());
    EXPECT_EQ(7, KyrICst_var(made.connection.get())->GetCstType());
    EXPECT_EQ(2, ElementsOf(made.connection.get()));
    // An angle constraint on the two lines, proved by the availability of both.
    KyrIAnnDimConstraintGeomHandler_var handler(made.connection.get());
    ASSERT_TRUE(handler);
    EXPECT_EQ(7, handler->GetConstraintType());
    EXPECT_EQ(2, KyrDrwDimExpertToolbox::AreParentsAvailable(made.connection.get(), 0));
}

// The connection's handler stands on a line 6 away instead of 4: the second run measures 6, another
// description, and the connection is deleted.
void MoveSecondParent(KyrBaseUnknown* connection, std::vector<KyrBaseUnknown_var>& elements) {
    auto moved = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<IDMCurve2D*>(new KyrDMLine2D(KyrMathPoint2D(0.0, 6.0), KyrMathPoint2D(10.0, 6.0)))));
    elements.push_back(moved);
    KyrICst_var(connection)->SetCstElement(2, moved.get());
}

TEST_F(GeomCnxStructure, AHandlerWhoseParentsGiveAnotherDescriptionIsRejectedAndLeavesNoFeature) {
    for (int kind : {1, 2}) {
        Reset();
        Line({0.0, 0.0}, {10.0, 0.0}, kind);
        Line({0.0, 4.0}, {10.0, 4.0}, kind);
        ChangeAsMade([this](KyrBaseUnknown* connection) { MoveSecondParent(connection, elements); });
        const int before = Features();
        const size_t asked = Made().size();
        Created made = Create(0);
        EXPECT_EQ(E_FAIL, made.status) << kind;
        EXPECT_FALSE(made.connection);
        EXPECT_EQ(3, made.strength);
        // The connection was made, then deleted.
        ASSERT_EQ(asked + 1, Made().size());
        EXPECT_EQ(before, Features());
        EXPECT_TRUE(ViewConstraints().empty());
    }
}

TEST_F(GeomCnxStructure, AWeldExtractionViewTakesTheSecondRunsDescription) {
    Line({0.0, 0.0}, {10.0, 0.0}, 1);
    Line({0.0, 4.0}, {10.0, 4.0}, 1);
    ChangeAsMade([this](KyrBaseUnknown* connection) { MoveSecondParent(connection, elements); });
    KyrDftGVSToolbox::SetWeldExtractionContext(drawing.view.get(), 1);
    const int before = Features();
    Created made = Create(0);
    ASSERT_EQ(S_OK, made.status);
    ASSERT_TRUE(made.connection);
    EXPECT_EQ(before + 1, Features());
    // Kept as made: on the first line and the one 6 away.
    EXPECT_TRUE(Same(KyrICst_var(made.connection.get())->GetCstElement(2).get(), elements.back()));
}

TEST_F(GeomCnxStructure, AHandlerThatLostAParentCannotBeProved) {
    Line({0.0, 0.0}, {10.0, 0.0}, 1);
    Line({0.0, 4.0}, {10.0, 4.0}, 1);
    // One parent left of the two a distance needs: both would be rebuilt from the dimension's equivalent
    // geometry, which the check does not give.
    ChangeAsMade([](KyrBaseUnknown* connection) { KyrICst_var(connection)->SetCstElement(2, nullptr); });
    const int before = Features();
    Created made = Create(0);
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_FALSE(made.connection);
    EXPECT_EQ(1u, Made().size());
    EXPECT_EQ(before, Features());
}
}  // namespace
