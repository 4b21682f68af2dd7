// The line-thickness table of the display: loaded from the element's standard when it defines "LineThickness",
// else from the display context, else the display's defaults; its nearest index strictly within the drafting
// tolerance of kind 0, the lowest index on a tie.
#include <gtest/gtest.h>

#include <vector>

#include "KyrDrwLineThicknessTable.h"
#include "KyrGetMMThickness.h"
#include "KyrVizDisplayContext.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

class LineThicknessTableTest : public VelmoraTest {};

TEST_F(LineThicknessTableTest, TheDefaultListGivesTheNearestEntryStrictlyWithinTheTolerance) {
    KyrDrwLineThicknessTable table(nullptr, nullptr);
    EXPECT_EQ(nullptr, table.GetStandard().get());
    for (int number = 1; number <= 63; ++number) EXPECT_EQ(KyrGetMMThickness(number, 1), table.GetThickness(number));
    const float fifth = KyrGetMMThickness(5, 1), ninth = KyrGetMMThickness(9, 1), tenth = KyrGetMMThickness(10, 1);
    const float last = KyrGetMMThickness(63, 1);
    struct Row {
        float thickness;
        int index;
    };
    // The tolerance of kind 0 is 1e6: an entry exactly that far is not accepted, a little nearer is.
    const Row rows[] = {
        {fifth, 5},
        // Half way between two entries (exact in single precision): the lower index.
        {(ninth + tenth) / 2.0f, 9},
        {2.0e6f, 0},
        {1.0e6f + last, 0},
        {1.0e6f + last - 0.25f, 63},
        {-1.0f, 1},
    };
    for (const Row& row : rows) EXPECT_EQ(row.index, table.GetNearestIndex(row.thickness)) << row.thickness;
}

TEST_F(LineThicknessTableTest, AResetWithADisplayContextTakesItsThicknesses) {
    KyrDrwLineThicknessTable table(nullptr, nullptr);
    std::vector<float> own(63, 50.0f);
    own[4] = 0.5f;
    own[5] = 0.75f;
    own[11] = 0.25f;
    own[20] = 0.25f;
    KyrVizDisplayContext context(own);
    table.Reset(nullptr, &context);
    EXPECT_EQ(50.0f, table.GetThickness(1));
    EXPECT_EQ(5, table.GetNearestIndex(0.625f));
    EXPECT_EQ(6, table.GetNearestIndex(0.7f));
    // Two equal entries: the first wins.
    EXPECT_EQ(12, table.GetNearestIndex(0.2f));
    EXPECT_EQ(1, table.GetNearestIndex(49.0f));
    // An element without standard and no context reload the display's defaults.
    TestDrawing drawing("Plain");
    table.Reset(drawing.container.get(), nullptr);
    EXPECT_EQ(nullptr, table.GetStandard().get());
    EXPECT_EQ(KyrGetMMThickness(1, 1), table.GetThickness(1));
    EXPECT_EQ(0.0f, table.GetThickness(0));
    EXPECT_EQ(0.0f, table.GetThickness(64));
}

TEST_F(LineThicknessTableTest, AWidthSearchedAgainAfterAResetIsSearchedInTheNewList) {
    KyrDrwLineThicknessTable table(nullptr, nullptr);
    const float fifth = KyrGetMMThickness(5, 1);
    EXPECT_EQ(5, table.GetNearestIndex(fifth));
    EXPECT_EQ(5, table.GetNearestIndex(fifth));
    std::vector<float> own(63, 50.0f);
    own[8] = fifth;
    KyrVizDisplayContext context(own);
    table.Reset(nullptr, &context);
    EXPECT_EQ(9, table.GetNearestIndex(fifth));
    EXPECT_EQ(1, table.GetNearestIndex(49.0f));
    EXPECT_EQ(9, table.GetNearestIndex(fifth));
    table.Reset(nullptr, nullptr);
    EXPECT_EQ(5, table.GetNearestIndex(fifth));
}

TEST_F(LineThicknessTableTest, AStandardDefiningLineThicknessAnswersItsOwnSearchAndKeepsTheList) {
    TestDrawing drawing("Standard");
    std::vector<double> thicknesses(63);
    for (int i = 0; i < 63; ++i) thicknesses[static_cast<size_t>(i)] = 0.1 * (i + 1);
    TestStandard("ISO").Thicknesses(thicknesses).Reals("LineThickness", {1.0}).ApplyTo(drawing);

    std::vector<float> own(63, 50.0f);
    KyrVizDisplayContext context(own);
    KyrDrwLineThicknessTable table(nullptr, &context);
    table.Reset(drawing.container.get(), nullptr);
    ASSERT_NE(nullptr, table.GetStandard().get());
    // The list keeps the values of the last load.
    EXPECT_EQ(50.0f, table.GetThickness(1));
    EXPECT_EQ(7, table.GetNearestIndex(0.71f));
    // The standard refuses a negative thickness: the list is searched instead.
    EXPECT_EQ(1, table.GetNearestIndex(-0.5f));

    // A standard without "LineThickness" is not kept.
    TestDrawing other("Other");
    TestStandard("ANSI").Thicknesses(thicknesses).ApplyTo(other);
    table.Reset(other.container.get(), nullptr);
    EXPECT_EQ(nullptr, table.GetStandard().get());
    EXPECT_EQ(KyrGetMMThickness(7, 1), table.GetThickness(7));
}

TEST_F(LineThicknessTableTest, TheModuleTableIsMadeAtLoadWithTheDefaults) {
    KyrDrwLineThicknessTable& table = KyrDrwGetLineThicknessTable();
    table.Reset(nullptr, nullptr);
    EXPECT_EQ(nullptr, table.GetStandard().get());
    EXPECT_EQ(KyrGetMMThickness(9, 1), table.GetThickness(9));
}
