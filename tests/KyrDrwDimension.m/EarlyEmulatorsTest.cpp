// The emulators give each new early object of a dimension exactly its initial blocks.
#include <set>
#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrInternalCheck.h"
#include "KyrOsmEarlyEmulator.h"
#include "VelmoraTest.h"

// The tests share no state of their own: each builds its early objects through DimensionBuilder
// and reads their blocks directly.
class EarlyEmulatorsTest : public VelmoraTest {};

TEST_F(EarlyEmulatorsTest, NewEarlyObjectsHoldExactlyTheirInitialBlocks) {
    struct Case {
        const char* type;
        std::vector<std::string> initial;  // in creation order
    };
    const Case cases[] = {
        {"KyrDrwDimensionEarly", {"DimInst", "DimStyle"}},
        {"KyrDrwDimLinesEarly", {"DimLine", "ExtensionLine", "DimMath"}},
        {"KyrDrwDimValueEarly", {"DimValInst", "DimValStyle", "DimValCompMain", "DimTolMain"}},
    };
    // Gathers the block names of all three early objects, so that each object is also checked for
    // the blocks that belong to the other two.
    std::vector<const char*> every = DimensionBuilder::DimensionBlocks();
    for (const char* name : DimensionBuilder::LinesBlocks()) every.push_back(name);
    for (const char* name : DimensionBuilder::ValueBlocks()) every.push_back(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        KyrIEarlySpec_var early = DimensionBuilder::NewEarly(c.type);
        ASSERT_TRUE(early != nullptr);
        // The set answers whether a block is expected, while the vector keeps the order that is
        // compared further down.
        const std::set<std::string> initial(c.initial.begin(), c.initial.end());
        // For KyrDrwDimensionEarly this means that DimInst and DimStyle are present and every
        // other name, such as DimLine, is absent.
        for (const char* block : every) EXPECT_EQ(initial.count(block) == 1, bool(early->HasBlock(block))) << block;
        KyrListValKyrString created;
        // The count is asserted first, because the loop uses each created position to index the
        // expected names.
        ASSERT_EQ(static_cast<int>(c.initial.size()), early->ListBlocks(created));
        for (int position = 1; position <= created.Size(); ++position) {
            const std::string name = created[position].CastToCharPtr();
            // The created list counts from 1 and the vector from 0, so position 1 is compared with
            // the entry at index 0.
            EXPECT_EQ(c.initial[position - 1], name) << "block " << position;
            EXPECT_EQ(name == "DimMath" ? 2 : 1, early->GetBlockCount(name.c_str())) << name;
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(EarlyEmulatorsTest, DimMathIsCreatedWithCountTwoAndReadByName) {
    KyrIEarlySpec_var lines = DimensionBuilder::NewEarly("KyrDrwDimLinesEarly");
    EXPECT_EQ(2, lines->GetBlockCount("DimMath"));
    EXPECT_EQ(1, lines->GetBlockCount("DimLine"));
    ASSERT_TRUE(SUCCEEDED(lines->SelectBlock("DimMath")));
    ASSERT_TRUE(SUCCEEDED(lines->SetDouble(12.5, 13)));
    // Another block is selected in between, so that the value read back must come from DimMath's
    // own storage and not from a selection left in place.
    ASSERT_TRUE(SUCCEEDED(lines->SelectBlock("DimLine")));
    ASSERT_TRUE(SUCCEEDED(lines->SelectBlock("DimMath")));
    EXPECT_EQ(12.5, lines->GetDouble(13));
}

// Even a complete dimension from the builder holds none of these blocks, so code that reads one
// has to check for it first.
TEST_F(EarlyEmulatorsTest, DressedDimensionHasNoLaterBlocks) {
    TestDimension dimension = DimensionBuilder::NewDimension();
    EXPECT_FALSE(dimension.dimensionEarly->HasBlock("DimCumul"));
    for (const char* block : {"FShortLine", "Funnel", "LeftGapList", "RightGapList"})
        EXPECT_FALSE(dimension.linesEarly->HasBlock(block)) << block;
    for (const char* block : {"DimValCompDual", "DimTolDual", "DimValChfFmt"})
        EXPECT_FALSE(dimension.valueEarly->HasBlock(block)) << block;
}

TEST_F(EarlyEmulatorsTest, AnObjectThatIsNoEarlyObjectGetsNoBlocksAndAReport) {
    KyrISpecObject_var feature = DimensionBuilder::NewBareDimension();
    const std::pair<const char*, const char*> cases[] = {
        {"KyrDrwDimensionEarly", "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimensionEarlyEmulator"},
        {"KyrDrwDimLinesEarly", "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimLinesEarlyEmulator"},
        {"KyrDrwDimValueEarly", "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimValueEarlyEmulator"},
    };
    for (const auto& [type, source] : cases) {
        SCOPED_TRACE(type);
        KyrOsmEarlyEmulator* emulator = KyrOsmEarlyEmulator::Find(type);
        ASSERT_NE(nullptr, emulator);
        // Cleared for each row, so that the two reports counted below belong to this emulator
        // alone.
        ClearChecks();
        // An object of the wrong kind and a null are treated alike: each call makes one report
        // with the emulator's own source, hence two equal reports.
        emulator->InitBlocks(feature.get());
        emulator->InitBlocks(nullptr);
        const std::vector<CheckReport> checks = Checks();
        ASSERT_EQ(2u, checks.size());
        for (const CheckReport& check : checks)
            EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, source}), check);
    }
}
