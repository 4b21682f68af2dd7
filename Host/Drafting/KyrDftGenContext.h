// A generation context of the generative drafting: made fresh for one computation of the links analyzer.
#pragma once
#include "KyrBaseUnknown.h"

class KyrDftGenContext {
public:
    explicit KyrDftGenContext(KyrBaseUnknown* base = nullptr) : _base(base) {}
    KyrBaseUnknown* GetBase() const { return _base; }

private:
    KyrBaseUnknown* _base;  // no reference
};
