// The synchronisation of a dimension's lines early object with its reference over whatever gap lists the
// reference stores: either list present or not, a stored gap count of any value and up to forty doubles of any
// value (each valued or not), the target holding the list already or not. Every list of the reference reaches the
// target with its count; the doubles of the gaps the count holds, at most eight, are copied bit for bit (the table's
// one double without gap); the target's other doubles are left as they were.
#include <algorithm>
#include <cstring>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrISpecSynchronize.h"

namespace {
constexpr int kSlots = 40;
constexpr int kDoubleKind = 7;  // the early object's kind code of a double slot

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Before {
    bool held = false;
    bool valued[kSlots + 1] = {};
    double value[kSlots + 1] = {};
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        TestDimension to = DimensionBuilder::NewDimension();
        TestDimension from = DimensionBuilder::NewDimension();
        DimensionBuilder::SetReference(to.linesEarly, from.linesEarly);
        KyrIEarlySpec* reference = from.linesEarly;
        KyrIEarlySpec* target = to.linesEarly;

        static const char* const blocks[] = {"LeftGapList", "RightGapList"};
        bool present[2] = {};
        int counts[2] = {};
        Before before[2];
        for (int b = 0; b < 2; ++b) {
            const uint8_t shape = input.Take<uint8_t>();
            present[b] = shape & 1;
            if (present[b]) {
                FUZZ_REQUIRE(SUCCEEDED(reference->CreateBlock("BasicEasy", blocks[b], 1024, 1, 0)));
                FUZZ_REQUIRE(SUCCEEDED(reference->SelectBlock(blocks[b])));
                counts[b] = input.Take<int32_t>();
                reference->SetInt(counts[b], 1);
                const uint64_t valued = input.Take<uint64_t>();
                for (int slot = 1; slot <= kSlots; ++slot)
                    if (valued >> (slot - 1) & 1) reference->SetDouble(input.Take<double>(), slot);
            }
            if (shape & 2) {
                // The target holds the list already, with doubles of its own.
                FUZZ_REQUIRE(SUCCEEDED(target->CreateBlock("BasicEasy", blocks[b], 1024, 1, 0)));
                FUZZ_REQUIRE(SUCCEEDED(target->SelectBlock(blocks[b])));
                before[b].held = true;
                for (int slot = 1; slot <= kSlots; slot += 3) target->SetDouble(-slot, slot);
                for (int slot = 1; slot <= kSlots; ++slot) {
                    before[b].valued[slot] = target->IsValuated(kDoubleKind, slot);
                    before[b].value[slot] = target->GetDouble(slot);
                }
            }
        }

        KyrISpecSynchronize_var synchronize(target);
        FUZZ_REQUIRE(synchronize && synchronize->Synchronize() == S_OK);
        for (int b = 0; b < 2; ++b) {
            FUZZ_REQUIRE(static_cast<bool>(target->HasBlock(blocks[b])) == (present[b] || before[b].held));
            if (!present[b]) continue;
            FUZZ_REQUIRE(SUCCEEDED(reference->SelectBlock(blocks[b])) && SUCCEEDED(target->SelectBlock(blocks[b])));
            FUZZ_REQUIRE(target->GetInt(1) == counts[b]);
            const int copied = std::max(1, 4 * std::clamp(counts[b], 0, 8));
            for (int slot = 1; slot <= kSlots; ++slot) {
                if (slot <= copied) {
                    FUZZ_REQUIRE(SameBits(target->GetDouble(slot), reference->GetDouble(slot)));
                } else {
                    FUZZ_REQUIRE(static_cast<bool>(target->IsValuated(kDoubleKind, slot)) == before[b].valued[slot]);
                    if (before[b].valued[slot]) FUZZ_REQUIRE(SameBits(target->GetDouble(slot), before[b].value[slot]));
                }
            }
        }
    }
    return 0;
}
