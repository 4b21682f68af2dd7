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
#include "VelmoraScoped.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"
#include "contracts/TestGeometryConnection.h"
#include "contracts/TestViewConnectionProvider.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox";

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

class GeomCnxStructure : public VelmoraTest {
protected:
    GeomCnxStructure() {
        TestViewConnectionProvider::Attach();
        context = KyrIAnn2DPresentationContext_var(drawing.view.get());
    }
    // A segment of the view, selected at its middle.
    KyrAnnSelection* Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
        elements.push_back(line);
        const KyrMathPoint2D pick = start + (end - start) * 0.5;
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), line.get(), &pick, 0));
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
            KyrDrwDimType(type), view ? view : static_cast<KyrBaseUnknown*>(drawing.view.get()), selections,
            nullptr, KyrDrwDimMeasuringMode(measuringMode), KyrDrwDimRepresentationMode(measuringMode), direction, 5.0, 0, 1,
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
    // The connection made keeps on its constraint the record the expert gave the first selection, as the
    // build of a new dimension stores it; then, when given, the change a test makes to it.
    void StoreFirstRecord(std::function<void(KyrBaseUnknown*)> then = {}) {
        Provider().onMade = [this, then](KyrBaseUnknown* connection) {
            KyrAnnAssociativity record;
            owned.front()->GetAssociativity(record);
            KyrDrwDimExpertToolbox::PutAssoDataToCst(record, connection);
            if (then) then(connection);
        };
    }
    int Features() const { return KyrSpecContainer::FromComponent(drawing.container)->FeatureCount(); }
    TestViewConnectionData& Provider() { return TestViewConnectionProvider::Data(); }

    TestDrawing drawing;
    KyrIAnn2DPresentationContext_var context;
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
};

TEST_F(GeomCnxStructure, TwoLinesInAViewGiveAConnectionADescriptionAndTheStrengthOfItsKind) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    struct Case {
        int kind, strength;
    };
    const Case cases[] = {{0, 1}, {4, 8}, {5, 7}, {3, 3}, {6, 3}};
    for (const Case& c : cases) {
        Provider().kind = c.kind;
        const size_t before = Provider().made.size();
        Created made = Create(0);
        ASSERT_EQ(S_OK, made.status) << c.kind;
        EXPECT_EQ(c.kind, made.kind);
        EXPECT_EQ(c.strength, made.strength) << c.kind;
        EXPECT_EQ(0, made.typeMade);
        EXPECT_EQ(0, made.description.GetMode());
        // Two parallel lines 4 apart.
        EXPECT_NEAR(4.0, made.description.GetValue(), 1e-9);
        ASSERT_EQ(before + 1, Provider().made.size());
        ASSERT_TRUE(made.connection);
        EXPECT_EQ(Provider().made.back()->GetImpl(), made.connection->GetImpl());
        // The provider was asked for the type made on both selections; the connection was brought up to date.
        const TestViewConnectionCall& call = Provider().calls.back();
        EXPECT_EQ(0, call.type);
        EXPECT_EQ(2, call.selections);
        EXPECT_EQ(0, call.descriptionMode);
        EXPECT_EQ(drawing.view->GetImpl(), call.view->GetImpl());
        EXPECT_EQ(1, TestGeometryConnection::Of(made.connection.get()).builds);
        const auto& geometries = TestGeometryConnection::Of(made.connection.get()).geometries;
        ASSERT_EQ(2u, geometries.size());
        EXPECT_EQ(elements[0]->GetImpl(), geometries[0]->GetImpl());
        EXPECT_EQ(elements[1]->GetImpl(), geometries[1]->GetImpl());
    }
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
    EXPECT_TRUE(Provider().calls.empty());
}

TEST_F(GeomCnxStructure, AConnectionOfNoKindIsRejectedAndLeavesNoFeature) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    Provider().kind = -1;
    const int before = Features();
    Created made = Create(0);
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_FALSE(made.connection);
    ASSERT_EQ(1u, Provider().made.size());
    EXPECT_EQ(before, Features());
    EXPECT_EQ(nullptr, Provider().made[0]->GetFather());
}

TEST_F(GeomCnxStructure, AConnectorAlreadyGivenSkipsTheCheck) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    // Kind 2 answers the constraint-geometry handler: without a given connector the check runs the expert on
    // the rebuilt parents.
    Provider().kind = 2;
    KyrIDrwConnector_var given[3];
    ASSERT_EQ(S_OK, KyrDbiDrwConnectorFact::CreateDrwConnector(KyrI2DWFGeometry_var(elements[0].get()).get(),
                                                                drawing.view.get(), given[1]));
    Created made = Create(0, 3, given);
    ASSERT_EQ(S_OK, made.status);
    EXPECT_EQ(2, made.kind);
    EXPECT_EQ(3, made.strength);
    EXPECT_TRUE(made.connection);
    EXPECT_EQ(1, Provider().calls.back().connectors);
}

TEST_F(GeomCnxStructure, APartialLengthOnOneLimitingElementNeedsTheTrueDimensionSwitch) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Point({4.0, 0.0});
    Provider().kind = 0;
    Created made = Create(2);
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_TRUE(Provider().calls.empty());
    ClearChecks();
    ScopedEnv trueDimension("Kyr_TDE_LA");
    made = Create(2);
    EXPECT_EQ(S_OK, made.status);
    EXPECT_EQ(1, made.limiting.Size());
    // With the switch the creation goes on to the expert and the facade, on the measured line alone.
    ASSERT_EQ(1u, Provider().calls.size());
    EXPECT_EQ(1, Provider().calls.back().selections);
}

// A length limited by two points of its line needs no switch: the measured line alone goes to the expert and
// the facade. Measured in true 3D, a partial
// dimension needs the switch whatever its limits: without it the creation stops before its limiting elements
// are even taken; with it they are, and the expert is tried.
TEST_F(GeomCnxStructure, APartialLengthOnTwoLimitingElementsGoesOnUnlessMeasuredInTrue3D) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Point({2.0, 0.0});
    Point({7.0, 0.0});
    Provider().kind = 0;
    Created made = Create(2);
    ASSERT_EQ(S_OK, made.status);
    EXPECT_EQ(2, made.limiting.Size());
    ASSERT_EQ(1u, Provider().calls.size());
    EXPECT_EQ(1, Provider().calls.back().selections);
    EXPECT_EQ(2, made.typeMade);
    // This view does not answer KyrIAnnViewSpec, so the two limiting points cannot be had: reported, and the
    // creation goes on.
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Unexpected situation", kSource}}), Checks());
    ClearChecks();

    made = Create(2, 5);
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_EQ(0, made.limiting.Size());
    EXPECT_EQ(1u, Provider().calls.size()) << "no new connection";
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
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    Provider().sketch = true;
    Provider().kind = 0;
    ASSERT_EQ(S_OK, Create(0).status);
    EXPECT_EQ((std::vector<std::string>{"BeginEdition", "EndEdition"}), Provider().sketchCalls);
    EXPECT_EQ(0, Provider().editionState);

    // A sketch already in edition is left alone.
    Provider().sketchCalls.clear();
    Provider().editionState = 1;
    ASSERT_EQ(S_OK, Create(0).status);
    EXPECT_TRUE(Provider().sketchCalls.empty());
    EXPECT_EQ(1, Provider().editionState);

    // A host error raised while the connection is made passes on, the sketch out of edition again.
    Provider().editionState = 0;
    Provider().sketchCalls.clear();
    Provider().onCreate = [] { KyrError::ThrowSmartPtr(new KyrError("the connection cannot be made")); };
    const bool raised = CreationRaises(0);
    EXPECT_TRUE(raised);
    EXPECT_EQ((std::vector<std::string>{"BeginEdition", "EndEdition"}), Provider().sketchCalls);
    EXPECT_EQ(0, Provider().editionState);
}
}  // namespace

namespace {
TEST_F(GeomCnxStructure, AlongADirectionTheConnectionNeedsTheDirectionsVector) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    Provider().kind = 0;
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
    const size_t asked = Provider().calls.size();
    made = Create(0, 4, nullptr, nullptr, &none);
    EXPECT_EQ(asked + 1, Provider().calls.size());
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_FALSE(made.connection);
    EXPECT_EQ(before, Features());
}

TEST_F(GeomCnxStructure, ACompatibilityContextThatCannotOpenPassesItsErrorOn) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    GkxTkCompatCtx::RaiseOnOpen(1);
    const bool raised = CreationRaises(0);
    GkxTkCompatCtx::RaiseOnOpen(0);
    EXPECT_TRUE(raised);
    EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount());
    EXPECT_TRUE(Provider().calls.empty());
}
}  // namespace


namespace {
TEST_F(GeomCnxStructure, AnInvalidPartialLengthIsReportedAndTheCreationGoesOn) {
    ScopedEnv trueDimension("Kyr_TDE_LA");
    Line({0.0, 0.0}, {10.0, 0.0});
    Point({4.0, 0.0});
    Point({4.0, 0.0});
    Provider().kind = 0;
    Create(2);
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "Unexpected situation", kSource}), Checks().front());
    // The creation went on past the report.
    EXPECT_EQ(1u, Provider().calls.size());
}
}  // namespace

namespace {
// A connection of kind 1 or 2 answers the constraint-geometry handler: the expert runs again on the parents its
// handler gives back and must find the same description.
TEST_F(GeomCnxStructure, AConnectionOfKindOneOrTwoIsProvedByASecondRunOnItsParents) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    StoreFirstRecord();
    for (int kind : {1, 2}) {
        Provider().kind = kind;
        const int before = Features();
        Created made = Create(0);
        ASSERT_EQ(S_OK, made.status) << kind;
        EXPECT_EQ(kind, made.kind);
        EXPECT_EQ(3, made.strength) << kind;
        ASSERT_TRUE(made.connection);
        EXPECT_NEAR(4.0, made.description.GetValue(), 1e-9);
        EXPECT_EQ(before + 1, Features());
        EXPECT_EQ(1, TestGeometryConnection::Of(made.connection.get()).builds);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeomCnxStructure, AnAngleOfKindTwoIsProvedAtItsBisectorPoint) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 0.0}, {0.0, 10.0});
    Provider().kind = 2;
    Created made = Create(4);
    ASSERT_EQ(S_OK, made.status);
    EXPECT_EQ(4, made.typeMade);
    // A right angle, in radians.
    EXPECT_NEAR(std::acos(0.0), made.description.GetValue(), 1e-9);
    EXPECT_EQ(3, made.strength);
    EXPECT_TRUE(made.connection);
}

// The connection's handler stands on a line 6 away instead of 4: the second run measures 6, another
// description, and the connection is deleted.
void MoveSecondParent(KyrBaseUnknown* connection, std::vector<KyrBaseUnknown_var>& elements) {
    auto moved = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<IDMCurve2D*>(new KyrDMLine2D(KyrMathPoint2D(0.0, 6.0), KyrMathPoint2D(10.0, 6.0)))));
    elements.push_back(moved);
    TestGeometryConnection::Of(connection).geometries[1] = moved;
}

TEST_F(GeomCnxStructure, AHandlerWhoseParentsGiveAnotherDescriptionIsRejectedAndLeavesNoFeature) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    for (int kind : {1, 2}) {
        Provider().kind = kind;
        StoreFirstRecord([this](KyrBaseUnknown* connection) { MoveSecondParent(connection, elements); });
        const int before = Features();
        const size_t asked = Provider().made.size();
        Created made = Create(0);
        EXPECT_EQ(E_FAIL, made.status) << kind;
        EXPECT_FALSE(made.connection);
        EXPECT_EQ(3, made.strength);
        ASSERT_EQ(asked + 1, Provider().made.size());
        EXPECT_EQ(before, Features());
        EXPECT_EQ(nullptr, Provider().made.back()->GetFather());
    }
}

TEST_F(GeomCnxStructure, AWeldExtractionViewTakesTheSecondRunsDescription) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    Provider().kind = 2;
    StoreFirstRecord([this](KyrBaseUnknown* connection) { MoveSecondParent(connection, elements); });
    KyrDftGVSToolbox::SetWeldExtractionContext(drawing.view.get(), 1);
    const int before = Features();
    Created made = Create(0);
    ASSERT_EQ(S_OK, made.status);
    EXPECT_TRUE(made.connection);
    EXPECT_EQ(before + 1, Features());
}

TEST_F(GeomCnxStructure, AHandlerThatLostAParentCannotBeProved) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    Provider().kind = 1;
    // One parent left of the two a distance needs: both would be rebuilt from the dimension's equivalent
    // geometry, which the check does not give.
    Provider().onMade = [](KyrBaseUnknown* connection) {
        TestGeometryConnection::Of(connection).geometries[1] = nullptr;
    };
    const int before = Features();
    Created made = Create(0);
    EXPECT_EQ(E_FAIL, made.status);
    EXPECT_FALSE(made.connection);
    EXPECT_EQ(before, Features());
}
}  // namespace
