// A dimension made by the view's factory following new geometry: its look kept when nothing moved or its ends came
// back swapped, an angle finding the sector that gives its old look back, a distance trying the choices of its two
// parents in order, a radius restored and isolated by its own isolation (which then builds it on its stored look),
// and creation type 10 when the restore does not hold. The dimensions stand on the view's own constraints, computed
// by the library's representation of a constraint; the new geometry is the constraint's elements moved.
#include <cmath>
#include <utility>
#include <vector>

#include "CreationScene.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrICst.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwEltAssocOnGeom.h"
#include "KyrISpecObject.h"

namespace {
using Points = std::vector<KyrMathPoint2D>;

class ReassociationTest : public CreationScene {
protected:
    void SetUp() override { ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwDimension", KyrStandInProperties)); }

    // A dimension of the type made on its selections: a distance on two points 50 apart, an angle on two lines
    // 40 long from the corner (0, 0) along x and y, else on a circle of radius 20 about (10, 10).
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
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    KyrISpecObject_var Feature() { return KyrISpecObject_var(dimension.get()); }
    KyrIDrwDimDimensionMdl_var Model() { return KyrIDrwDimDimensionMdl_var(dimension.get()); }
    // The element of the index (1 to 3) of the dimension's constraint, as a line or circle of the view.
    template <class T>
    T* Element(int index) {
        KyrBaseUnknown_var element = KyrICst_var(constraint.get())->GetCstElement(index);
        return element ? dynamic_cast<T*>(element->GetImpl()) : nullptr;
    }
    // Gives the constraint's element of the index a new element of the view.
    void Replace(int index, KyrBaseUnknown* element) {
        KyrICst_var cst(constraint.get());
        ASSERT_TRUE(cst);
        ASSERT_EQ(S_OK, cst->SetCstElement(index, element));
    }
    // The computations of the constraint's representation so far.
    size_t Computations() { return ConstraintRepresentationJournal::Of(constraint.get()).computeModes.size(); }

    // Builds the dimension on what its constraint computes now: the look the re-association keeps.
    void Settle() { ASSERT_EQ(0, Model()->Build(10)) << ::testing::PrintToString(Checks()); }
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
    Points ExtLines() {
        double p[3][2] = {};
        dimension->GetExtensionLine()->GetPoints(p[0], p[1], p[2]);
        return {{p[0][0], p[0][1]}, {p[1][0], p[1][1]}, {p[2][0], p[2][1]}};
    }
    int Sector() {
        int sector = -1;
        dimension->GetAngleSector(sector);
        return sector;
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

// An angle on the lines along x and y from the corner: its arc from the x line to the y line about the corner, at
// the same distance from it on both.
class AngleReassociationTest : public ReassociationTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ReassociationTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(Make(4));
        sector = Sector();
        look = DimLine();
        ASSERT_NO_FATAL_FAILURE(ExpectArcFromXToY(look));
        EXPECT_NEAR(KyrPI / 2.0, dimension->GetValue()->GetValue(), kTolerance);
    }
    static void ExpectArcFromXToY(const Points& line) {
        ASSERT_EQ(3u, line.size());
        EXPECT_NEAR(0.0, line[2].DistanceTo({0.0, 0.0}), kTolerance);
        EXPECT_NEAR(0.0, line[0].GetY(), kTolerance);
        EXPECT_GT(line[0].GetX(), 0.0);
        EXPECT_NEAR(0.0, line[1].GetX(), kTolerance);
        EXPECT_GT(line[1].GetY(), 0.0);
        EXPECT_NEAR(line[0].GetX(), line[1].GetY(), kTolerance);
    }
    // The computations of a plain update of the dimension.
    size_t UpdateComputations() {
        const size_t before = Computations();
        Feature()->SetUpToDate(0);
        Feature()->Update(nullptr);
        return Computations() - before;
    }

    int sector = -1;
    Points look;
};

TEST_F(AngleReassociationTest, UnmovedGeometryIsNotSearchedAndTheBoxStays) {
    const size_t update = UpdateComputations();
    ASSERT_GT(update, 0u);
    const size_t before = Computations();
    EXPECT_EQ(S_OK, Follow());
    // The update's own computations and no other.
    EXPECT_EQ(update, Computations() - before);
    EXPECT_EQ(sector, Sector());
    EXPECT_FALSE(Isolated());
    EXPECT_EQ(0, Behaviour().refreshes);
    ExpectPoints(look, DimLine());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

// The kept sector opens the other way on the new geometry; the first other sector from 0 on that gives the old look
// back is kept. Both lines reversed (drawn towards the corner): the sector reflecting both sides, 2, after the one
// between. The lines given in the other order: the arc would run from the y line to the x line (three right
// angles); the sector exchanging the lines without reflecting them, 4, after three that do not give it back.
TEST_F(AngleReassociationTest, AnAngleFlippedToAnotherSectorFindsItBack) {
    ASSERT_EQ(0, sector);
    const struct {
        const char* name;
        KyrMathPoint2D first[2], second[2];
        int found;
    } cases[] = {
        {"both reversed", {{40.0, 0.0}, {0.0, 0.0}}, {{0.0, 40.0}, {0.0, 0.0}}, 2},
        {"in the other order", {{0.0, 0.0}, {0.0, 40.0}}, {{0.0, 0.0}, {40.0, 0.0}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        Element<KyrDMLine2D>(1)->SetEnds(c.first[0], c.first[1]);
        Element<KyrDMLine2D>(2)->SetEnds(c.second[0], c.second[1]);
        EXPECT_EQ(S_OK, Follow());
        EXPECT_EQ(c.found, Sector());
        EXPECT_FALSE(Isolated());
        ExpectPoints(look, DimLine());
        EXPECT_NEAR(KyrPI / 2.0, dimension->GetValue()->GetValue(), kTolerance);
        EXPECT_EQ(std::vector<CheckReport>{}, Checks());
    }
}

// The y line turned by 45 degrees: no sector gives its side along y again.
TEST_F(AngleReassociationTest, AnAngleWithoutMatchingSectorKeepsItsSectorAndIsIsolated) {
    const size_t update = UpdateComputations();
    Element<KyrDMLine2D>(2)->SetEnds({0.0, 0.0}, {40.0, 40.0});
    const size_t before = Computations();
    EXPECT_EQ(S_OK, Follow());
    // The update, then a build at each of the seven other sectors.
    EXPECT_EQ(update + 7, Computations() - before);
    EXPECT_EQ(sector, Sector());
    EXPECT_TRUE(Isolated());
    ExpectPoints(look, DimLine());
    EXPECT_NEAR(KyrPI / 2.0, dimension->GetValue()->GetValue(), kTolerance);
    EXPECT_NE(10, Model()->GetCreationType());
}
}  // namespace

namespace {
// A distance whose two parents are connectors on segments along x: each parent's choice picks the start (0) or the
// end (1) of its segment. The first runs from (0, 0) to (-10, 0), the second from (50, 0) to (70, 0), both chosen
// at their starts: the dimension measures 50.
class DistanceReassociationTest : public ReassociationTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ReassociationTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(Make(0));
        const KyrMathPoint2D ends[2][2] = {{{0.0, 0.0}, {-10.0, 0.0}}, {{50.0, 0.0}, {70.0, 0.0}}};
        // Both parents chosen at their starts, on their connectors and on the constraint.
        KyrAnnAssociativity record;
        record.SetInt(1, 1);
        record.SetInt(2, 0);
        for (int i = 0; i < 2; ++i) {
            segments[i] = KyrAdopt(new KyrDMLine2D(ends[i][0], ends[i][1]));
            segments[i]->SetView(drawing.view.get());
            Draw(i + 1, ends[i][0], ends[i][1]);
            parents[i] = KyrAdopt(new KyrDrwConnector(1));
            parents[i]->SetConnectorFeature(true);
            parents[i]->AppendPointed(static_cast<IDMCurve2D*>(segments[i].get()));
            parents[i]->SetAssociativity(record);
            ASSERT_NO_FATAL_FAILURE(Replace(i + 1, static_cast<KyrIDrwConnector*>(parents[i].get())));
        }
        KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(record, record, constraint.get());
        // Measured along x.
        ASSERT_EQ(S_OK, Model()->SetMeasuringRepresentationModes(1, 1));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NEAR(50.0, dimension->GetValue()->GetValue(), kTolerance);
        ASSERT_EQ(0, Stored(1));
        ASSERT_EQ(0, Stored(2));
        line = DimLine();
        ext = ExtLines();
        ExpectPoints({ends[0][0], ends[1][0]}, {ext[0], ext[1]});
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
    void SetChoiceOnConnectors(int choice) {
        for (auto& parent : parents) {
            KyrAnnAssociativity record;
            parent->GetAssociativity(record);
            record.SetInt(2, choice);
            parent->SetAssociativity(record);
        }
    }
    // The segment of the parent of the index (1 or 2) from the start to the end given, as its connector's geometry
    // (the annotation geometry of the cell it points at).
    void Draw(int index, const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        KyrDMLine2D& segment = *segments[index - 1];
        segment.SetEnds(start, end);
        KyrAnnAnnotable::ScriptGeometry(static_cast<IDMCurve2D*>(&segment), KyrAnn2DGeometry(2, {start, end}), {});
    }
    // A segment reversed: its old start is now its end.
    void Reverse(int index) {
        KyrDMLine2D& segment = *segments[index - 1];
        KyrMathPoint2D start, end;
        segment.EvalPoint(0.0, start);
        double first = 0.0, last = 0.0;
        segment.GetParamExtremities(first, last);
        segment.EvalPoint(last, end);
        Draw(index, end, start);
    }

    KyrSmartPtr<KyrDMLine2D> segments[2];
    KyrSmartPtr<KyrDrwConnector> parents[2];
    // The look once built.
    Points line, ext;
};

// The segments reversed: the old points are at the ends now. The combinations are tried in order, (0, 0), (0, 1),
// (1, 0), (1, 1): the first that gives the old points back stays, on the connectors and on the constraint.
TEST_F(DistanceReassociationTest, ANewGeometryFindsThePointsChosenBefore) {
    const struct {
        const char* name;
        bool reversed[2];
        int expected[2];
    } cases[] = {
        {"the second reversed", {false, true}, {0, 1}},
        {"the first reversed", {true, false}, {1, 0}},
        {"both reversed", {true, true}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        for (int i = 0; i < 2; ++i)
            if (c.reversed[i]) Reverse(i + 1);
        EXPECT_EQ(S_OK, Follow());
        EXPECT_EQ(c.expected[0], OnConnector(1));
        EXPECT_EQ(c.expected[1], OnConnector(2));
        EXPECT_EQ(c.expected[0], Stored(1));
        EXPECT_EQ(c.expected[1], Stored(2));
        EXPECT_FALSE(Isolated());
        ExpectPoints(line, DimLine());
        ExpectPoints(ext, ExtLines());
        EXPECT_NEAR(50.0, dimension->GetValue()->GetValue(), kTolerance);
        EXPECT_EQ(std::vector<CheckReport>{}, Checks());
    }
}

// The segments given back in the other order: the dimension line and the extension lines come back with their ends
// swapped, the value as it was; nothing is searched.
TEST_F(DistanceReassociationTest, EndsComingBackSwappedCountAsUnmoved) {
    ASSERT_NO_FATAL_FAILURE(Replace(1, static_cast<KyrIDrwConnector*>(parents[1].get())));
    ASSERT_NO_FATAL_FAILURE(Replace(2, static_cast<KyrIDrwConnector*>(parents[0].get())));
    EXPECT_EQ(S_OK, Follow());
    EXPECT_EQ(0, OnConnector(1));
    EXPECT_EQ(0, OnConnector(2));
    EXPECT_FALSE(Isolated());
    ExpectPoints({line[1], line[0]}, {DimLine()[0], DimLine()[1]});
    ExpectPoints({ext[1], ext[0]}, {ExtLines()[0], ExtLines()[1]});
    EXPECT_NEAR(50.0, dimension->GetValue()->GetValue(), kTolerance);
    EXPECT_NE(10, Model()->GetCreationType());
}

// Choices of 7 code no point of a segment: nothing is switched, and the moved first segment isolates the dimension
// on its old look.
TEST_F(DistanceReassociationTest, ChoicesOfTwoOrMoreAreNeverSwitched) {
    SetChoiceOnConnectors(7);
    Draw(1, {5.0, 0.0}, {-10.0, 0.0});
    EXPECT_EQ(S_OK, Follow());
    EXPECT_EQ(7, OnConnector(1));
    EXPECT_EQ(7, OnConnector(2));
    EXPECT_TRUE(Isolated());
    ExpectPoints(line, DimLine());
}

// The first segment moved to run from (5, 0) to (-5, 0): neither of its ends is the old point.
TEST_F(DistanceReassociationTest, AllFourCombinationsFailingRestoreAndIsolate) {
    Draw(1, {5.0, 0.0}, {-5.0, 0.0});
    EXPECT_EQ(S_OK, Follow());
    // The last combination tried stays.
    EXPECT_EQ(1, OnConnector(1));
    EXPECT_EQ(1, OnConnector(2));
    EXPECT_EQ(1, Stored(1));
    EXPECT_EQ(1, Stored(2));
    EXPECT_TRUE(Isolated());
    ExpectPoints(line, DimLine());
    EXPECT_NEAR(50.0, dimension->GetValue()->GetValue(), kTolerance);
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
    const size_t computations = Computations();
    EXPECT_EQ(E_UNEXPECTED, associated->ReassociateOnGeometry(static_cast<KyrIDrwConnector*>(&stranger)));
    EXPECT_EQ(1u, Checks().size());
    EXPECT_EQ(computations, Computations());
    EXPECT_EQ(0, OnConnector(1));
    ExpectPoints(line, DimLine());
}
}  // namespace

namespace {
// A circle of radius 25 in place of the circle of radius 20: a radius is never searched; its old look and value
// come back and it is isolated.
TEST_F(ReassociationTest, ARadiusWhoseLookChangedIsRestoredAndIsolatedWithoutSearch) {
    ASSERT_NO_FATAL_FAILURE(Make(5));
    const int sector = Sector();
    const Points old = DimLine();
    EXPECT_NEAR(20.0, dimension->GetValue()->GetValue(), kTolerance);
    auto larger = KyrAdopt(
        static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMCircle2D({10, 10}, 25.0, 0.0, 2.0 * KyrPI))));
    ASSERT_NO_FATAL_FAILURE(Replace(1, larger.get()));
    EXPECT_EQ(S_OK, Follow());
    EXPECT_EQ(sector, Sector());
    EXPECT_TRUE(Isolated());
    ExpectPoints(old, DimLine());
    EXPECT_NEAR(20.0, dimension->GetValue()->GetValue(), kTolerance);
    EXPECT_NE(10, Model()->GetCreationType());
}

// An arc length is never searched either; its isolation gives it the impossible-update state, so the restored
// look does not hold and the dimension is marked of unknown creation.
TEST_F(ReassociationTest, AnArcLengthLeftImpossibleToUpdateIsMarkedOfUnknownCreation) {
    ASSERT_NO_FATAL_FAILURE(Make(22));
    const Points old = DimLine();
    ASSERT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.get(), nullptr));
    auto larger = KyrAdopt(
        static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMCircle2D({10, 10}, 25.0, 0.0, 2.0 * KyrPI))));
    ASSERT_NO_FATAL_FAILURE(Replace(1, larger.get()));
    EXPECT_EQ(S_OK, Follow());
    EXPECT_EQ(10, Model()->GetCreationType());
    ExpectPoints(old, DimLine());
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
