// The gaps cut in the extension lines of a dimension: where AddGap stores them, how they read back (projected on
// their line, ordered and merged), how RemoveGaps clears them, and a stored count outside the list's size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ExtensionLineFixture.h"
#include "KyrDictionary.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrMathConstants.h"

namespace {
using P = KyrMathPoint2D;

class ExtensionLineGaps : public ExtensionLineFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ExtensionLineFixture::SetUp());
        SetTwoVerticalLines();
    }
};

TEST_F(ExtensionLineGaps, OverlappingGapsMergeAndTouchingOnesStayApart) {
    // Intervals [0.1, 0.3], [0.2, 0.5] and [0.5, 0.7] of line 1, the points off the line on either side.
    ASSERT_EQ(S_OK, Add(P(0.4, 1.0), P(-0.4, 3.0), 1));
    ASSERT_EQ(S_OK, Add(P(1.0, 5.0), P(2.0, 2.0), 1));
    ASSERT_EQ(S_OK, Add(P(-3.0, 5.0), P(0.0, 7.0), 1));
    EXPECT_EQ(std::make_pair(3, 0), Counts());

    ReadGaps read = Read();
    EXPECT_EQ(S_OK, read.status);
    ASSERT_EQ(2u, read.left.size());
    EXPECT_POINT_NEAR(P(0, 1), read.left[0].first);
    EXPECT_POINT_NEAR(P(0, 5), read.left[0].second);
    EXPECT_POINT_NEAR(P(0, 5), read.left[1].first);
    EXPECT_POINT_NEAR(P(0, 7), read.left[1].second);
    EXPECT_TRUE(read.right.empty());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ExtensionLineGaps, GapsAreStoredAsGivenAndReadBackFromTheSmallerParameter) {
    ASSERT_EQ(S_OK, Add(P(21.0, 8.0), P(19.0, 4.0), 2));
    // Stored as given: first point x, y, then second point x, y.
    const int slot = ExtensionLineGapBlock.GapPointList().SlotIndex;
    EXPECT_EQ(21.0, GapDouble("RightGapList", slot));
    EXPECT_EQ(8.0, GapDouble("RightGapList", slot + 1));
    EXPECT_EQ(19.0, GapDouble("RightGapList", slot + 2));
    EXPECT_EQ(4.0, GapDouble("RightGapList", slot + 3));

    ReadGaps read = Read();
    ASSERT_EQ(1u, read.right.size());
    EXPECT_POINT_NEAR(P(20, 4), read.right[0].first);
    EXPECT_POINT_NEAR(P(20, 8), read.right[0].second);
}

TEST_F(ExtensionLineGaps, AGapShorterThanTheResolutionIsCountedButNotAnswered) {
    ASSERT_EQ(S_OK, Add(P(0.0, 5.0), P(3.0, 5.0 + 5.0e-3), 1));  // t from 0.5 to 0.5005
    EXPECT_EQ(std::make_pair(1, 0), Counts());
    EXPECT_TRUE(extension->HasGaps());
    ReadGaps read = Read();
    EXPECT_EQ(S_OK, read.status);
    EXPECT_TRUE(read.left.empty());
}

TEST_F(ExtensionLineGaps, ANinthGapIsDroppedWithoutError) {
    for (int k = 0; k < 9; ++k) ASSERT_EQ(S_OK, Add(P(0, k), P(0, k + 0.5), 1));
    EXPECT_EQ(std::make_pair(8, 0), Counts());
    // The ninth gap's doubles were not written.
    EXPECT_FALSE(
        Lines("LeftGapList")->IsValuated(KyrSpecKindDouble, ExtensionLineGapBlock.GapPointList().SlotIndex + 32));
    EXPECT_EQ(8u, Read().left.size());
}

TEST_F(ExtensionLineGaps, TheSideDecidesTheLines) {
    struct Case {
        int side;
        HRESULT answer;
        std::pair<int, int> counts;
    };
    // A point of the gap at (10, 5) lies as far from both lines: side 3 takes line 1.
    const Case cases[] = {{0, S_OK, {1, 1}},           {1, S_OK, {1, 0}},         {2, S_OK, {0, 1}},
                          {3, S_OK, {1, 0}},           {4, E_INVALIDARG, {0, 0}}, {-1, E_INVALIDARG, {0, 0}},
                          {1000, E_INVALIDARG, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(Bind());
        SetDimType(0);
        SetTwoVerticalLines();
        EXPECT_EQ(c.answer, Add(P(10, 5), P(10, 6), c.side));
        EXPECT_EQ(c.counts, Counts());
        // A list that took no gap was never made.
        EXPECT_EQ(c.counts.first != 0, dimension.linesEarly->HasBlock("LeftGapList") != 0);
        EXPECT_EQ(c.counts.second != 0, dimension.linesEarly->HasBlock("RightGapList") != 0);
    }
}

TEST_F(ExtensionLineGaps, SideThreeTakesTheNearerLine) {
    EXPECT_EQ(S_OK, Add(P(12, 5), P(12, 6), 3));
    EXPECT_EQ(S_OK, Add(P(2, 5), P(2, 6), 3));
    EXPECT_EQ(S_OK, Add(P(19, 5), P(19, 6), 3));
    EXPECT_EQ(std::make_pair(1, 2), Counts());
}

TEST_F(ExtensionLineGaps, StackedCumulatedAndSymmetricSystemsCutTheSecondLineOnly) {
    struct Case {
        int systemType;
        int side;
        HRESULT answer;
        std::pair<int, int> counts;
    };
    const Case cases[] = {{3, 0, S_OK, {0, 1}}, {3, 1, E_FAIL, {0, 0}}, {3, 3, S_OK, {0, 1}}, {2, 7, S_OK, {0, 1}},
                          {4, 0, S_OK, {0, 1}}, {0, 0, S_OK, {1, 1}},   {1, 1, S_OK, {1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.systemType << " side " << c.side);
        ASSERT_NO_FATAL_FAILURE(NewMemberOfSystem(c.systemType));
        SetTwoVerticalLines();
        EXPECT_EQ(c.answer, Add(P(2, 5), P(2, 6), c.side));
        EXPECT_EQ(c.counts, Counts());
    }
}

TEST_F(ExtensionLineGaps, ASystemThatCannotTellItsTypeCutsAsADimensionAlone) {
    // The session's systems have no model, so their type cannot be read.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwDimSystem", KyrIDrwDimSystemMdl::ClassId(), [] { return new KyrBaseUnknown; },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    ASSERT_NO_FATAL_FAILURE(NewMemberOfSystem(-1));
    int type = -1;
    ASSERT_EQ(E_FAIL, KyrIDrwDimSystem_var(system.get())->GetSystemType(type));
    SetTwoVerticalLines();
    EXPECT_EQ(S_OK, Add(P(2, 5), P(2, 6), 1));
    EXPECT_EQ(std::make_pair(1, 0), Counts());
}

TEST_F(ExtensionLineGaps, ClearingModesWriteAZeroCountAndKeepThePoints) {
    struct Case {
        int mode;
        HRESULT answer;
        std::pair<int, int> counts;
    };
    const Case cases[] = {{0, S_OK, {0, 0}}, {1, S_OK, {0, 1}}, {2, S_OK, {1, 0}}, {9, S_OK, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(Bind());
        SetTwoVerticalLines();
        ASSERT_EQ(S_OK, Add(P(0, 1), P(0, 2), 0));
        EXPECT_EQ(c.answer, extension->RemoveGaps(c.mode, nullptr));
        EXPECT_EQ(c.counts, Counts());
        EXPECT_EQ(1.0, GapDouble("LeftGapList", ExtensionLineGapBlock.GapPointList().SlotIndex + 1));
        EXPECT_EQ(1.0, GapDouble("RightGapList", ExtensionLineGapBlock.GapPointList().SlotIndex + 1));
    }
}

TEST_F(ExtensionLineGaps, ClearingALineWithoutGapsAnswersFalse) {
    EXPECT_EQ(S_FALSE, extension->RemoveGaps(1, nullptr));
    EXPECT_EQ(S_FALSE, extension->RemoveGaps(2, nullptr));
    EXPECT_EQ(S_OK, extension->RemoveGaps(0, nullptr));
    EXPECT_FALSE(dimension.linesEarly->HasBlock("LeftGapList"));
    ASSERT_EQ(S_OK, Add(P(0, 1), P(0, 2), 1));
    EXPECT_EQ(S_OK, extension->RemoveGaps(1, nullptr));
    EXPECT_EQ(S_FALSE, extension->RemoveGaps(1, nullptr));
}

TEST_F(ExtensionLineGaps, ModeThreeClearsTheNearerLineAndTheSecondOnATie) {
    struct Case {
        P point;
        std::pair<int, int> counts;
    };
    const Case cases[] = {{P(10, 5), {1, 0}}, {P(3, 5), {0, 1}}, {P(18, 5), {1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.GetX());
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(Bind());
        SetTwoVerticalLines();
        ASSERT_EQ(S_OK, Add(P(0, 1), P(0, 2), 0));
        EXPECT_EQ(S_OK, Remove(3, c.point));
        EXPECT_EQ(c.counts, Counts());
    }
    EXPECT_EQ(E_FAIL, extension->RemoveGaps(3, nullptr));
}

TEST_F(ExtensionLineGaps, ModeFourRemovesTheGapNearestThePoint) {
    ASSERT_EQ(S_OK, Add(P(0, 1), P(0, 2), 1));
    ASSERT_EQ(S_OK, Add(P(0, 4), P(0, 5), 1));
    ASSERT_EQ(S_OK, Add(P(0, 7), P(0, 8), 1));
    ASSERT_EQ(S_OK, Add(P(20, 4), P(20, 5), 2));
    EXPECT_EQ(S_OK, Remove(4, P(0.5, 4.5)));  // inside the second gap of line 1
    EXPECT_EQ(std::make_pair(2, 1), Counts());
    ReadGaps read = Read();
    ASSERT_EQ(2u, read.left.size());
    EXPECT_POINT_NEAR(P(0, 1), read.left[0].first);
    EXPECT_POINT_NEAR(P(0, 7), read.left[1].first);  // the former third gap
    EXPECT_POINT_NEAR(P(0, 8), read.left[1].second);

    // Beyond a gap's end, the distance to that end decides: (20, 6.5) is nearer the gap of line 2.
    EXPECT_EQ(S_OK, Remove(4, P(19.0, 6.5)));
    EXPECT_EQ(std::make_pair(2, 0), Counts());
    EXPECT_EQ(E_FAIL, extension->RemoveGaps(4, nullptr));
}

TEST_F(ExtensionLineGaps, ModeFourWithoutGapsChangesNothing) {
    EXPECT_EQ(S_OK, Remove(4, P(0, 1)));
    EXPECT_FALSE(dimension.linesEarly->HasBlock("LeftGapList"));
}

// Radius, diameter and fillet-radius dimensions draw their extension lines as arcs about the centre.
TEST_F(ExtensionLineGaps, OnArcDimensionsGapsLieOnArcsAboutTheCentre) {
    for (int type : {5, 9, 23}) {
        SCOPED_TRACE(type);
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(Bind());
        SetDimType(type);
        // A quarter turn: from (10, 0) to (0, 10) about the origin, on both sides.
        SetGeometry(P(10, 0), P(0, 10), P(10, 0), P(0, 10), P(0, 0));
        // On the ray through the origin (parameter 0) and on the ray through the line point (parameter 1),
        // whatever their distance from the centre.
        ASSERT_EQ(S_OK, Add(P(3, 0), P(0, 25), 1));
        const double r = 10.0, a30 = KyrPI / 6.0, a60 = KyrPI / 3.0;
        ASSERT_EQ(S_OK, Add(P(2 * std::cos(a30), 2 * std::sin(a30)), P(40 * std::cos(a60), 40 * std::sin(a60)), 2));
        ReadGaps read = Read();
        EXPECT_EQ(S_OK, read.status);
        ASSERT_EQ(1u, read.left.size());
        EXPECT_POINT_NEAR(P(10, 0), read.left[0].first);
        EXPECT_POINT_NEAR(P(0, 10), read.left[0].second);
        ASSERT_EQ(1u, read.right.size());
        EXPECT_POINT_NEAR(P(r * std::cos(a30), r * std::sin(a30)), read.right[0].first);
        EXPECT_POINT_NEAR(P(r * std::cos(a60), r * std::sin(a60)), read.right[0].second);
        EXPECT_TRUE(Checks().empty());
    }
}

TEST_F(ExtensionLineGaps, AnArcWithoutSweepReadsWhatItCanAsFalse) {
    SetDimType(5);
    // Line 2's dimension-line point lies on the ray through its origin: no sweep.
    SetGeometry(P(10, 0), P(0, 10), P(10, 0), P(20, 0), P(0, 0));
    ASSERT_EQ(S_OK, Add(P(3, 0), P(0, 25), 0));
    ReadGaps read = Read();
    EXPECT_EQ(S_FALSE, read.status);
    EXPECT_EQ(1u, read.left.size());
    EXPECT_TRUE(read.right.empty());
}

TEST_F(ExtensionLineGaps, ADegenerateLineTakesNoGap) {
    // Line 1 of zero length.
    SetGeometry(P(0, 0), P(0, 0), P(20, 0), P(20, 10));
    EXPECT_EQ(E_FAIL, Add(P(0, 1), P(0, 2), 1));
    EXPECT_FALSE(dimension.linesEarly->HasBlock("LeftGapList"));
    // Both lines asked: the other one takes it.
    EXPECT_EQ(S_OK, Add(P(0, 1), P(0, 2), 0));
    EXPECT_EQ(std::make_pair(0, 1), Counts());

    // A gap list on a degenerate line reads back as none, and S_FALSE.
    StoreCount("LeftGapList", 1);
    ReadGaps read = Read();
    EXPECT_EQ(S_FALSE, read.status);
    EXPECT_TRUE(read.left.empty());
    EXPECT_EQ(1u, read.right.size());
}

TEST_F(ExtensionLineGaps, PointsThatAreNoPlacesAreRefused) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    double good[2] = {0, 1};
    double bad[][2] = {{nan, 1}, {0, inf}, {-inf, 0}};
    for (auto& point : bad) {
        EXPECT_EQ(E_FAIL, extension->AddGap(point, good, 0));
        EXPECT_EQ(E_FAIL, extension->AddGap(good, point, 0));
        EXPECT_EQ(E_FAIL, extension->RemoveGaps(4, point));
    }
    EXPECT_EQ(E_FAIL, extension->AddGap(nullptr, good, 1));
    EXPECT_EQ(E_FAIL, extension->AddGap(good, nullptr, 1));
    EXPECT_FALSE(dimension.linesEarly->HasBlock("LeftGapList"));
    EXPECT_FALSE(dimension.linesEarly->HasBlock("RightGapList"));
}

// A stored count outside 0 to 8 comes from a damaged or foreign drawing: it is read as the nearest count of the
// list's size, so that no loop, allocation or slot goes past the list.
TEST_F(ExtensionLineGaps, AStoredCountOutsideTheListIsReadWithinIt) {
    // Nine distinct gaps stored on line 1 and a count of 1000.
    const int slot = ExtensionLineGapBlock.GapPointList().SlotIndex;
    StoreCount("LeftGapList", 1000);
    for (int k = 0; k < 9; ++k) {
        KyrIEarlySpec* list = Lines("LeftGapList");
        list->SetDouble(0.0, slot + 4 * k);
        list->SetDouble(k + 0.1, slot + 4 * k + 1);
        list->SetDouble(0.0, slot + 4 * k + 2);
        list->SetDouble(k + 0.5, slot + 4 * k + 3);
    }
    EXPECT_EQ(std::make_pair(8, 0), Counts());
    ReadGaps read = Read();
    EXPECT_EQ(8u, read.left.size());
    // A full list: the gap is dropped and nothing is written past it.
    EXPECT_EQ(S_OK, Add(P(0, 9.6), P(0, 9.9), 1));
    EXPECT_EQ(1000, Lines("LeftGapList")->GetInt(ExtensionLineGapBlock.NbGap().SlotIndex));
    EXPECT_FALSE(Lines("LeftGapList")->IsValuated(KyrSpecKindDouble, slot + 4 * 1000));
    // Mode 4 removes within the eight.
    EXPECT_EQ(S_OK, Remove(4, P(0, 2.3)));
    EXPECT_EQ(7, Lines("LeftGapList")->GetInt(ExtensionLineGapBlock.NbGap().SlotIndex));

    // A negative count is an empty list: the next gap goes first.
    StoreCount("RightGapList", -5);
    EXPECT_FALSE(Counts().second);
    EXPECT_EQ(S_OK, Add(P(20, 1), P(20, 2), 2));
    EXPECT_EQ(1, Lines("RightGapList")->GetInt(ExtensionLineGapBlock.NbGap().SlotIndex));
    EXPECT_EQ(20.0, GapDouble("RightGapList", slot));
    EXPECT_EQ(1u, Read().right.size());
}

TEST_F(ExtensionLineGaps, TheCollectionFormAnswersFourDoublesAGap) {
    ASSERT_EQ(S_OK, Add(P(0, 2), P(0, 4), 1));
    ASSERT_EQ(S_OK, Add(P(20, 6), P(20, 3), 2));
    ASSERT_EQ(S_OK, Add(P(20, 9), P(20, 8), 2));
    int leftCount = -1, rightCount = -1;
    KyrRawColldouble left, right;
    EXPECT_EQ(S_OK, extension->GetGaps(leftCount, left, rightCount, right));
    EXPECT_EQ(1, leftCount);
    EXPECT_EQ(2, rightCount);
    ASSERT_EQ(4, left.Size());
    ASSERT_EQ(8, right.Size());
    const double expectedRight[8] = {20, 3, 20, 6, 20, 8, 20, 9};
    for (int k = 1; k <= 8; ++k) EXPECT_NEAR(expectedRight[k - 1], right[k], 1e-9) << k;

    // Collections that are not empty on entry are refused.
    EXPECT_EQ(E_INVALIDARG, extension->GetGaps(leftCount, left, rightCount, right));
    KyrRawColldouble empty;
    EXPECT_EQ(E_INVALIDARG, extension->GetGaps(leftCount, empty, rightCount, right));
}

TEST_F(ExtensionLineGaps, MissingOutputsAreRefused) {
    int count = 0;
    double* points = nullptr;
    EXPECT_EQ(E_INVALIDARG, impl->GetNbGaps(nullptr, &count));
    EXPECT_EQ(E_INVALIDARG, impl->GetNbGaps(&count, nullptr));
    EXPECT_EQ(E_INVALIDARG, impl->GetGaps(nullptr, &points, &count, &points));
    EXPECT_EQ(E_INVALIDARG, impl->GetGaps(&count, &points, &count, nullptr));
}

TEST_F(ExtensionLineGaps, WithoutGapListsNothingIsRead) {
    EXPECT_FALSE(extension->HasGaps());
    EXPECT_EQ(std::make_pair(0, 0), Counts());
    ReadGaps read = Read();
    EXPECT_EQ(S_OK, read.status);
    EXPECT_TRUE(read.left.empty() && read.right.empty());
}
}  // namespace
