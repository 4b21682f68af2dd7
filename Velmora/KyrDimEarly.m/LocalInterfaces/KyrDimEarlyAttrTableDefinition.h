// Defines one descriptor table from its attribute list: the constructor copies each descriptor to its position,
// and the list is checked at compile time (every position once; every slot range inside the block's counts and
// clear of the other attributes of its value type).
#pragma once
#include <cstddef>

#include "KyrDimEarlyAttrTable.h"

// One row of the compile-time check. Positions and slot indexes count from 1, and an attribute
// takes the slots slotIndex to slotIndex + slotCount - 1 among those of its own value type.
struct KyrDimEarlyAttrShape {
    int position, valueType, slotIndex, slotCount;
};

// Compares each row with the rows before it, so every pair is met once. counts holds the number of
// slots per value type, at index valueType - 1.
template <size_t N>
constexpr bool KyrDimEarlyShapesHold(const KyrDimEarlyAttrShape (&shapes)[N], const int (&counts)[6]) {
    for (size_t i = 0; i < N; ++i) {
        const KyrDimEarlyAttrShape& a = shapes[i];
        // With N rows, all positions within 1 to N and no two equal, every position is filled and
        // no descriptor of the table stays at its default.
        if (a.position < 1 || a.position > static_cast<int>(N)) return false;
        // The value type must be checked before the next test uses it as an index into counts.
        if (a.valueType < 1 || a.valueType > 6 || a.slotIndex < 1 || a.slotCount < 1) return false;
        // An attribute at slot 3 with 2 slots ends at 3 + 2 - 1 = 4, so its type needs at least 4
        // slots.
        if (a.slotIndex + a.slotCount - 1 > counts[a.valueType - 1]) return false;
        for (size_t j = 0; j < i; ++j) {
            const KyrDimEarlyAttrShape& b = shapes[j];
            if (a.position == b.position) return false;
            // Two ranges overlap when each starts before the other ends. Slots 3 to 4 against slot
            // 5: 3 < 6 holds but 5 < 5 does not, so they are clear.
            if (a.valueType == b.valueType && a.slotIndex < b.slotIndex + b.slotCount &&
                b.slotIndex < a.slotIndex + a.slotCount)
                return false;
        }
    }
    return true;
}

#define KYR_DIMEARLY_SHAPE(Structure, Position, Attribute, Operation, Type, Slot, Count, ...) \
    {Position, KYR_DIMEARLY_CODE_##Type, Slot, Count},
// Expands inside the constructor body, where position 1 of the list becomes index 0 of the array.
#define KYR_DIMEARLY_FILL(Structure, Position, Attribute, Operation, Type, Slot, Count, ...) \
    _descriptors[Position - 1] =                                                             \
        KyrDimEarlyAttrDescriptor(#Structure, #Attribute, KYR_DIMEARLY_CODE_##Type, Slot, Count);

// Use it once per source file, since kShapes and kCounts would otherwise be defined twice. The
// order of kCounts must follow the value type codes 1 to 6.
#define KyrDimEarlyDefineTable(Structure)                                                                        \
    namespace {                                                                                                  \
    constexpr KyrDimEarlyAttrShape kShapes[] = {KYR_DIMEARLY_##Structure(KYR_DIMEARLY_SHAPE)};                   \
    constexpr int kCounts[6] = {KyrDrw##Structure##Block::NbIntegers,   KyrDrw##Structure##Block::NbDoubles,     \
                                KyrDrw##Structure##Block::NbStrings,    KyrDrw##Structure##Block::NbLinks,       \
                                KyrDrw##Structure##Block::NbComponents, KyrDrw##Structure##Block::NbOctets};     \
    static_assert(KyrDimEarlyShapesHold(kShapes, kCounts), "descriptor list of " #Structure " is inconsistent"); \
    }                                                                                                            \
    KyrDrw##Structure##Block::KyrDrw##Structure##Block()                                                         \
        : KyrDimEarlyAttrTable(_descriptors, NbDescriptors){KYR_DIMEARLY_##Structure(                            \
              KYR_DIMEARLY_FILL)} KyrDrw##Structure##Block::~KyrDrw##Structure##Block() = default;               \
    const KyrDrw##Structure##Block Structure##Block;
