// A dimension made by the view's factory following new geometry: its look kept when nothing moved or its ends came
// back swapped, an angle finding the sector that gives its old look back, a distance trying the choices of its two
// parents in order, a radius restored and isolated by its own isolation (which then builds it on its stored look),
// and creation type 10 when the restore does not hold.
#include <cmath>
#include <utility>
#include <vector>

#include "CreationScene.h"
#include "contracts/TestDimRepresentation.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwEltAssocOnGeom.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrISpecObject.h"

namespace {
using Points = std::vector<KyrMathPoint2D>;

class ReassociationTest : public CreationScene {
protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwDimension", KyrStandInProperties));
        // The representation double in place of the library's: a new constraint computes through the expert of
        // the type asked, until the test scripts its results per sector (and counts its computations).
        TestDimRepresentation::Attach();
        // Kept on the doubles: the looks per sector and per parent choice are scripted, as real geometry cannot give.
        TestViewLegacyServices::Attach();
        TestViewLegacyServices::OnMade() = [this, made = TestViewLegacyServices::OnMade()](KyrBaseUnknown* cst) {
            if (made) made(cst);
            TestDimRepresentation::Of(cst).expertType = requested;
            TestDimRepresentation::Of(cst).expertView = drawing.view.get();
        };
    }

    // A dimension of the type made on its selections; its constraint then computes from what the test scripts.
    void Make(int type) {
        Reset();
        if (type == 0) {
            Point({0.0, 0.0});
            Point({50.0, 0.0});
        } else if (type == 4) {
            CreationScene::Line({0.0, 0.0}, {40.0, 0.0});
            CreationScene::Line({0.0, 0.0}, {0.0, 40.0});
        } else {
            Circle({10.0, 10.0}, 20.0);
        }
        ASSERT_NO_FATAL_FAILURE(CreateOnSelections(type, dimension, constraint));
        Data().expertType = -1;
    }
    TestRepresentationData& Data() { return TestDimRepresentation::Of(constraint.get()); }
    KyrISpecObject_var Feature() { return KyrISpecObject_var(dimension.get()); }
    KyrIDrwDimDimensionMdl_var Model() { return KyrIDrwDimDimensionMdl_var(dimension.get()); }

    // The points computed for each sector (D1, D2, D3, E1, E2, EC, P7) and the value.
    static TestSectorResult Result(const Points& points, double value) {
        TestSectorResult result;
        for (size_t i = 0; i < points.size() && i < 7; ++i) result.points[i] = points[i];
        result.value = value;
        return result;
    }
    // Builds the dimension on what its constraint computes now: the look the re-association keeps.
    void Settle() {
        ASSERT_EQ(0, Model()->Build(10));
        Data().ForgetCalls();
    }
    // The geometry was replaced: the host marks the dimension and asks it to follow.
    HRESULT Follow() {
        Feature()->SetUpToDate(0);
        KyrIDrwEltAssocOnGeom_var associated(dimension.get());
        if (!associated) return E_NOINTERFACE;
        return associated->ReassociateOnGeometry(nullptr);
    }
    Points DimLine() {
        double p[3][2] = {};
        dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
        return {{p[0][0], p[0][1]}, {p[1][0], p[1][1]}, {p[2][0], p[2][1]}};
    }
    static void ExpectPoints(const Points& expected, const Points& actual) {
        ASSERT_EQ(expected.size(), actual.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(0.0, expected[i].DistanceTo(actual[i]), kTolerance) << i;
    }
    // Cut from its geometry by its own isolation.
    bool Isolated() { return Model()->GetCreationType() == 5; }
    KyrDrwAnnotationBehaviour& Behaviour() { return KyrDrwAnnotationStandIn::Of(dimension->GetImpl()); }

    KyrIDrwDimDimension_var dimension;
    KyrBaseUnknown_var constraint;
};

// An angle's look at its sector: an arc of radius r about the corner between the two lines.
Points AngleLook(double r) {
    return {{r, 0.0}, {0.0, r}, {0.0, 0.0}, {40.0, 0.0}, {0.0, 40.0}, {0.0, 0.0}, {0.0, 0.0}};
}

TEST_F(ReassociationTest, UnmovedGeometryIsNotSearchedAndTheBoxStays) {
    ASSERT_NO_FATAL_FAILURE(Make(4));
    int sector = -1;
    dimension->GetAngleSector(sector);
    Data().results[sector] = Result(AngleLook(10.0), KyrPI / 2.0);
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(S_OK, Follow());
    // The update's own computations, all at the kept sector, and no other.
    EXPECT_FALSE(Data().computedSectors.empty());
    for (int computed : Data().computedSectors) EXPECT_EQ(sector, computed);
    int after = -1;
    dimension->GetAngleSector(after);
    EXPECT_EQ(sector, after);
    EXPECT_FALSE(Isolated());
    EXPECT_EQ(0, Behaviour().refreshes);
    ExpectPoints({{10.0, 0.0}, {0.0, 10.0}, {0.0, 0.0}}, DimLine());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

TEST_F(ReassociationTest, EndsComingBackSwappedCountAsUnmoved) {
    ASSERT_NO_FATAL_FAILURE(Make(4));
    int sector = -1;
    dimension->GetAngleSector(sector);
    Data().results[sector] = Result(AngleLook(10.0), KyrPI / 2.0);
    ASSERT_NO_FATAL_FAILURE(Settle());
    Points swapped = AngleLook(10.0);
    std::swap(swapped[0], swapped[1]);
    std::swap(swapped[3], swapped[4]);
    Data().results[sector] = Result(swapped, KyrPI / 2.0);
    EXPECT_EQ(S_OK, Follow());
    for (int computed : Data().computedSectors) EXPECT_EQ(sector, computed);
    EXPECT_FALSE(Isolated());
    ExpectPoints({{0.0, 10.0}, {10.0, 0.0}, {0.0, 0.0}}, DimLine());
    EXPECT_NE(10, Model()->GetCreationType());
}

TEST_F(ReassociationTest, AnAngleFlippedToAnotherSectorFindsItBack) {
    ASSERT_NO_FATAL_FAILURE(Make(4));
    int sector = -1;
    dimension->GetAngleSector(sector);
    Data().results[sector] = Result(AngleLook(10.0), KyrPI / 2.0);
    ASSERT_NO_FATAL_FAILURE(Settle());
    // The new geometry gives the old look at another sector only; the others give other arcs.
    const int found = (sector + 5) % 8;
    for (int s = 0; s < 8; ++s) Data().results[s] = Result(AngleLook(20.0 + s), KyrPI / 2.0);
    Data().results[found] = Result(AngleLook(10.0), KyrPI / 2.0);
    EXPECT_EQ(S_OK, Follow());
    // After the update's computations at the old sector, the sectors from 0 on but the old one, up to the match.
    std::vector<int> tried;
    for (int computed : Data().computedSectors)
        if (computed != sector && (tried.empty() || tried.back() != computed)) tried.push_back(computed);
    std::vector<int> expected;
    for (int s = 0; s <= found; ++s)
        if (s != sector) expected.push_back(s);
    EXPECT_EQ(expected, tried);
    int after = -1;
    dimension->GetAngleSector(after);
    EXPECT_EQ(found, after);
    EXPECT_FALSE(Isolated());
    ExpectPoints({{10.0, 0.0}, {0.0, 10.0}, {0.0, 0.0}}, DimLine());
}

TEST_F(ReassociationTest, AnAngleWithoutMatchingSectorKeepsItsSectorAndIsIsolated) {
    ASSERT_NO_FATAL_FAILURE(Make(4));
    int sector = -1;
    dimension->GetAngleSector(sector);
    Data().results[sector] = Result(AngleLook(10.0), KyrPI / 2.0);
    ASSERT_NO_FATAL_FAILURE(Settle());
    for (int s = 0; s < 8; ++s) Data().results[s] = Result(AngleLook(20.0 + s), KyrPI / 2.0);
    EXPECT_EQ(S_OK, Follow());
    std::vector<int> tried;
    for (int computed : Data().computedSectors)
        if (tried.empty() || tried.back() != computed) tried.push_back(computed);
    EXPECT_GE(tried.size(), 8u);
    int after = -1;
    dimension->GetAngleSector(after);
    EXPECT_EQ(sector, after);
    EXPECT_TRUE(Isolated());
    ExpectPoints({{10.0, 0.0}, {0.0, 10.0}, {0.0, 0.0}}, DimLine());
    EXPECT_NE(10, Model()->GetCreationType());
}
}  // namespace

namespace {
// A distance whose two parents are connectors: each parent's choice picks one of two points on it.
class DistanceReassociationTest : public ReassociationTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ReassociationTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(Make(0));
        for (int i = 0; i < 2; ++i) {
            parents[i] = KyrAdopt(new KyrDrwConnector(1));
            parents[i]->SetConnectorFeature(true);
            parents[i]->AppendPointed(elements[i].get());
            KyrAnnAssociativity record;
            record.SetInt(1, 1);
            record.SetInt(2, 0);
            parents[i]->SetAssociativity(record);
        }
        TestGeometryConnection::Of(constraint.get()).geometries = {
            KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(parents[0].get())),
            KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(parents[1].get()))};
        KyrAnnAssociativity r1, r2;
        KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(r1, r2, constraint.get());
        Data().measuresDistance = true;
        Data().beforeCompute = [this] {
            const int c1 = Stored(1), c2 = Stored(2);
            combinations.emplace_back(c1, c2);
            Data().measured[0] = first[c1 == 1 ? 1 : 0];
            Data().measured[1] = second[c2 == 1 ? 1 : 0];
        };
        ASSERT_NO_FATAL_FAILURE(Settle());
        combinations.clear();
        initial = {Stored(1), Stored(2)};
    }
    // The choice the constraint stores for a parent.
    int Stored(int index) {
        KyrAnnAssociativity a, b;
        KyrDrwDimServices::GetCstAssocDataForDistanceDim(KyrISpecObject_var(constraint.get()), a, b);
        return (index == 1 ? a : b).GetInt(2);
    }
    int OnConnector(int index) {
        KyrAnnAssociativity record;
        parents[index - 1]->GetAssociativity(record);
        return record.GetInt(2);
    }
    // The combinations computed, each once in a row.
    std::vector<std::pair<int, int>> Tried() const {
        std::vector<std::pair<int, int>> tried;
        for (const auto& c : combinations)
            if (tried.empty() || tried.back() != c) tried.push_back(c);
        return tried;
    }

    KyrSmartPtr<KyrDrwConnector> parents[2];
    // The two points each parent offers, by choice.
    KyrMathPoint2D first[2] = {{0.0, 0.0}, {-10.0, 0.0}};
    KyrMathPoint2D second[2] = {{50.0, 0.0}, {70.0, 0.0}};
    std::vector<std::pair<int, int>> combinations;
    // What the constraint stores once built.
    std::pair<int, int> initial;
    // The update's combination, then the four in order.
    std::vector<std::pair<int, int>> Searched() const { return {initial, {0, 0}, {0, 1}, {1, 0}, {1, 1}}; }
};

TEST_F(DistanceReassociationTest, ANewGeometryFindsThePointsChosenBefore) {
    const Points before = DimLine();
    // The new geometry offers the old points under choice 1 on both parents.
    std::swap(first[0], first[1]);
    std::swap(second[0], second[1]);
    EXPECT_EQ(S_OK, Follow());
    // The update at the old choices, then the four combinations in order up to the match.
    EXPECT_EQ(Searched(), Tried());
    EXPECT_EQ(1, OnConnector(1));
    EXPECT_EQ(1, OnConnector(2));
    EXPECT_EQ(1, Stored(1));
    EXPECT_EQ(1, Stored(2));
    EXPECT_FALSE(Isolated());
    ExpectPoints(before, DimLine());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

TEST_F(DistanceReassociationTest, ChoicesOfTwoOrMoreAreNeverSwitched) {
    for (int i = 0; i < 2; ++i) {
        KyrAnnAssociativity record;
        parents[i]->GetAssociativity(record);
        record.SetInt(2, 7);
        parents[i]->SetAssociativity(record);
    }
    const Points before = DimLine();
    first[0] = {5.0, 0.0};
    EXPECT_EQ(S_OK, Follow());
    for (const auto& c : combinations) EXPECT_EQ(initial, c);
    EXPECT_EQ(7, OnConnector(1));
    EXPECT_EQ(7, OnConnector(2));
    EXPECT_TRUE(Isolated());
    ExpectPoints(before, DimLine());
}

TEST_F(DistanceReassociationTest, AllFourCombinationsFailingRestoreAndIsolate) {
    const Points before = DimLine();
    first[0] = first[1] = {5.0, 0.0};
    EXPECT_EQ(S_OK, Follow());
    const std::vector<std::pair<int, int>> tried = Tried();
    ASSERT_GE(tried.size(), 5u);
    EXPECT_EQ(Searched(), (std::vector<std::pair<int, int>>(tried.begin(), tried.begin() + 5)));
    // The last combination tried stays.
    EXPECT_EQ(1, OnConnector(1));
    EXPECT_EQ(1, OnConnector(2));
    EXPECT_TRUE(Isolated());
    ExpectPoints(before, DimLine());
    EXPECT_NE(10, Model()->GetCreationType());
}

TEST_F(DistanceReassociationTest, TheAssociatedElementsAreTheParentsWithNullsThenTheLimitingElements) {
    KyrIDrwEltAssocOnGeom_var associated(dimension.get());
    ASSERT_TRUE(associated);
    KyrListValKyrBaseUnknown_var elements;
    elements.Append(KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(parents[0].get())));
    ASSERT_EQ(S_OK, associated->ListAssociatedElements(elements));
    ASSERT_EQ(3, elements.Size());
    EXPECT_EQ(static_cast<KyrIDrwConnector*>(parents[0].get())->GetImpl(), elements[1]->GetImpl());
    EXPECT_EQ(static_cast<KyrIDrwConnector*>(parents[1].get())->GetImpl(), elements[2]->GetImpl());
    EXPECT_FALSE(elements[3]);
}

TEST_F(DistanceReassociationTest, AReferenceThatIsNoDimensionIsAFailedCheckAndChangesNothing) {
    KyrIDrwEltAssocOnGeom_var associated(dimension.get());
    ASSERT_TRUE(associated);
    KyrDrwConnector stranger;
    const Points before = DimLine();
    EXPECT_EQ(E_UNEXPECTED, associated->ReassociateOnGeometry(static_cast<KyrIDrwConnector*>(&stranger)));
    EXPECT_EQ(1u, Checks().size());
    EXPECT_TRUE(combinations.empty());
    EXPECT_EQ(0, OnConnector(1));
    ExpectPoints(before, DimLine());
}
}  // namespace

namespace {
TEST_F(ReassociationTest, ARadiusWhoseLookChangedIsRestoredAndIsolatedWithoutSearch) {
    ASSERT_NO_FATAL_FAILURE(Make(5));
    int sector = -1;
    dimension->GetAngleSector(sector);
    const Points old = {{10.0, 10.0}, {30.0, 10.0}, {10.0, 10.0}, {30.0, 10.0}, {30.0, 10.0}, {10.0, 10.0}};
    for (int s = -1; s < 8; ++s) Data().results[s] = Result(old, 20.0);
    ASSERT_NO_FATAL_FAILURE(Settle());
    // A larger circle now, at every sector.
    const Points larger = {{10.0, 10.0}, {35.0, 10.0}, {10.0, 10.0}, {35.0, 10.0}, {35.0, 10.0}, {10.0, 10.0}};
    for (int s = -1; s < 8; ++s) Data().results[s] = Result(larger, 25.0);
    EXPECT_EQ(S_OK, Follow());
    // No sector tried.
    EXPECT_TRUE(Data().sectorsSet.empty());
    int after = -1;
    dimension->GetAngleSector(after);
    EXPECT_EQ(sector, after);
    EXPECT_TRUE(Isolated());
    ExpectPoints({old[0], old[1], old[2]}, DimLine());
    EXPECT_NEAR(20.0, dimension->GetValue()->GetValue(), kTolerance);
    EXPECT_NE(10, Model()->GetCreationType());
}

// An arc length is never searched either; its isolation gives it the impossible-update state, so the restored
// look does not hold and the dimension is marked of unknown creation.
TEST_F(ReassociationTest, AnArcLengthLeftImpossibleToUpdateIsMarkedOfUnknownCreation) {
    ASSERT_NO_FATAL_FAILURE(Make(22));
    const Points old = {{30.0, 10.0}, {10.0, 30.0}, {10.0, 10.0}, {30.0, 10.0}, {10.0, 30.0}, {10.0, 10.0}};
    for (int s = -1; s < 8; ++s) Data().results[s] = Result(old, 10.0 * KyrPI);
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.get(), nullptr));
    const Points larger = {{35.0, 10.0}, {10.0, 35.0}, {10.0, 10.0}, {35.0, 10.0}, {10.0, 35.0}, {10.0, 10.0}};
    for (int s = -1; s < 8; ++s) Data().results[s] = Result(larger, 12.5 * KyrPI);
    EXPECT_EQ(S_OK, Follow());
    EXPECT_TRUE(Data().sectorsSet.empty());
    EXPECT_EQ(10, Model()->GetCreationType());
    ExpectPoints({old[0], old[1], old[2]}, DimLine());
}
}  // namespace

namespace {
// The box step: a distance whose value was moved comes back from its update with its value laid out again, away
// from where its box was. The refreshes set auto mode 1 with value side 1, then side 2; the host's refresh lays the
// value out on the side set (where each side puts it is the case's). When neither side brings the box back, the
// auto mode is set again, refreshed a third time, and the value moved to the reference's value position.
TEST_F(DistanceReassociationTest, TheBoxIsKeptByTheFirstRefreshThatBringsItBack) {
    const struct {
        const char* name;
        KyrMathPoint2D sides[2];  // where the refresh lays the value out with value side 1 and 2
        int refreshes;
        int side;
        bool boxKept;
    } cases[] = {
        {"side 1 brings it back", {{40.0, 5.0}, {10.0, 5.0}}, 1, 1, true},
        {"side 2 brings it back", {{10.0, 5.0}, {40.0, 5.0}}, 2, 2, true},
        {"neither: the auto mode again and the value moved", {{10.0, 5.0}, {15.0, 5.0}}, 3, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        KyrIDrwAnnotationComponent_var component(dimension.get());
        ASSERT_TRUE(component);
        ASSERT_EQ(S_OK, dimension->MoveValue(KyrMathPoint2D(40.0, 30.0), 1, 0));
        int autoMode = -1;
        ASSERT_EQ(S_OK, dimension->GetAutoMode(autoMode));
        ASSERT_NE(1, autoMode);
        KyrMathPoint2D box[4];
        component->GetBox(box[0], box[1], box[2], box[3]);
        const Points before = DimLine();
        std::vector<std::pair<int, int>> seen;  // (auto mode, value side) at each refresh
        Behaviour().onRefresh = [&] {
            int mode = 0, side = 0;
            dimension->GetAutoMode(mode);
            dimension->GetValueSide(side);
            seen.emplace_back(mode, side);
            if (mode == 1 && (side == 1 || side == 2)) dimension->MoveValue(c.sides[side - 1], 1, 0);
        };
        EXPECT_EQ(S_OK, Follow());
        Behaviour().onRefresh = nullptr;

        std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 2}, {autoMode, 2}};
        expected.resize(c.refreshes);
        EXPECT_EQ(expected, seen);
        EXPECT_EQ(c.refreshes, Behaviour().refreshes);
        int side = 0, mode = 0;
        dimension->GetValueSide(side);
        dimension->GetAutoMode(mode);
        EXPECT_EQ(c.side, side);
        EXPECT_EQ(c.boxKept ? 1 : autoMode, mode);
        KyrMathPoint2D now[4];
        component->GetBox(now[0], now[1], now[2], now[3]);
        EXPECT_EQ(c.boxKept, now[0].DistanceTo(box[0]) <= KyrDibTolerances::GetTolerance(1));
        EXPECT_FALSE(Isolated());
        ExpectPoints(before, DimLine());
    }
}
}  // namespace
