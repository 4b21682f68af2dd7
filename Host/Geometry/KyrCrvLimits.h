// The limits of a bounded curve: its low (start) and high (end) parameters.
#pragma once
#include "KyrCrvParam.h"

class KyrCrvLimits {
public:
    KyrCrvLimits() = default;
    KyrCrvLimits(const KyrCrvParam& low, const KyrCrvParam& high) : _low(low), _high(high) {}
    void GetLow(KyrCrvParam& low) const { low = _low; }
    void GetHigh(KyrCrvParam& high) const { high = _high; }
    const KyrCrvParam& GetLow() const { return _low; }
    const KyrCrvParam& GetHigh() const { return _high; }
    void SetLow(const KyrCrvParam& low) { _low = low; }
    void SetHigh(const KyrCrvParam& high) { _high = high; }

private:
    KyrCrvParam _low, _high;
};
