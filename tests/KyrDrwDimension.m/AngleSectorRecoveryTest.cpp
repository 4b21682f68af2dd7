// The angle-sector recovery of an older angle dimension: once per dimension (its build configuration records it),
// the sector that gives back the stored value and geometry through the representation of its constraint. The
// constraint is a 2D angle constraint of the view between two drafting connectors on lines through the origin, at
// 0 and 0.5 radians; what a dimension stores is what that constraint computes in a sector, and the sector the
// recovery settles on is read back on the dimension.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ConstraintDRW.h"
#include "DimensionBuilder.h"
#include "DimensionObjectFixture.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDrwConnector.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnDescription.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimBuildServices.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIProperty.h"
#include "KyrIView.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrMathConstants.h"
#include "KyrSpecContainer.h"
#include "contracts/TestViewSketch.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBuildServices";
constexpr double kOpening = 0.5;
// Where the dimension stands and how far its line is from its centre, as the recovery hands them on.
const KyrMathPoint2D kPosition(3.0, 4.0);
constexpr double kShift = 10.0;

class AngleSectorRecovery : public DimensionObjectFixture {
public:
    void SetUp() override {
        DimensionObjectFixture::SetUp();
        TestViewSketch::Attach();
        TestViewSketch::Data().sketch = true;
        constraint = AngleBetween(Connector(first.get()), Connector(second.get()));
        Link(constraint);
        SetDimType(4);
        SetVersion(1);
        ASSERT_EQ(S_OK, model->SetMeasuringRepresentationModes(3, 3));
        Lines("DimLine")->SetInt(1, DimensionLineBlock.PositioningDomain().SlotIndex);
        KyrIDrwAnnotation_var annotation(dimension.feature.get());
        ASSERT_TRUE(annotation);
        ASSERT_EQ(S_OK, annotation->SetPosition(kPosition.GetX(), kPosition.GetY()));
        properties = KyrIProperty_var(dimension.feature.get());
        ASSERT_TRUE(properties);
        // The dimension stands at its annotation position, with no build output.
        properties->RemoveProperty("OutputDimPos");
        ClearChecks();
    }
    void TearDown() override {
        properties = nullptr;
        constraint = nullptr;
        DimensionObjectFixture::TearDown();
    }

    // A drafting connector on the line, its geometry the line's.
    static KyrBaseUnknown_var Connector(KyrDMLine2D* line) {
        auto* connector = new KyrDrwConnector(1);
        connector->SetConnectorFeature(true);
        connector->AppendPointed(static_cast<KyrI2DWFGeometry*>(line));
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
        KyrMathPoint2D start, end;
        line->GetEndPoints(start, end);
        KyrAnnAnnotable::ScriptGeometry(held.get(), KyrAnn2DGeometry(2, {start, end}), KyrAnn3DGeometry());
        return held;
    }
    // A 2D angle constraint of the view on the two elements.
    KyrISpecObject_var AngleBetween(const KyrBaseUnknown_var& a, const KyrBaseUnknown_var& b) {
        auto made = KyrAdopt(new ConstraintDRW("Angle", 7));
        KyrSpecContainer::FromComponent(drawing.container.get())->AddFeature(made.get());
        made->SetCstElement(1, a.get());
        made->SetCstElement(2, b.get());
        KyrISpecObject_var held(static_cast<KyrSpecObject*>(made.get()));
        EXPECT_EQ(S_OK, KyrIView_var(drawing.view.get())->AddComponent(held.get()));
        return held;
    }
    // What the constraint computes in the sector, from the position and shift the recovery gives it.
    KyrAnnDescription In(int sector) {
        KyrIDrwDimRepresentation_var representation(constraint.get());
        KyrAnnDescription description(4);
        EXPECT_TRUE(representation);
        if (!representation) return description;
        KyrMathPoint2D at = kPosition;
        representation->SetAngularSector(KyrDrwDimAngleSector(sector));
        representation->SetLocationData(&at, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3), nullptr,
                                        nullptr, 5.0);
        representation->SetMoveData(AnnPositioningMode(3), KyrDimPositioningDomain(1), kShift);
        EXPECT_EQ(S_OK, representation->Compute(description, KyrDrwDimBuildOrigin(10))) << sector;
        return description;
    }
    // The dimension holds the value and the points D1, D2, D3, E1, E2 given.
    void Holds(double value, const KyrMathPoint2D& d1, const KyrMathPoint2D& d2, const KyrMathPoint2D& d3,
               const KyrMathPoint2D& e1, const KyrMathPoint2D& e2) {
        object->GetValue()->SetValue(value);
        double p1[2] = {d1.GetX(), d1.GetY()}, p2[2] = {d2.GetX(), d2.GetY()}, p3[2] = {d3.GetX(), d3.GetY()};
        object->GetDimensionLine()->SetPoints(p1, p2, p3);
        double q1[2] = {e1.GetX(), e1.GetY()}, q2[2] = {e2.GetX(), e2.GetY()}, c[2] = {0.0, 0.0};
        object->GetExtensionLine()->SetPoints(q1, q2, c);
    }
    // The dimension holds what the constraint computes in the sector.
    void HoldsWhatIsComputedIn(int sector) {
        const KyrAnnDescription d = In(sector);
        Holds(d.GetValue(), d.GetPoint(1), d.GetPoint(2), d.GetPoint(3), d.GetPoint(4), d.GetPoint(5));
    }
    // Links the dimension to its constraint (null: to none).
    void Link(const KyrISpecObject_var& target) {
        ASSERT_TRUE(
            SUCCEEDED(Dimension("DimInst")->SetLink(target, DimensionInstanceBlock.Constraint().SlotIndex, 0, 0)));
    }
    void SetVersion(int version) { Dimension("DimStyle")->SetInt(version, DimensionStyleBlock.Version().SlotIndex); }
    void StoreSector(int sector) { access->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector(), sector); }
    // The stored sector, -2 when none is stored.
    int StoredSector() {
        KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector();
        return access->IsValuated(key) ? access->GetInteger(key) : -2;
    }
    void ForgetSector() { access->UnsetAttributeValue(KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector()); }
    // The stored build configuration, -1 when there is none.
    int Configuration() {
        if (!properties->ExistsProperty("BuildConfiguration")) return -1;
        unsigned short value = 0;
        properties->GetShortProperty("BuildConfiguration", value);
        return value;
    }
    HRESULT Recover() { return KyrDrwDimBuildServices::RecoverAngleSector(model.get()); }

    KyrSmartPtr<KyrDMLine2D> first = KyrAdopt(new KyrDMLine2D({0, 0}, {20, 0}));
    KyrSmartPtr<KyrDMLine2D> second =
        KyrAdopt(new KyrDMLine2D({0, 0}, {20 * std::cos(kOpening), 20 * std::sin(kOpening)}));
    KyrISpecObject_var constraint;
    KyrIProperty_var properties;
};

// The sectors of the two lines: four values, each in two sectors whose lines point opposite ways.
TEST_F(AngleSectorRecovery, TheConstraintsSectorsGiveFourValuesEachTwice) {
    const double opening[8] = {kOpening, KyrPI - kOpening, kOpening, KyrPI - kOpening,
                               2 * KyrPI - kOpening, KyrPI + kOpening, 2 * KyrPI - kOpening, KyrPI + kOpening};
    for (int sector = 0; sector < 8; ++sector) EXPECT_NEAR(opening[sector], In(sector).GetValue(), 1e-9) << sector;
    EXPECT_GT(In(0).GetPoint(1).DistanceTo(In(2).GetPoint(1)), 1.0);
}

TEST_F(AngleSectorRecovery, TheCurrentSectorGivingTheValueBackIsKept) {
    StoreSector(2);
    HoldsWhatIsComputedIn(2);
    EXPECT_EQ(S_OK, Recover());
    EXPECT_EQ(2, StoredSector());
    EXPECT_EQ(1, Configuration());
    EXPECT_TRUE(Checks().empty());
}

// The current sector gives another value; of the others the first giving back the value and the points is stored.
TEST_F(AngleSectorRecovery, TheSectorGivingBackTheValueAndThePointsIsStored) {
    for (int held : {0, 1, 4, 6, 7}) {
        SCOPED_TRACE(held);
        properties->RemoveProperty("BuildConfiguration");
        const int current = held == 1 ? 0 : 1;
        StoreSector(current);
        HoldsWhatIsComputedIn(held);
        EXPECT_EQ(S_OK, Recover());
        EXPECT_EQ(held, StoredSector());
        EXPECT_EQ(1, Configuration());
    }
}

// Of the sectors giving back only the value (shorter lines), the one whose lines run the stored ways wins; lines
// running ways no sector gives store nothing.
TEST_F(AngleSectorRecovery, OfSectorsGivingBackOnlyTheValueTheOneWithMatchingDirectionsWins) {
    const KyrMathVector2D along(1.0, 0.0), turned(std::cos(kOpening), std::sin(kOpening));
    const KyrMathPoint2D o(0.0, 0.0);
    struct Case {
        const char* name;
        KyrMathVector2D u1, u2;  // the ways of the stored lines from the centre
        int expected;            // -2: nothing stored
    };
    const std::vector<Case> cases = {
        {"the ways of sector 0", along, turned, 0},
        {"the ways of sector 2", along * -1.0, turned * -1.0, 2},
        {"ways of no sector", along, turned * -1.0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetSector();
        properties->RemoveProperty("BuildConfiguration");
        StoreSector(1);
        // Half as long: D at 5 from the centre, E at 2 (the line end runs towards its extension-line anchor).
        Holds(kOpening, o + c.u1 * 5.0, o + c.u2 * 5.0, o, o + c.u1 * 2.0, o + c.u2 * 2.0);
        EXPECT_EQ(S_OK, Recover());
        EXPECT_EQ(c.expected == -2 ? 1 : c.expected, StoredSector());
        EXPECT_EQ(1, Configuration());
    }
}

TEST_F(AngleSectorRecovery, AValueOffByTheToleranceIsNotGivenBack) {
    const KyrAnnDescription d = In(4);
    for (double off : {2.0e-3, -2.0e-3}) {
        SCOPED_TRACE(off);
        properties->RemoveProperty("BuildConfiguration");
        StoreSector(1);
        Holds(d.GetValue() + off, d.GetPoint(1), d.GetPoint(2), d.GetPoint(3), d.GetPoint(4), d.GetPoint(5));
        EXPECT_EQ(S_OK, Recover());
        EXPECT_EQ(1, StoredSector());
    }
    properties->RemoveProperty("BuildConfiguration");
    Holds(d.GetValue() + 0.5e-3, d.GetPoint(1), d.GetPoint(2), d.GetPoint(3), d.GetPoint(4), d.GetPoint(5));
    EXPECT_EQ(S_OK, Recover());
    EXPECT_EQ(4, StoredSector());
}

// A dimension that sector 6 would give back keeps its sector outside the older versions and once marked.
TEST_F(AngleSectorRecovery, NothingIsDoneOutsideTheOlderVersionsOrOnceTheConfigurationIsSet) {
    struct Case {
        int version;
        int configuration;  // -1: none stored
    };
    HoldsWhatIsComputedIn(6);
    for (const Case& c : std::vector<Case>{{0, -1}, {-3, -1}, {51600, -1}, {64240, -1}, {1, 1}, {51599, 21}}) {
        SCOPED_TRACE(testing::Message() << c.version << " / " << c.configuration);
        properties->RemoveProperty("BuildConfiguration");
        if (c.configuration >= 0)
            properties->SetShortProperty("BuildConfiguration", static_cast<unsigned short>(c.configuration));
        SetVersion(c.version);
        StoreSector(1);
        EXPECT_EQ(S_OK, Recover());
        EXPECT_EQ(c.configuration, Configuration());
        EXPECT_EQ(1, StoredSector());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AngleSectorRecovery, AnOlderDimensionIsMarkedEvenWhenItNeedsNoRecovery) {
    struct Case {
        const char* name;
        int type;
        bool connectors;  // its parents are drafting connectors
    };
    for (const Case& c : std::vector<Case>{{"angle on plain lines", 4, false}, {"distance", 1, true}}) {
        SCOPED_TRACE(c.name);
        properties->RemoveProperty("BuildConfiguration");
        SetDimType(c.type);
        if (!c.connectors)
            Link(AngleBetween(KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(first.get())),
                              KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(second.get()))));
        HoldsWhatIsComputedIn(6);
        StoreSector(1);
        EXPECT_EQ(S_OK, Recover());
        EXPECT_EQ(1, Configuration());
        EXPECT_EQ(1, StoredSector());
    }
}

TEST_F(AngleSectorRecovery, OneConnectorParentIsEnough) {
    constraint = AngleBetween(KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(first.get())),
                              Connector(second.get()));
    Link(constraint);
    StoreSector(0);
    HoldsWhatIsComputedIn(3);
    EXPECT_EQ(S_OK, Recover());
    EXPECT_EQ(3, StoredSector());
}

// A failure is answered once: the dimension is marked, its sector left, and the next build does not try again
// (though the dimension then holds what sector 4 gives).
TEST_F(AngleSectorRecovery, AMissingPartOrAFailedComputationFailsOnceAndLeavesTheSector) {
    TestDimension other;
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    auto parallel = KyrAdopt(new KyrDMLine2D({0, 5}, {20, 5}));
    const std::vector<Case> cases = {
        {"no constraint", [this] { Link(nullptr); }},
        {"a holder that is no representation: another dimension on the constraint",
         [this, &other] {
             // Its handler reads the other dimension's constraint (its parents the connectors); a dimension
             // answers no representation.
             other = DimensionBuilder::NewDressedDimension(drawing, 4);
             ASSERT_NO_FATAL_FAILURE(SetDimensionHolder(other.feature.get(), constraint.get()));
             KyrIAnnDimConstraintGeomHandler_var handler(other.feature.get());
             ASSERT_TRUE(handler);
             EXPECT_TRUE(KyrIDrwConnector_var(KyrAdopt(handler->GetConstrainedElement(1)).get()));
             EXPECT_FALSE(KyrIDrwDimRepresentation_var(other.feature.get()));
             Link(other.feature);
         }},
        {"parallel lines, which no sector measures",
         [this, &parallel] { Link(AngleBetween(Connector(first.get()), Connector(parallel.get()))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        properties->RemoveProperty("BuildConfiguration");
        Link(constraint);
        HoldsWhatIsComputedIn(4);
        StoreSector(1);
        c.spoil();
        EXPECT_EQ(E_FAIL, Recover());
        EXPECT_EQ(1, StoredSector());
        EXPECT_EQ(1, Configuration());
        Link(constraint);
        EXPECT_EQ(S_OK, Recover());
        EXPECT_EQ(1, StoredSector()) << "marked: not tried again";
        EXPECT_TRUE(Checks().empty());
    }
}

TEST_F(AngleSectorRecovery, ANullModelIsRefused) {
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimBuildServices::RecoverAngleSector(nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}
}  // namespace
