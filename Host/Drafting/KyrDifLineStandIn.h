// A DIF line from one point to another; its read answers the status a test gives.
#pragma once
#include "KyrIDifLine.h"

class KyrDifLineStandIn : public KyrIDifLine {
public:
    KyrDifLineStandIn(const KyrMathPoint2D& first, const KyrMathPoint2D& second, HRESULT status = S_OK)
        : _first(first), _second(second), _status(status) {}
    HRESULT GetPoints(KyrMathPoint2D& first, KyrMathPoint2D& second) override;
    void* QueryOwnInterface(const KyrIID& iid) override;

private:
    KyrMathPoint2D _first, _second;
    HRESULT _status;
};
