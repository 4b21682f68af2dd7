// The angle-sector recovery of an older angle dimension: once per dimension (its build configuration records it),
// the sector that gives back the stored value and geometry through the representation of its constraint.
#include <gtest/gtest.h>

#include <vector>

#include "DimensionObjectFixture.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimBuildServices.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIProperty.h"
#include "KyrKeySetDraftCatalog.h"
#include "contracts/TestDimRepresentation.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBuildServices";

// The stored angle: D1 (10, 0), D2 (0, 10), D3 (0, 0), extension-line anchors (20, 0) and (0, 20), value 0.5.
const KyrMathPoint2D kD1(10.0, 0.0), kD2(0.0, 10.0), kD3(0.0, 0.0), kE1(20.0, 0.0), kE2(0.0, 20.0);
const double kValue = 0.5;

class AngleSectorRecovery : public DimensionObjectFixture {
public:
    void SetUp() override {
        DimensionObjectFixture::SetUp();
        TestDimRepresentation::Attach();
        constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
        ASSERT_TRUE(
            SUCCEEDED(Dimension("DimInst")->SetLink(constraint, DimensionInstanceBlock.Constraint().SlotIndex, 0, 0)));
        SetDimType(4);
        SetVersion(1);
        Constraint().geometries = {ConnectorTo(drawing.MakeFeature("TestGeometryConnection", nullptr, false).get()),
                                   ConnectorTo(drawing.MakeFeature("TestGeometryConnection", nullptr, false).get())};
        object->GetValue()->SetValue(kValue);
        double d1[2] = {kD1.GetX(), kD1.GetY()}, d2[2] = {kD2.GetX(), kD2.GetY()}, d3[2] = {kD3.GetX(), kD3.GetY()};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        double e1[2] = {kE1.GetX(), kE1.GetY()}, e2[2] = {kE2.GetX(), kE2.GetY()}, c[2] = {0.0, 0.0};
        KyrIDrwDimExtensionLine_var extensionLines = object->GetExtensionLine();
        ASSERT_TRUE(extensionLines);
        extensionLines->SetPoints(e1, e2, c);
        Lines("DimLine")->SetInt(1, DimensionLineBlock.PositioningDomain().SlotIndex);
        KyrIDrwAnnotation_var annotation(dimension.feature.get());
        ASSERT_TRUE(annotation);
        ASSERT_EQ(S_OK, annotation->SetPosition(3.0, 4.0));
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

    static KyrBaseUnknown_var ConnectorTo(KyrBaseUnknown* element) {
        auto* connector = new KyrDrwConnector(1);
        connector->SetConnectorFeature(true);
        connector->AppendPointed(element);
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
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
    // The stored build configuration, -1 when there is none.
    int Configuration() {
        if (!properties->ExistsProperty("BuildConfiguration")) return -1;
        unsigned short value = 0;
        properties->GetShortProperty("BuildConfiguration", value);
        return value;
    }
    HRESULT Recover() { return KyrDrwDimBuildServices::RecoverAngleSector(model.get()); }
    TestConnectionData& Constraint() { return TestGeometryConnection::Of(constraint.get()); }
    TestRepresentationData& Representation() { return TestDimRepresentation::Of(constraint.get()); }
    // What the sector computes: the value and the seven points D1, D2, D3, E1, E2, EC, P7.
    void Gives(int sector, double value, const KyrMathPoint2D& d1, const KyrMathPoint2D& d2, const KyrMathPoint2D& e1,
               const KyrMathPoint2D& e2) {
        TestSectorResult& result = Representation().results[sector];
        result.value = value;
        const KyrMathPoint2D points[7] = {d1, d2, kD3, e1, e2, kD3, kD3};
        for (int k = 0; k < 7; ++k) result.points[k] = points[k];
    }
    void GivesTheStoredAngle(int sector) { Gives(sector, kValue, kD1, kD2, kE1, kE2); }

    KyrISpecObject_var constraint;
    KyrIProperty_var properties;
};

TEST_F(AngleSectorRecovery, TheCurrentSectorGivingTheValueBackIsKeptAfterOneComputation) {
    StoreSector(2);
    GivesTheStoredAngle(2);
    GivesTheStoredAngle(5);
    EXPECT_EQ(S_OK, Recover());
    EXPECT_EQ(2, StoredSector());
    EXPECT_EQ(1, Configuration());

    const TestRepresentationData& r = Representation();
    EXPECT_EQ(std::vector<int>{2}, r.computedSectors);
    EXPECT_EQ(std::vector<int>{10}, r.computeModes);
    EXPECT_EQ(std::vector<int>{4}, r.descriptionModes);
    EXPECT_EQ(std::vector<int>{1}, r.descriptionVersions);
    EXPECT_EQ(std::vector<double>{kValue}, r.oldValues);
    EXPECT_EQ(1, r.locations);
    EXPECT_TRUE(r.positionGiven);
    EXPECT_EQ(3.0, r.position.GetX());
    EXPECT_EQ(4.0, r.position.GetY());
    EXPECT_FALSE(r.limitingPointsGiven);
    EXPECT_EQ(5.0, r.locationOffset);
    EXPECT_EQ(1, r.moves);
    EXPECT_EQ(3, r.positioningMode);
    EXPECT_EQ(1, r.positioningDomain);
    EXPECT_DOUBLE_EQ(10.0, r.positioningShift);  // from D3 to D1
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AngleSectorRecovery, TheFirstSectorGivingBackTheValueAndThePointsIsStoredAndTheSearchStops) {
    StoreSector(2);
    Gives(2, 0.7, kD1, kD2, kE1, kE2);
    GivesTheStoredAngle(4);
    GivesTheStoredAngle(6);
    EXPECT_EQ(S_OK, Recover());
    EXPECT_EQ(4, StoredSector());
    EXPECT_EQ((std::vector<int>{2, 0, 1, 3, 4}), Representation().computedSectors);
    EXPECT_EQ((std::vector<int>(5, 4)), Representation().descriptionModes);
}

TEST_F(AngleSectorRecovery, OfSectorsGivingBackOnlyTheValueTheLastWithMatchingDirectionsWins) {
    // Shorter lines in the stored directions, and lines turned away from them.
    const KyrMathPoint2D shortD1(5.0, 0.0), shortD2(0.0, 5.0), shortE1(15.0, 0.0), shortE2(0.0, 15.0);
    const KyrMathPoint2D turnedE1(5.0, 10.0);
    struct Case {
        const char* name;
        bool matching[8];  // the sector gives back the value in the stored directions
        bool turned[8];    // the sector gives back the value in other directions
        int expected;      // -2: nothing stored
    };
    const std::vector<Case> cases = {
        {"two matching", {false, true, false, false, false, false, true, false}, {}, 6},
        {"one matching, a later one turned",
         {false, false, true, false, false, false, false, false},
         {false, false, false, false, false, true, false, false},
         2},
        {"only turned ones", {}, {true, false, false, false, false, false, false, true}, -2},
        {"none", {}, {}, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        access->UnsetAttributeValue(KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector());
        properties->RemoveProperty("BuildConfiguration");
        Representation() = TestRepresentationData();
        Constraint().angleSector = 3;  // the constraint's sector is the current one, giving another value
        Gives(3, 0.9, kD1, kD2, kE1, kE2);
        for (int sector = 0; sector < 8; ++sector) {
            if (c.matching[sector]) Gives(sector, kValue, shortD1, shortD2, shortE1, shortE2);
            if (c.turned[sector]) Gives(sector, kValue, shortD1, shortD2, turnedE1, shortE2);
        }
        EXPECT_EQ(S_OK, Recover());
        EXPECT_EQ(c.expected, StoredSector());
        EXPECT_EQ((std::vector<int>{3, 0, 1, 2, 4, 5, 6, 7}), Representation().computedSectors);
        EXPECT_EQ(1, Configuration());
    }
}

TEST_F(AngleSectorRecovery, AValueOffByTheToleranceIsNotGivenBack) {
    StoreSector(0);
    Gives(0, kValue + 2.0e-3, kD1, kD2, kE1, kE2);
    Gives(1, kValue - 2.0e-3, kD1, kD2, kE1, kE2);
    Gives(2, kValue + 0.5e-3, kD1, kD2, kE1, kE2);
    EXPECT_EQ(S_OK, Recover());
    EXPECT_EQ(2, StoredSector());
}

TEST_F(AngleSectorRecovery, NothingIsDoneOutsideTheOlderVersionsOrOnceTheConfigurationIsSet) {
    struct Case {
        int version;
        int configuration;  // -1: none stored
    };
    for (const Case& c : std::vector<Case>{{0, -1}, {-3, -1}, {51600, -1}, {64240, -1}, {1, 1}, {51599, 21}}) {
        SCOPED_TRACE(testing::Message() << c.version << " / " << c.configuration);
        properties->RemoveProperty("BuildConfiguration");
        if (c.configuration >= 0)
            properties->SetShortProperty("BuildConfiguration", static_cast<unsigned short>(c.configuration));
        SetVersion(c.version);
        EXPECT_EQ(S_OK, Recover());
        EXPECT_EQ(c.configuration, Configuration());
        EXPECT_TRUE(Representation().computedSectors.empty());
        EXPECT_EQ(-2, StoredSector());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AngleSectorRecovery, AnOlderDimensionIsMarkedEvenWhenItNeedsNoRecovery) {
    struct Case {
        const char* name;
        int type;
        bool connectors;  // its parents are drafting connectors
    };
    for (const Case& c : std::vector<Case>{{"angle on plain parents", 4, false}, {"distance", 1, true}}) {
        SCOPED_TRACE(c.name);
        properties->RemoveProperty("BuildConfiguration");
        SetDimType(c.type);
        if (!c.connectors)
            Constraint().geometries = {drawing.MakeFeature("TestGeometryConnection", nullptr, false),
                                       drawing.MakeFeature("TestGeometryConnection", nullptr, false)};
        EXPECT_EQ(S_OK, Recover());
        EXPECT_EQ(1, Configuration());
        EXPECT_TRUE(Representation().computedSectors.empty());
        EXPECT_EQ(-2, StoredSector());
    }
}

TEST_F(AngleSectorRecovery, OneConnectorParentIsEnough) {
    Constraint().geometries[0] = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
    StoreSector(1);
    GivesTheStoredAngle(3);
    EXPECT_EQ(S_OK, Recover());
    EXPECT_EQ(3, StoredSector());
}

TEST_F(AngleSectorRecovery, AMissingPartOrAFailedComputationFailsOnceAndLeavesTheSector) {
    struct Case {
        const char* name;
        void (*spoil)(AngleSectorRecovery&);
    };
    const std::vector<Case> cases = {
        {"no constraint", [](AngleSectorRecovery& t) { t.Link(nullptr); }},
        {"no representation", [](AngleSectorRecovery& t) { t.Representation().answered = false; }},
        {"the current sector fails", [](AngleSectorRecovery& t) { t.Representation().failingSectors = {1}; }},
        {"a tried sector fails", [](AngleSectorRecovery& t) { t.Representation().failingSectors = {2}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        properties->RemoveProperty("BuildConfiguration");
        Representation() = TestRepresentationData();
        ASSERT_TRUE(
            SUCCEEDED(Dimension("DimInst")->SetLink(constraint, DimensionInstanceBlock.Constraint().SlotIndex, 0, 0)));
        StoreSector(1);
        GivesTheStoredAngle(4);
        c.spoil(*this);
        EXPECT_EQ(E_FAIL, Recover());
        EXPECT_EQ(1, StoredSector());
        EXPECT_EQ(1, Configuration());
        // Marked: the next build does not try again.
        const size_t computed = Representation().computedSectors.size();
        EXPECT_EQ(S_OK, Recover());
        EXPECT_EQ(computed, Representation().computedSectors.size());
        EXPECT_TRUE(Checks().empty());
    }
}

TEST_F(AngleSectorRecovery, ANullModelIsRefused) {
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimBuildServices::RecoverAngleSector(nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}
}  // namespace
