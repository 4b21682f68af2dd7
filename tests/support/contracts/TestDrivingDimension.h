// What a dimension feature answers of its driving state until the driving services are built: the
// constraint-geometry handler of the dimension itself (its constraint mode) and the driving-dimension services,
// both answering from data a test sets per dimension.
#pragma once
#include <vector>

#include "KyrIDrivingDimServices.h"

struct TestDrivingData {
    bool handler = true;           // whether the dimension answers the constraint-geometry handler
    bool services = true;          // whether it answers the driving-dimension services
    int constraintMode = 1;        // 1 measured, 2 constrained
    HRESULT setModeStatus = S_OK;  // what SetConstraintMode answers; a failure leaves the mode
    std::vector<int> modesSet;     // the modes asked of SetConstraintMode, in order
    int canDrive = 1;
    double drivingValue = 0.0;
    HRESULT setValueStatus = S_OK;  // what SetDrivingValue answers
    std::vector<double> valuesSet;  // the values given to SetDrivingValue, in order
};

namespace TestDrivingDimension {
// Makes the session's dimensions answer both interfaces.
void Attach();
// Only the driving services: the dimension keeps the library's own constraint-geometry handler.
void AttachServices();
// The data a dimension answers (set by the test).
TestDrivingData& Of(KyrBaseUnknown* dimension);
}  // namespace TestDrivingDimension
