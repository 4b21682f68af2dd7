// A gap list keeps four doubles per gap (up to eight gaps); synchronisation copies all of them, not only the one
// double the table counts.
#include "SynchronizeFixture.h"

TEST_F(SynchronizeTest, GapListsCarryAllTheirGapPoints) {
    struct Case {
        const char* block;
        int nbGap;
        int doublesCopied;
    };
    const Case cases[] = {
        {"LeftGapList", 3, 12},  {"RightGapList", 8, 32},
        {"LeftGapList", 20, 32},  // more gaps than a list holds: eight are copied
        {"RightGapList", 0, 1},   // no gap: the table's one double
        {"LeftGapList", -4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.block) + " with " + std::to_string(c.nbGap) + " gaps");
        TestDimension to = DimensionBuilder::NewDimension();
        TestDimension from = DimensionBuilder::NewDimension();
        DimensionBuilder::SetReference(to.linesEarly, from.linesEarly);
        ASSERT_TRUE(SUCCEEDED(from.linesEarly->CreateBlock("BasicEasy", c.block, 1024, 1, 0)));
        Select(from.linesEarly, c.block);
        from.linesEarly->SetInt(c.nbGap, 1);
        for (int slot = 1; slot <= 40; ++slot) from.linesEarly->SetDouble(slot * 1.5, slot);

        EXPECT_EQ(S_OK, Synchronize(to.linesEarly));
        ASSERT_TRUE(to.linesEarly->HasBlock(c.block));
        Select(to.linesEarly, c.block);
        EXPECT_EQ(c.nbGap, to.linesEarly->GetInt(1));
        for (int slot = 1; slot <= 40; ++slot) {
            if (slot <= c.doublesCopied)
                EXPECT_EQ(slot * 1.5, to.linesEarly->GetDouble(slot)) << "double " << slot;
            else
                EXPECT_FALSE(to.linesEarly->IsValuated(7, slot)) << "double " << slot;
        }
    }
}
