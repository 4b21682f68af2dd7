// Writes of the stored values a build keeps once read (a dimension's type, its creation type and its style
// version), counted. A value kept for the length of a build stays valid only while this count is the one it
// was kept at: every path that writes one of these values (the attribute model's setters, the library's
// direct writes of their slots, the copy of their blocks) tells of it here.
#pragma once

namespace KyrDimStoredWrites {
// Tells that one of the kept values of some dimension was written.
void Written();
// How many such writes have been told so far.
unsigned long Count();
}  // namespace KyrDimStoredWrites
