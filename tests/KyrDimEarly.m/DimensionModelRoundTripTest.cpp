// Every Get and Set pair of the dimension model reads and writes its own slot of its own block, in the
// documented order of operations.
#include <map>
#include <set>
#include <utility>

#include "DimensionModelFixture.h"
#include "KyrSmartPtr.h"

namespace {
// Derives the value from the row's order, the element index and the block, so that a write landing
// in a neighbouring slot or in the other block shows up as a different value. For a row of order
// 3, element 2, in the second block, variant is 30 + 2 + 5 = 37, giving 100037, 37.25, octet 38 or
// "text 37". Links and components get null here, and the round trip test puts a real object in its
// place.
ModelValue ValueFor(const ExpectedAttribute& row, int index, bool main) {
    const int variant = row.order * 10 + index + (main ? 0 : 5);
    switch (row.kind) {
        case kInt:
            return 100000 + variant;
        case kDouble:
            return variant + 0.25;
        case kOctet:
            // The result stays within 1 to 251, so it fits an octet and is never zero: variant 250
            // gives 251, and variant 251 gives 1.
            return static_cast<unsigned char>(variant % 251 + 1);
        case kString:
            return KyrUnicodeString(("text " + std::to_string(variant)).c_str());
        default:
            return static_cast<KyrBaseUnknown*>(nullptr);
    }
}

// The value the host holds in a slot of the current block, read directly.
ModelValue RawRead(KyrIEarlySpec* early, ValueKind kind, int slot) {
    // Reads whichever block the early object has selected, so the caller must call SelectBlock
    // first. Links and components answer null because the caller compares those by object identity
    // instead.
    switch (kind) {
        case kInt:
            return early->GetInt(slot);
        case kDouble:
            return early->GetDouble(slot);
        case kOctet:
            return static_cast<unsigned char>(early->GetOctet(slot));
        case kString:
            return early->GetString(slot);
        default:
            return static_cast<KyrBaseUnknown*>(nullptr);
    }
}
}  // namespace

TEST_F(DimensionModelTest, OperationsFollowTheDocumentedOrder) {
    const long first = VirtualSlotOf(&KyrIAnnDimensionModel::GetDimType);
    // A negative slot means the position could not be read from the member pointer, and the
    // offsets below would then be meaningless.
    if (first < 0) GTEST_SKIP() << "virtual slots are not readable with this compiler";
    std::set<int> orders;
    for (const ExpectedAttribute& row : ExpectedAttributes()) {
        SCOPED_TRACE(std::string(row.structure) + "." + row.attribute);
        // An order counts from 1 and names a Get, with its Set right behind it: order 1 has its
        // Get at offset 0 and its Set at offset 1.
        EXPECT_EQ(row.order - 1, row.access.getSlot - first);
        EXPECT_EQ(row.order, row.access.setSlot - first);
        orders.insert(row.order);
    }
    // The set drops duplicates, so two rows sharing an order would make this count fall short.
    EXPECT_EQ(150u, orders.size());
    // The cumulate pair is checked by name. With the 150 pairs of the table it makes 151 pairs, or
    // 302 operations at offsets 0 to 301, which is why the early object getters start at 302.
    EXPECT_EQ(40, VirtualSlotOf(&KyrIAnnDimensionModel::GetCumulate) - first);
    EXPECT_EQ(41, VirtualSlotOf(&KyrIAnnDimensionModel::SetCumulate) - first);
    EXPECT_EQ(302, VirtualSlotOf(&KyrIAnnDimensionModel::GetDimensionEarly) - first);
    EXPECT_EQ(303, VirtualSlotOf(&KyrIAnnDimensionModel::GetValueEarly) - first);
    EXPECT_EQ(304, VirtualSlotOf(&KyrIAnnDimensionModel::GetLinesEarly) - first);
}

TEST_F(DimensionModelTest, EveryPairRoundTripsThroughItsOwnSlot) {
    // A Set on an absent block answers E_UNEXPECTED, so both blocks of every row must exist before
    // the loop.
    DimensionBuilder::CreateAllBlocks(dimension);
    KyrISpecObject_var constraint = DimensionBuilder::NewBareDimension();
    // (block, kind code) -> slots the model was asked to write.
    std::map<std::pair<std::string, int>, std::set<int>> written;
    for (const ExpectedAttribute& row : ExpectedAttributes()) {
        for (int main : {1, 0}) {
            if (!main && !row.otherBlock) continue;
            const char* block = main ? row.block : row.otherBlock;
            KyrIEarlySpec* early = EarlyHolding(block);
            for (int index = 0; index < row.count; ++index) {
                const int slot = row.slot + index;
                SCOPED_TRACE(std::string(row.structure) + "." + row.attribute + " in " + block + " element " +
                             std::to_string(index));
                // The slot tests and raw reads act on the selected block, and a call on the model
                // may select another one, so the block is selected again before each direct look.
                ASSERT_TRUE(SUCCEEDED(early->SelectBlock(block)));
                // Component slots are exempt because the factory has already filled them.
                if (row.kind != kComponent) {
                    EXPECT_FALSE(early->IsValuated(KindCode(row.kind), slot));
                }

                ModelValue value = ValueFor(row, index, main);
                KyrIEarlySpec_var newComponent;
                if (row.kind == kLink) value = static_cast<KyrBaseUnknown*>(constraint.get());
                if (row.kind == kComponent) {
                    // The value carries only a raw pointer, so newComponent keeps the object alive
                    // until the end of this pass.
                    newComponent = DimensionBuilder::NewEarly("KyrDrwDimLinesEarly");
                    value = static_cast<KyrBaseUnknown*>(newComponent.get());
                }
                EXPECT_EQ(S_OK, row.access.call(model, false, value, static_cast<unsigned char>(main), index));
                written[{block, KindCode(row.kind)}].insert(slot);

                // The host holds the value exactly there.
                ASSERT_TRUE(SUCCEEDED(early->SelectBlock(block)));
                EXPECT_TRUE(early->IsValuated(KindCode(row.kind), slot));
                if (row.kind == kLink || row.kind == kComponent) {
                    KyrBaseUnknown_var held =
                        KyrAdopt(row.kind == kLink ? early->GetLink(slot) : early->GetComponent(slot));
                    // Pointers to different interfaces of one object can differ, so identity is
                    // compared rather than the addresses.
                    EXPECT_TRUE(KyrOmxAreCOMEqual(held.get(), std::get<KyrBaseUnknown*>(value)));
                } else {
                    EXPECT_EQ(value, RawRead(early, row.kind, slot));
                }

                // And the model reads it back.
                ModelValue read = Sentinel(row.kind);
                EXPECT_EQ(S_OK, row.access.call(model, true, read, static_cast<unsigned char>(main), index));
                if (row.kind == kLink || row.kind == kComponent) {
                    KyrBaseUnknown* readBack = std::get<KyrBaseUnknown*>(read);
                    EXPECT_TRUE(KyrOmxAreCOMEqual(readBack, std::get<KyrBaseUnknown*>(value)));
                    // The reference that the Get handed out sits in a raw pointer inside the
                    // variant, so it has to be released by hand.
                    if (readBack) readBack->Release();
                } else {
                    EXPECT_EQ(value, read);
                }
            }
        }
    }
    EXPECT_TRUE(Checks().empty());

    // Nothing else was written: in every block, the valued slots are exactly those of the model's writes (and the
    // two component slots the factory fills).
    written[{"DimInst", 26}].insert({1, 2});
    std::vector<const char*> blocks = DimensionBuilder::DimensionBlocks();
    for (const char* name : DimensionBuilder::LinesBlocks()) blocks.push_back(name);
    for (const char* name : DimensionBuilder::ValueBlocks()) blocks.push_back(name);
    for (const char* block : blocks) {
        KyrIEarlySpec* early = EarlyHolding(block);
        ASSERT_TRUE(SUCCEEDED(early->SelectBlock(block)));
        // These are the six codes KindCode can give for a value kind, so a write under the wrong
        // kind is caught too.
        for (int code : {28, 7, 18, 23, 26, 10}) {
            std::set<int> valued;
            // Only slots 1 to 24 are scanned; an attribute placed higher needs a larger bound, or
            // its recorded slot would be missing from the valued set.
            for (int slot = 1; slot <= 24; ++slot)
                if (early->IsValuated(code, slot)) valued.insert(slot);
            // Indexing the map creates an empty set for a pair that was never recorded, so such a
            // block must show no valued slot of that kind. The extra parentheses keep the comma
            // inside the braces from splitting the macro's arguments.
            EXPECT_EQ((written[{block, code}]), valued) << block << " kind " << code;
        }
    }
}

TEST_F(DimensionModelTest, OctetKeepsTheLowEightBits) {
    // 300 is 256 + 44, so 44 remains in the low eight bits, both through the model and in the
    // host's slot.
    int wide = 300;
    ASSERT_EQ(S_OK, model->SetAngleSector(wide));
    unsigned char octet = 0;
    EXPECT_EQ(S_OK, model->GetAngleSector(octet));
    EXPECT_EQ(44, octet);
    ASSERT_TRUE(SUCCEEDED(dimension.dimensionEarly->SelectBlock("DimInst")));
    EXPECT_EQ(44, dimension.dimensionEarly->GetOctet(1));
}
