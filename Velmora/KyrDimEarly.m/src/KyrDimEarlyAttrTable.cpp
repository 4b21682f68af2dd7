/*
 * Defines the destructor of the descriptor tables' base class out of line.
 */
#include "KyrDimEarlyAttrTable.h"

KyrDimEarlyAttrTable::~KyrDimEarlyAttrTable() = default;
