// The checker of new members of chained and cumulated systems: an element passes the angle check of angular
// systems; dimensions always pass.
#pragma once
#include "KyrDrwDimSystemChecker.h"

class KyrDrwChainedSystemChecker : public KyrDrwDimSystemChecker {
public:
    KyrDrwChainedSystemChecker(KyrIDrwDimSystem* system, KyrIDrwDimDimension* dimension, KyrBaseUnknown* element,
                               const KyrMathPoint2D* point, int kind);
    ~KyrDrwChainedSystemChecker() override;

    HRESULT CheckElement() override;
    HRESULT CheckDimensionOfSystem() override { return S_OK; }
    HRESULT CheckDimension() override { return S_OK; }
    HRESULT CheckDimensionType(int) override { return S_OK; }
    HRESULT CheckSystemReference() override { return S_OK; }
};
