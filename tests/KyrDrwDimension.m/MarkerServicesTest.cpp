// The end markers of a built distance from its drawn symbols: ordered from the first extension-line point (the
// second for a radius), symbol 2 for both on a tie, and whether the value of a dimension with one marker stands
// outside its extension lines.
#include <gtest/gtest.h>

#include "BuiltDistanceFixture.h"
#include "KyrDrwDimMarkerServices.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrLgcGraphicRoutines.h"

namespace {
class MarkerServicesTest : public BuiltDistanceFixture {
protected:
    // Scripted symbols at the tips given.
    void Symbols(std::initializer_list<KyrMathPoint2D> tips) {
        KyrLgcGraphic& script = KyrLgcGraphicState::Get().Script(number);
        script.symbols.clear();
        for (const KyrMathPoint2D& tip : tips) {
            KyrLgcGraphicSymbol symbol;
            symbol.position[2] = tip.GetX();
            symbol.position[3] = tip.GetY();
            script.symbols.push_back(symbol);
        }
    }
    KyrMathPoint2D Marker(int index) { return KyrDrwDimMarkerServices::GetMarkerPosition(index, object); }
};

TEST_F(MarkerServicesTest, TheDrawnDistanceHasItsMarkersAtItsTipsFromTheFirstExtensionLinePoint) {
    KyrLgcElement* element = Element();
    element->symbols[0] = element->symbols[1] = 1;
    element->lineValue.clear();
    // The arrows drawn at the two tips, the one at (0, 0) nearer to the first extension-line point (0, -20).
    EXPECT_EQ(KyrMathPoint2D(element->lineA[0], element->lineA[1]), Marker(1));
    EXPECT_EQ(KyrMathPoint2D(element->lineB[0], element->lineB[1]), Marker(2));
    // Symbols drawn in the other order give the same markers.
    Symbols({{100.0, 0.0}, {0.0, 0.0}});
    EXPECT_EQ(KyrMathPoint2D(0.0, 0.0), Marker(1));
    EXPECT_EQ(KyrMathPoint2D(100.0, 0.0), Marker(2));
}

TEST_F(MarkerServicesTest, ATieGivesSymbolTwoForBothAndOneSymbolNothing) {
    Symbols({{0.0, 20.0}, {0.0, -60.0}});  // both 40 from (0, -20)
    EXPECT_EQ(KyrMathPoint2D(0.0, -60.0), Marker(1));
    EXPECT_EQ(KyrMathPoint2D(0.0, -60.0), Marker(2));
    Symbols({{5.0, 5.0}});
    EXPECT_EQ(KyrMathPoint2D(0.0, 0.0), Marker(1));
    EXPECT_EQ(KyrMathPoint2D(0.0, 0.0), Marker(3));
}

TEST_F(MarkerServicesTest, ARadiusOrdersFromItsSecondExtensionLinePoint) {
    SetDimType(5);
    Symbols({{0.0, 0.0}, {100.0, 0.0}});
    EXPECT_EQ(KyrMathPoint2D(100.0, 0.0), Marker(1));
    EXPECT_EQ(KyrMathPoint2D(0.0, 0.0), Marker(2));
}

TEST_F(MarkerServicesTest, TheValueOfADimensionWithOneMarkerOutsideItsExtensionLines) {
    Symbols({{0.0, 0.0}});
    struct Case {
        double along;
        bool outside;
    };
    for (const Case& c : {Case{150.0, true}, Case{50.0, false}, Case{-30.0, true}}) {
        KyrLgcValueData& value = Element()->value;
        value.origin = {0.0, 0.0};
        value.directions[0] = 1.0;
        value.directions[1] = 0.0;
        value.along = c.along;
        value.across = 0.0;
        double position[2] = {0.0, 0.0};
        object->GetValuePosition(position, 0);
        ASSERT_NEAR(c.along, position[0], 1e-9);
        EXPECT_EQ(c.outside, KyrDrwDimMarkerServices::IsValueOutside(object)) << c.along;
    }
    // Two markers: never outside.
    Symbols({{0.0, 0.0}, {100.0, 0.0}});
    EXPECT_FALSE(KyrDrwDimMarkerServices::IsValueOutside(object));
}
}  // namespace
