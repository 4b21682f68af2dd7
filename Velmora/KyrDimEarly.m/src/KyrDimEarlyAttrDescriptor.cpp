/*
 * Holds the out-of-line members of the attribute descriptor, a plain value whose copies are
 * memberwise. The table constructors depend on its assignment, because they fill each position
 * from a temporary.
 */
#include "KyrDimEarlyAttrTable.h"

KyrDimEarlyAttrDescriptor::KyrDimEarlyAttrDescriptor() = default;

// Stores its arguments unchecked; for tables made with KyrDimEarlyDefineTable the list has been
// verified at compile time.
KyrDimEarlyAttrDescriptor::KyrDimEarlyAttrDescriptor(const char* structureName, const char* attributeName,
                                                     int valueType, int slotIndex, int slotCount)
    : StructureName(structureName),
      AttributeName(attributeName),
      ValueType(valueType),
      SlotIndex(slotIndex),
      SlotCount(slotCount) {}

KyrDimEarlyAttrDescriptor::KyrDimEarlyAttrDescriptor(const KyrDimEarlyAttrDescriptor& other) = default;

KyrDimEarlyAttrDescriptor& KyrDimEarlyAttrDescriptor::operator=(const KyrDimEarlyAttrDescriptor& other) = default;

KyrDimEarlyAttrDescriptor::~KyrDimEarlyAttrDescriptor() = default;
