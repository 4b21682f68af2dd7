// The exported base of the dimension object: the dimension's own tolerance operations. Every other operation
// of KyrIDrwDimDimension is left to the derived dimension object.
#pragma once
#include "KyrIDrwDimDimension.h"

class KyrDrwDimension : public KyrIDrwDimDimension {
public:
    KyrDrwDimension();
    ~KyrDrwDimension() override;

    // Writes a tolerance of the given kind into the main part (main mode 0, 1 or 3) and, unless the dual mode
    // is 3, into the dual part, creating the dual value when it is missing. The dual mode must be 0 or 1
    // unless the main mode is 3; other modes change nothing.
    void AddTolerance(KyrUnicodeString firstText, KyrUnicodeString secondText, int mainMode, int dualMode) override;
    void AddTolerance(double upper, double lower, int mainMode, int dualMode) override;
    // Asks both parts to remove their tolerance, which leaves the stored tolerances as they are.
    void RemoveTolerance() override;
    // TRUE when the deviations of the dual tolerance block can be read through the dimension model.
    unsigned char HasTolerances() override;
};
