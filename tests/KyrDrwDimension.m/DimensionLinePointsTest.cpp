// Where the dimension line lies: its stored points, its secondary part, its positioning (the stored request and
// what the last build recorded on the dimension), and the points of the drawn dimension.
#include <gtest/gtest.h>

#include <vector>

#include "CORBAAny.h"
#include "DimensionBuilder.h"
#include "DimensionLineFixture.h"
#include "KyrIProperty.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"

namespace {
// Expected reports name the source that raised them: the first path for null points, the second
// for a line that finds no dimension.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLinePoints";
const char* const kLineSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLine";

class DimensionLinePoints : public DimensionLineFixture {
protected:
    KyrIProperty_var Properties() { return KyrIProperty_var(dimension.feature.get()); }
    // What a build records on the dimension.
    void Record(double shift, int domain) {
        // The any takes its kind from the value put in, so the shift must go in as a double and
        // the domain as an integer; a shift recorded as text is passed over when the line is
        // asked.
        CORBAAny value;
        value <<= shift;
        ASSERT_EQ(S_OK, Properties()->SetProperty("OutputDimShift", value));
        value <<= domain;
        ASSERT_EQ(S_OK, Properties()->SetProperty("OutputDimDomain", value));
    }
    // The mode, shift and domain the line answers.
    std::vector<double> Positioning(KyrIDrwDimDimensionLine* on) {
        // Both outputs start at -1, which no case expects, so an output left unset shows up. The
        // domain and mode are widened to double to fit one vector with the shift.
        double shift = -1.0;
        KyrDimPositioningDomain domain = static_cast<KyrDimPositioningDomain>(-1);
        const int mode = on->GetPositioningInformations(shift, domain);
        return {double(mode), shift, double(domain)};
    }
};

// The second call replaces points 1 and 2 and passes null for the third, so 5 and 6 survive from
// the first call. Reading accepts a null third point too, and neither use is reported.
TEST_F(DimensionLinePoints, PointsAreStoredInDimMathAndANullThirdPointKeepsTheStoredOne) {
    double p1[2] = {1.0, 2.0}, p2[2] = {3.0, 4.0}, p3[2] = {5.0, 6.0};
    line->SetPoints(p1, p2, p3);
    double q1[2] = {0, 0}, q2[2] = {0, 0}, q3[2] = {0, 0};
    double n1[2] = {7.0, 8.0}, n2[2] = {9.0, 10.0};
    line->SetPoints(n1, n2, nullptr);
    line->GetPoints(q1, q2, q3);
    EXPECT_EQ((std::vector<double>{7, 8, 9, 10, 5, 6}),
              (std::vector<double>{q1[0], q1[1], q2[0], q2[1], q3[0], q3[1]}));
    KyrIEarlySpec* math = Lines("DimMath");
    // Reading the slots directly proves where the points went, which a getter and setter that
    // agree with each other could not.
    EXPECT_EQ(9.0, math->GetDouble(DimMathBlock.DimLinePt2X().SlotIndex));
    EXPECT_EQ(6.0, math->GetDouble(DimMathBlock.DimLinePtCY().SlotIndex));
    line->GetPoints(q1, q2, nullptr);
    EXPECT_EQ(7.0, q1[0]);
    EXPECT_TRUE(Checks().empty());
}

// A null first or second point drops the whole call, including the points that were given: after
// both refused writes all three stored points are still (1, 2).
TEST_F(DimensionLinePoints, NullFirstOrSecondPointsAreReportedAndNothingIsWritten) {
    double p[2] = {1.0, 2.0};
    line->SetPoints(p, p, p);
    double n[2] = {4.0, 4.0};
    line->SetPoints(nullptr, n, n);
    line->SetPoints(n, nullptr, n);
    // Here n serves as the output buffer, and its 4.0 values must come back unchanged.
    line->GetPoints(nullptr, n, n);
    EXPECT_EQ((std::vector<double>{4.0, 4.0}), (std::vector<double>{n[0], n[1]}));
    double q1[2], q2[2], q3[2];
    line->GetPoints(q1, q2, q3);
    EXPECT_EQ((std::vector<double>{1, 2, 1, 2, 1, 2}), (std::vector<double>{q1[0], q1[1], q2[0], q2[1], q3[0], q3[1]}));
    EXPECT_EQ(std::vector<CheckReport>(3, {"ON POINTER ", "", kSource}), Checks());
}

// Length and side count as a pair. With 4.0 stored for the length and no side, the answer is 15 on
// side 2 and the stored 4.0 is ignored.
TEST_F(DimensionLinePoints, TheSecondaryPartFallsBackToFifteenOnSideTwoUnlessBothAreStored) {
    KyrIEarlySpec* early = Lines("DimLine");
    // Both slots are emptied first, so that the length written next is the only stored half.
    early->Unvaluate(KyrSpecKindDouble, DimensionLineBlock.OverrunLength().SlotIndex);
    early->Unvaluate(KyrSpecKindInteger, DimensionLineBlock.OverrunSide().SlotIndex);
    early->SetDouble(4.0, DimensionLineBlock.OverrunLength().SlotIndex);
    double length = 0.0;
    int side = 0;
    line->GetDimLineSecondaryPartInfos(length, side);
    EXPECT_EQ(15.0, length);
    EXPECT_EQ(2, side);
    EXPECT_EQ(0, line->GetOverrunSide());  // the side alone reads what the early object gives

    line->SetDimLineSecondaryPartInfos(6.5, 1);
    line->GetDimLineSecondaryPartInfos(length, side);
    EXPECT_EQ(6.5, length);
    EXPECT_EQ(1, side);
    EXPECT_EQ(1, line->GetOverrunSide());
}

// A recorded value hides the stored request, and each setter ends that for its own value alone:
// after Record(7.5, 3), setting the shift to 2.0 gives 2.0 while the domain stays at the recorded
// 3 until it is set too. The mode has no recorded counterpart here.
TEST_F(DimensionLinePoints, ABuiltShiftIsAnsweredUntilTheNextSetting) {
    ASSERT_EQ(S_OK, line->SetPositioningMode(static_cast<KyrDimPositioningMode>(2)));
    ASSERT_EQ(S_OK, line->SetPositioningShift(5.0));
    ASSERT_EQ(S_OK, line->SetPositioningDomain(static_cast<KyrDimPositioningDomain>(1)));
    EXPECT_EQ((std::vector<double>{2, 5.0, 1}), Positioning(line));
    Record(7.5, 3);
    EXPECT_EQ((std::vector<double>{2, 7.5, 3}), Positioning(line));
    ASSERT_EQ(S_OK, line->SetPositioningShift(2.0));
    EXPECT_EQ((std::vector<double>{2, 2.0, 3}), Positioning(line));
    ASSERT_EQ(S_OK, line->SetPositioningDomain(static_cast<KyrDimPositioningDomain>(0)));
    EXPECT_EQ((std::vector<double>{2, 2.0, 0}), Positioning(line));
    KyrIEarlySpec* early = Lines("DimLine");
    EXPECT_EQ(2.0, early->GetDouble(DimensionLineBlock.PositioningShift().SlotIndex));
    EXPECT_EQ(0, early->GetInt(DimensionLineBlock.PositioningDomain().SlotIndex));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionLinePoints, EachRecordedValueIsTakenWhereItExists) {
    line->SetPositioningShift(5.0);
    line->SetPositioningDomain(static_cast<KyrDimPositioningDomain>(1));
    // The records are removed after the setters have run, so the next reading can only come from
    // the block.
    Properties()->RemoveProperty("OutputDimShift");
    Properties()->RemoveProperty("OutputDimDomain");
    // Written past the setter, so that the 4.0 read back can be told from the 5.0 set before.
    Lines("DimLine")->SetDouble(4.0, DimensionLineBlock.PositioningShift().SlotIndex);
    EXPECT_EQ((std::vector<double>{0, 4.0, 1}), Positioning(line));
    CORBAAny domain;
    domain <<= 2;
    Properties()->SetProperty("OutputDimDomain", domain);
    EXPECT_EQ((std::vector<double>{0, 4.0, 2}), Positioning(line));
    // A recorded value of another kind is not taken.
    CORBAAny text;
    // The text is not converted to 7.5: the shift falls back on the stored 4.0, while the recorded
    // domain 2 is still taken.
    text <<= KyrUnicodeString("7.5");
    Properties()->SetProperty("OutputDimShift", text);
    EXPECT_EQ((std::vector<double>{0, 4.0, 2}), Positioning(line));
}

TEST_F(DimensionLinePoints, WithoutItsDimensionALineAnswersItsStoredPositioningInModeZero) {
    KyrIEarlySpec_var loose = DimensionBuilder::NewEarly("KyrDrwDimLinesEarly");
    KyrIDrwDimDimensionLine_var looseLine(loose.get());
    ASSERT_TRUE(looseLine);
    // The setter fails for want of a dimension, yet the shift has been stored: 3.0 is read back
    // below. The mode set to 2 is answered as 0.
    EXPECT_EQ(E_UNEXPECTED, looseLine->SetPositioningShift(3.0));
    looseLine->SetPositioningMode(static_cast<KyrDimPositioningMode>(2));
    // Drops what the setters reported, leaving the single report of the reading to compare.
    ClearChecks();
    EXPECT_EQ((std::vector<double>{0, 3.0, 0}), Positioning(looseLine));
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", "", kLineSource}}), Checks());
}

// The fixture's dimension is not built: it has no legacy element to draw it, so the graphic services fail.
TEST_F(DimensionLinePoints, PointsOfTheDrawnDimensionOfAnUnbuiltDimensionFail) {
    // A null output is refused before the drawn dimension is looked for, hence E_INVALIDARG and
    // not the E_UNEXPECTED given below.
    EXPECT_EQ(E_INVALIDARG, line->GetEndPoint(nullptr));
    EXPECT_EQ(E_INVALIDARG, line->GetMiddlePoint(nullptr));
    EXPECT_EQ(E_INVALIDARG, line->GetStartPointOfSecondaryPart(nullptr));
    // The starting 4.0 separates the two failures: GetEndPoint zeroes its output, GetMiddlePoint
    // leaves it as it was.
    double end[2] = {4.0, 4.0}, middle[2] = {4.0, 4.0};
    EXPECT_EQ(E_UNEXPECTED, line->GetEndPoint(end));
    EXPECT_EQ((std::vector<double>{0.0, 0.0}), (std::vector<double>{end[0], end[1]}));
    EXPECT_EQ(E_UNEXPECTED, line->GetMiddlePoint(middle));
    EXPECT_EQ((std::vector<double>{4.0, 4.0}), (std::vector<double>{middle[0], middle[1]}));
}

// Representations 1 and 3 go on to the drawn dimension and fail there with E_UNEXPECTED, as it is
// not built; 0 and 2 stop earlier with E_FAIL. The output is untouched in both cases.
TEST_F(DimensionLinePoints, OnlyRepresentationsOneAndThreeHaveASecondaryPart) {
    const std::vector<std::pair<int, HRESULT>> cases = {{0, E_FAIL}, {1, E_UNEXPECTED}, {2, E_FAIL}, {3, E_UNEXPECTED}};
    for (const auto& [representation, answer] : cases) {
        line->SetRepresentation(representation);
        double start[2] = {4.0, 4.0};
        EXPECT_EQ(answer, line->GetStartPointOfSecondaryPart(start)) << representation;
        EXPECT_EQ((std::vector<double>{4.0, 4.0}), (std::vector<double>{start[0], start[1]}));
    }
}

// An unbuilt dimension gives a failure status, but a line with no dimension at all raises the
// fatal error, so a caller cannot rely on the returned status here.
TEST_F(DimensionLinePoints, ALineOutsideADimensionIsAFatalFaultForThePointsOfTheDrawnDimension) {
    KyrIEarlySpec_var loose = DimensionBuilder::NewEarly("KyrDrwDimLinesEarly");
    KyrIDrwDimDimensionLine_var looseLine(loose.get());
    double point[2] = {0, 0};
    EXPECT_THROW(looseLine->GetEndPoint(point), KyrFatalErrorRaised);
    EXPECT_THROW(looseLine->GetMiddlePoint(point), KyrFatalErrorRaised);
}
}  // namespace
