/*
 * Counts reported writes, so comparing two readings shows whether one came between.
 */
#include "KyrDimStoredWrites.h"

namespace {
unsigned long writes = 0;
}  // namespace

namespace KyrDimStoredWrites {
void Written() {
    ++writes;
}

unsigned long Count() {
    return writes;
}
}  // namespace KyrDimStoredWrites
