// The value put back at its default place, and the check that keeps the value box of a foreshortened dimension
// in the region its two drawn segments leave it.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlacedDistanceFixture.h"
#include "DimensionObjectTestAccess.h"
#include "KyrAnnVersionServices.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwForshortenServices.h"
#include "KyrEDrwAnnotationEltInView.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrLgcGraphicRoutines.h"
#include "KyrLgcState.h"

namespace {
class ValueResetAndForeshortenTest : public PlacedDistanceFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlacedDistanceFixture::SetUp());
        // A dimension of the current version is checked.
        ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetVersionNumber(dimension.feature.get(),
                                                                     KyrAnnConfiguration::GetCurrentAnnVersion()));
        ClearChecks();
    }
    // Makes the line foreshortened with the value location mode, and scripts the element's drawn line elements:
    // 1 the dimension line, 2 from (40, 0) to (60, 0) and 3 from (0, 0) to (100, 0), the last two of kind 6.
    KyrIDrwDimDimensionLineForshortened_var Foreshorten(int location) {
        KyrIDrwDimDimensionLineLinear_var linear(object->GetDimensionLine().get());
        if (!linear) return nullptr;
        linear->SetForshorten(1);
        KyrIDrwDimDimensionLineForshortened_var info = KyrDrwForshortenServices::GetForshortenInfoIfForshorten(object);
        // The mode as stored, whatever the setter accepts.
        if (info) info->SetValueLocationMode(0);
        dimension.linesEarly->SelectBlock("FShortLine");
        dimension.linesEarly->SetInt(location, ForshortenedLineBlock.ValueLocationMode().SlotIndex);
        KyrLgcGraphicState::Get().Script(number).lines = {KyrLgcGraphicPiece::Segment(1, 1, 0, 0, 100, 0),
                                                          KyrLgcGraphicPiece::Segment(6, 1, 40, 0, 60, 0),
                                                          KyrLgcGraphicPiece::Segment(6, 1, 0, 0, 100, 0)};
        return info;
    }
    HRESULT Check(double dx, double dy) {
        return KyrDrwDimDimensionTestAccess::CheckForeshortenedValueMove(
            dimension.feature.get(), KyrMathVector2D(dx, 0.0), KyrMathVector2D(0.0, dy));
    }
    // The smallest x of the dimension's box.
    double BoxLeft() {
        KyrMathPoint2D c[4];
        KyrIDrwAnnotationComponent_var(dimension.feature.get())->GetBox(c[0], c[1], c[2], c[3]);
        return std::min({c[0].GetX(), c[1].GetX(), c[2].GetX(), c[3].GetX()});
    }
};

TEST_F(ValueResetAndForeshortenTest, BelowVersion52000NothingIsChecked) {
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetVersionNumber(dimension.feature.get(), 51304));
    // Not even foreshortened: no check applies.
    EXPECT_EQ(S_OK, Check(-1000.0, 0.0));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueResetAndForeshortenTest, TheBoxMustStayBeyondTheSecondSegment) {
    ASSERT_TRUE(Foreshorten(0));
    const double left = BoxLeft();
    // The box's left side beyond x = 40, where the second segment's far end projects.
    EXPECT_EQ(S_OK, Check(41.0 - left, 2.0));
    // Exactly there, or before the start of the first segment: out.
    EXPECT_EQ(S_FALSE, Check(40.0 - left, 0.0));
    EXPECT_EQ(S_FALSE, Check(-left, 0.0));
    EXPECT_EQ(S_FALSE, Check(-left - 5.0, 3.0));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueResetAndForeshortenTest, WhatTheCheckCannotReadIsAFailedCheck) {
    // No foreshortened line.
    EXPECT_EQ(E_UNEXPECTED, Check(0.0, 0.0));
    EXPECT_FALSE(Checks().empty());
    ClearChecks();
    // A value location mode other than 0 and 1.
    ASSERT_TRUE(Foreshorten(2));
    EXPECT_EQ(E_UNEXPECTED, Check(0.0, 0.0));
    EXPECT_FALSE(Checks().empty());
    ClearChecks();
    // Fewer than three drawn line elements.
    ASSERT_TRUE(Foreshorten(0));
    KyrLgcGraphicState::Get().Script(number).lines.resize(2);
    EXPECT_EQ(E_UNEXPECTED, Check(60.0, 0.0));
    EXPECT_FALSE(Checks().empty());
    ClearChecks();
    // A segment of another kind.
    ASSERT_TRUE(Foreshorten(0));
    KyrLgcGraphicState::Get().Script(number).lines[1].kind = 1;
    EXPECT_EQ(E_UNEXPECTED, Check(60.0, 0.0));
    EXPECT_FALSE(Checks().empty());
}

TEST_F(ValueResetAndForeshortenTest, AForeshortenedRadiusValueLeavingItsRegionIsNotMoved) {
    SetDimType(5);
    ASSERT_TRUE(Foreshorten(0));
    KyrLgcValueData& value = Element()->value;
    value.along = 5.0;
    // Its box moved by the pick's first coordinate less the stored one would start before the first segment.
    EXPECT_EQ(S_OK, object->MoveValue(KyrMathPoint2D(-BoxLeft() - 50.0, 0.0), 1, 0));
    EXPECT_DOUBLE_EQ(5.0, value.along);
}

TEST_F(ValueResetAndForeshortenTest, TheResetPutsTheValueBackAndRebuilds) {
    Element()->value.along = 25.0;
    const int before = number;
    KyrLgcState::Get().ClearJournal();
    object->ResetValuePosition();
    // The value at its default place answered S_FALSE: the legacy position was reset for the value.
    const KyrLgcCall* reset = nullptr;
    for (const KyrLgcCall& call : KyrLgcState::Get().journal)
        if (call.name == "tcgmvp" && call.ints[1] == 2) reset = &call;
    ASSERT_NE(nullptr, reset);
    EXPECT_EQ(before, reset->ints[0]);
    EXPECT_EQ(1, reset->ints[4]);
    // The reduced build ran on the dimension.
    EXPECT_GT(KyrLgcState::Get().CountCalls("tczcot") + KyrLgcState::Get().CountCalls("tcgmlc"), 0);
}
}  // namespace
