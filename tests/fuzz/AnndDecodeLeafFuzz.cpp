// Decode leaves of arbitrary picked identifiers: each keeps its identifier, and the four codes put back together
// give it again for a positive identifier, or are all 0.
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwAnndDecodeLeaf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    FuzzInput input(data, size);
    while (!input.Empty()) {
        const int identifier = input.Take<int32_t>();
        auto* leaf = new KyrDrwAnndDecodeLeaf(identifier);
        FUZZ_REQUIRE(leaf->gpRef() == identifier);
        const long long rebuilt = leaf->gpMain() * 1000000LL + leaf->gpSub() * 10000LL + leaf->gpNucot() * 100LL +
                                  leaf->gpNumer();
        FUZZ_REQUIRE(identifier > 0 ? rebuilt == identifier : rebuilt == 0);
        leaf->Release();
    }
    return 0;
}
