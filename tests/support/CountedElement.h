// An element of the session that notes its reference count each time the host resolves it to its
// implementation, as every read of its scripted geometry does. Whoever holds the element holds a reference: a
// selection made on it, and every copy of that selection, shows as one reference more while it lives.
#pragma once
#include <algorithm>
#include <vector>

#include "KyrBaseUnknown.h"

class CountedElement : public KyrBaseUnknown {
public:
    KyrBaseUnknown* GetImpl(int mode = 0) override {
        seen.push_back(GetRefCount());
        return KyrBaseUnknown::GetImpl(mode);
    }
    // The highest count noted since the last Forget (0 when none was).
    unsigned long Highest() const {
        return seen.empty() ? 0 : *std::max_element(seen.begin(), seen.end());
    }
    void Forget() { seen.clear(); }

    std::vector<unsigned long> seen;
};
