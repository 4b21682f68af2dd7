// The language runtime's clock and pseudo-random generator, as the library draws identifiers from them. Per
// session: the clock answers the real time unless a test set it, and the generator is the C library's rule
// (next = next * 1103515245 + 12345, answer (next / 65536) % 32768) from the seed srand gave, unless a test
// scripted the answers.
#pragma once
#include <cstdint>
#include <vector>

extern "C" int64_t _time64(int64_t* out);

namespace KyrRuntime {
void srand(unsigned int seed);
int rand();
// Test hooks: a fixed clock, and answers rand gives in turn (then the generator again).
void SetClock(int64_t seconds);
void ScriptRandom(const std::vector<int>& answers);
}  // namespace KyrRuntime
