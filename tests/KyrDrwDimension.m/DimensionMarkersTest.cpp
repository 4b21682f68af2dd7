// The end markers of a built distance: listed from its drawn symbols, placed at its tips, shapes kept per marker
// on the dimension line, reversals recorded in its symbol mode, and whether its second marker ends a
// foreshortened line.
#include <gtest/gtest.h>

#include <vector>

#include "BuiltDistanceFixture.h"
#include "KyrDimDimensionMarkerServices.h"
#include "KyrDrwDimMarkerServices.h"
#include "KyrIAnnMarker.h"
#include "KyrIAnnMarkers.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrLgcGraphicRoutines.h"

namespace {
// An arrow with its tip at (x, 0), its two segments opening toward the side given (+1 toward +x).
KyrLgcGraphicSymbol Arrow(double x, double side) {
    KyrLgcGraphicSymbol symbol;
    symbol.position[0] = side;
    symbol.position[2] = x;
    symbol.pieces.push_back(KyrLgcGraphicPiece::Segment(1, 1, x, 0.0, x + 3.0 * side, 1.0));
    symbol.pieces.push_back(KyrLgcGraphicPiece::Segment(1, 1, x, 0.0, x + 3.0 * side, -1.0));
    return symbol;
}

class DimensionMarkersTest : public BuiltDistanceFixture {
protected:
    void TearDown() override {
        Release();
        BuiltDistanceFixture::TearDown();
    }
    // Lists the markers into markers (the old ones released).
    HRESULT List() {
        Release();
        KyrIAnnMarkers_var listing(dimension.feature.get());
        if (!listing) return E_NOINTERFACE;
        KyrRawCollPV raw;
        HRESULT hr = listing->GetMarkers(raw);
        for (int i = 1; i <= raw.Size(); ++i) markers.push_back(static_cast<KyrIAnnMarker*>(raw[i]));
        return hr;
    }
    void Release() {
        for (KyrIAnnMarker* marker : markers) marker->Release();
        markers.clear();
    }
    // Scripts the drawn element: the symbols given and the dimension line from (0, 0) to (100, 0).
    void Draw(std::vector<KyrLgcGraphicSymbol> symbols) {
        KyrLgcGraphic& script = KyrLgcGraphicState::Get().Script(number);
        script = KyrLgcGraphic();
        script.symbols = std::move(symbols);
        script.lines.push_back(KyrLgcGraphicPiece::Segment(1, 1, 0.0, 0.0, 100.0, 0.0));
    }
    KyrIDrwDimDimensionLine_var Line() const { return object->GetDimensionLine(); }

    std::vector<KyrIAnnMarker*> markers;
};

TEST_F(DimensionMarkersTest, TheDrawnDistanceListsTwoMarkersAtItsTips) {
    KyrLgcElement* element = Element();
    element->symbols[0] = element->symbols[1] = 1;
    element->lineValue.clear();
    ASSERT_EQ(S_OK, List());
    ASSERT_EQ(2u, markers.size());
    double position[2] = {-1.0, -1.0};
    EXPECT_EQ(S_OK, markers[0]->GetPosition(position));
    EXPECT_EQ(element->lineA[0], position[0]);
    EXPECT_EQ(element->lineA[1], position[1]);
    EXPECT_EQ(S_OK, markers[1]->GetPosition(position));
    EXPECT_EQ(element->lineB[0], position[0]);
    EXPECT_EQ(element->lineB[1], position[1]);
    unsigned char foreshortened = 7;
    EXPECT_EQ(S_OK, markers[0]->IsForeshortenedEnd(foreshortened));
    EXPECT_EQ(0, foreshortened);
}

TEST_F(DimensionMarkersTest, TheCountFollowsTheSymbolsAndTheRepresentation) {
    struct Row {
        int symbols, representation;
        size_t markers;
    };
    const Row rows[] = {{0, 1, 0}, {1, 1, 1}, {2, 1, 2}, {2, 2, 1}, {2, 3, 1}, {3, 1, 2}, {3, 2, 2}, {1, 2, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.symbols << " symbols, representation " << row.representation);
        std::vector<KyrLgcGraphicSymbol> symbols;
        for (int i = 0; i < row.symbols; ++i) symbols.push_back(Arrow(50.0 * i, 1.0));
        Draw(symbols);
        Line()->SetRepresentation(row.representation);
        EXPECT_EQ(S_OK, List());
        EXPECT_EQ(row.markers, markers.size());
    }
}

TEST_F(DimensionMarkersTest, EachMarkerKeepsItsOwnShape) {
    Draw({Arrow(0.0, 1.0), Arrow(100.0, -1.0)});
    Line()->SetSymbol(2, 3);
    ASSERT_EQ(S_OK, List());
    ASSERT_EQ(2u, markers.size());
    KyrDimensionSymbolShape shape = KyrDimSymbolNone;
    EXPECT_EQ(S_OK, markers[0]->GetShape(shape));
    EXPECT_EQ(KyrDimSymbolClosedArrow, shape);
    EXPECT_EQ(S_OK, markers[1]->SetShape(KyrDimSymbolCircle));
    int symbol1 = -1, symbol2 = -1;
    Line()->GetSymbol(symbol1, symbol2);
    EXPECT_EQ(2, symbol1);
    EXPECT_EQ(6, symbol2);
    EXPECT_EQ(E_INVALIDARG, markers[0]->SetShape(static_cast<KyrDimensionSymbolShape>(99)));
    Line()->GetSymbol(symbol1, symbol2);
    EXPECT_EQ(2, symbol1);
}

TEST_F(DimensionMarkersTest, ReversingTwoMarkersWalksTheSymbolModes) {
    Draw({Arrow(0.0, 1.0), Arrow(100.0, -1.0)});
    Line()->SetSymbol(1, 1);
    ASSERT_EQ(S_OK, List());
    ASSERT_EQ(2u, markers.size());
    struct Row {
        int marker, mode, next;
    };
    const Row rows[] = {{1, 1, 4}, {1, 2, 3}, {1, 3, 2}, {1, 4, 1}, {2, 1, 3}, {2, 2, 4}, {2, 3, 1}, {2, 4, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "marker " << row.marker << " mode " << row.mode);
        ASSERT_EQ(S_OK, Line()->SetSymbolMode(row.mode));
        EXPECT_EQ(S_OK, markers[static_cast<size_t>(row.marker - 1)]->Reverse());
        EXPECT_EQ(row.next, Line()->GetSymbolMode());
    }
    // Mode 0: the arrows' tails point inward (state 1), marker 1 goes to 4, marker 2 to 3.
    int state = -5;
    EXPECT_EQ(S_OK, KyrDrwDimMarkerServices::GetOrientationState(markers[0], object, 1, state));
    EXPECT_EQ(1, state);
    ASSERT_EQ(S_OK, Line()->SetSymbolMode(0));
    EXPECT_EQ(S_OK, markers[0]->Reverse());
    EXPECT_EQ(4, Line()->GetSymbolMode());
    ASSERT_EQ(S_OK, Line()->SetSymbolMode(0));
    EXPECT_EQ(S_OK, markers[1]->Reverse());
    EXPECT_EQ(3, Line()->GetSymbolMode());
}

TEST_F(DimensionMarkersTest, ASymbolOutsideTheTableOrNotReversibleChangesNothing) {
    Draw({Arrow(0.0, 1.0), Arrow(100.0, -1.0)});
    ASSERT_EQ(S_OK, List());
    ASSERT_EQ(2u, markers.size());
    // A circle looks the same both ways.
    Line()->SetSymbol(6, 6);
    ASSERT_EQ(S_OK, Line()->SetSymbolMode(2));
    unsigned char reversible = 7;
    EXPECT_EQ(S_OK, markers[0]->IsReversible(reversible));
    EXPECT_EQ(0, reversible);
    EXPECT_EQ(S_OK, markers[0]->Reverse());
    EXPECT_EQ(2, Line()->GetSymbolMode());
}

TEST_F(DimensionMarkersTest, OutwardArrowsAndAnUndrawnLineDecideByTheirOrientation) {
    // No dimension line drawn (only a leader): undecided, and a reversal in mode 0 changes nothing.
    Draw({Arrow(0.0, -1.0), Arrow(100.0, 1.0)});
    KyrLgcGraphicState::Get().Script(number).lines = {KyrLgcGraphicPiece::Segment(2, 1, 0.0, 0.0, 100.0, 0.0)};
    Line()->SetSymbol(1, 1);
    ASSERT_EQ(S_OK, List());
    ASSERT_EQ(2u, markers.size());
    int state = -5;
    EXPECT_EQ(S_OK, KyrDrwDimMarkerServices::GetOrientationState(markers[0], object, 1, state));
    EXPECT_EQ(-1, state);
    ASSERT_EQ(S_OK, Line()->SetSymbolMode(0));
    EXPECT_EQ(S_OK, markers[0]->Reverse());
    EXPECT_EQ(0, Line()->GetSymbolMode());
    // A null marker.
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimMarkerServices::GetOrientationState(nullptr, object, 1, state));
    EXPECT_EQ(-1, state);

    // Tails pointing outward: state 0, marker 1 goes to 3.
    Draw({Arrow(0.0, -1.0), Arrow(100.0, 1.0)});
    EXPECT_EQ(S_OK, KyrDrwDimMarkerServices::GetOrientationState(markers[1], object, 2, state));
    EXPECT_EQ(0, state);
    EXPECT_EQ(S_OK, markers[0]->Reverse());
    EXPECT_EQ(3, Line()->GetSymbolMode());
}

TEST_F(DimensionMarkersTest, ABadSymbolModeIsRefusedWithTwoSymbols) {
    Draw({Arrow(0.0, 1.0), Arrow(100.0, -1.0)});
    Line()->SetSymbol(1, 1);
    ASSERT_EQ(S_OK, List());
    // A stored mode no setter writes.
    dimension.linesEarly->SelectBlock("DimLine");
    dimension.linesEarly->SetOctet(5, DimensionLineBlock.SymbolMode().SlotIndex);
    ClearChecks();
    EXPECT_EQ(E_FAIL, markers[0]->Reverse());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("KyrIDrwDimDimensionLine#GetSymbolMode return a bad value", Checks()[0].detail);
    EXPECT_EQ(5, Line()->GetSymbolMode());
    // With one symbol the mode is not read for the decision: the inward arrow with its value inside goes to 2.
    Draw({Arrow(0.0, 1.0)});
    EXPECT_EQ(S_OK, markers[0]->Reverse());
    EXPECT_EQ(2, Line()->GetSymbolMode());
}
}  // namespace

namespace {
TEST_F(DimensionMarkersTest, OnlyTheSecondMarkerEndsAForeshortenedLineThatKeepsItsBeginPoint) {
    Draw({Arrow(0.0, 1.0), Arrow(100.0, -1.0)});
    ASSERT_EQ(S_OK, List());
    ASSERT_EQ(2u, markers.size());
    KyrIAnnDimensionLineForeshortened_var foreshortened(Line().get());
    ASSERT_TRUE(foreshortened);
    struct Row {
        int on, behavior;
        unsigned char second;
    };
    for (const Row& row : {Row{0, 2, 0}, Row{1, 1, 0}, Row{1, 2, 1}}) {
        SCOPED_TRACE(::testing::Message() << row.on << " " << row.behavior);
        ASSERT_EQ(S_OK, foreshortened->SetForeshorten(row.on));
        if (row.on) {
            ASSERT_EQ(S_OK, foreshortened->SetMoveBehavior(KyrAnnDimMoveBehavior(row.behavior)));
        }
        unsigned char end = 7;
        EXPECT_EQ(S_OK, markers[0]->IsForeshortenedEnd(end));
        EXPECT_EQ(0, end);
        EXPECT_EQ(S_OK, markers[1]->IsForeshortenedEnd(end));
        EXPECT_EQ(row.second, end);
    }
}
}  // namespace

namespace {
// On an arc the tail's angle from the first reference point must lie within the reference points' angle; negative
// angles are turned by a half turn. The reference points (0, -20) and (100, -20) seen from (50, -70) make -90
// degrees, read as 90.
TEST_F(DimensionMarkersTest, OnAnArcTheTailIsWithinTheReferenceAngleAfterAHalfTurn) {
    struct Row {
        double tailX, tailY;
        int state;
    };
    // (120, -60): -127 degrees from the first point, read as 53: inside. (50, 0): -45, read as 135: outside.
    // (-20, 0): 0 degrees: outside.
    const Row rows[] = {{120.0, -60.0, 1}, {50.0, 0.0, 0}, {-20.0, 0.0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.tailX << ", " << row.tailY);
        KyrLgcGraphicSymbol symbol;
        symbol.pieces.push_back(KyrLgcGraphicPiece::Segment(1, 1, 0.0, 0.0, row.tailX, row.tailY));
        Draw({symbol, Arrow(100.0, -1.0)});
        KyrLgcGraphicPiece arc = KyrLgcGraphicPiece::Segment(1, 2, 0.0, 0.0, 100.0, 0.0);
        arc.points[4] = 50.0;
        arc.points[5] = -70.0;
        KyrLgcGraphicState::Get().Script(number).lines = {arc};
        ASSERT_EQ(S_OK, List());
        ASSERT_EQ(2u, markers.size());
        int state = -5;
        EXPECT_EQ(S_OK, KyrDrwDimMarkerServices::GetOrientationState(markers[0], object, 1, state));
        EXPECT_EQ(row.state, state);
    }
}
}  // namespace

namespace {
// Where the markers stand: at the drawn symbols in their order, except under representations 2 and 3 where the
// first marker is the symbol nearer the first extension-line point (0, -20) and the second the farther one, the
// second symbol on a tie; a type-12 dimension keeps the drawn order under every representation. With more than one
// symbol, representations 2 and 3 show one marker less.
TEST_F(DimensionMarkersTest, MarkerPositionsFollowTheRepresentationAndTheType) {
    struct Row {
        const char* name;
        int representation, type;
        std::vector<double> symbols;  // tips along y = 0
        std::vector<double> markers;
    };
    const Row rows[] = {
        {"drawn order", 1, 0, {100.0, 0.0}, {100.0, 0.0}},
        {"representation 2, nearer first", 2, 0, {100.0, 0.0, 50.0}, {0.0, 100.0}},
        {"representation 3, nearer first", 3, 0, {100.0, 0.0, 50.0}, {0.0, 100.0}},
        {"already nearer first", 2, 0, {0.0, 100.0, 50.0}, {0.0, 100.0}},
        {"one marker of two symbols", 3, 0, {100.0, 0.0}, {0.0}},
        {"a tie gives the second symbol", 2, 0, {100.0, -100.0, 50.0}, {-100.0, -100.0}},
        {"type 12 under representation 2", 2, 12, {100.0, 0.0, 50.0}, {100.0, 0.0}},
        {"type 12 under representation 3", 3, 12, {100.0, 0.0}, {100.0}},
        {"type 12 under representation 1", 1, 12, {100.0, 0.0}, {100.0, 0.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<KyrLgcGraphicSymbol> symbols;
        for (double x : row.symbols) symbols.push_back(Arrow(x, 1.0));
        Draw(symbols);
        SetDimType(row.type);
        Line()->SetRepresentation(row.representation);
        ASSERT_EQ(S_OK, List());
        ASSERT_EQ(row.markers.size(), markers.size());
        for (size_t i = 0; i < markers.size(); ++i) {
            double position[2] = {-7.0, -7.0};
            EXPECT_EQ(S_OK, markers[i]->GetPosition(position));
            EXPECT_EQ(row.markers[i], position[0]) << "marker " << i + 1;
            EXPECT_EQ(0.0, position[1]) << "marker " << i + 1;
        }
    }
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
