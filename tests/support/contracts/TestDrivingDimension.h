// What a dimension feature answers of its driving state until the driving services are built: the
// driving-dimension services, answering from data a test sets per dimension. The dimension's constraint mode is
// that of a real constraint it is tied to (Drive), read by the library's own constraint-geometry handler.
#pragma once
#include <vector>

#include "KyrIDrivingDimServices.h"

class KyrMfCst;

struct TestDrivingData {
    bool services = true;  // whether it answers the driving-dimension services
    int canDrive = 1;
    double drivingValue = 0.0;
    HRESULT setValueStatus = S_OK;     // what SetDrivingValue answers
    std::vector<double> valuesSet;     // the values given to SetDrivingValue, in order
    HRESULT drivenStatus = E_NOTIMPL;  // what GetDrivenElements answers (it leaves the elements as given)
};

namespace TestDrivingDimension {
// Makes the session's dimensions answer the driving services; they keep the library's own constraint-geometry
// handler.
void Attach();
void AttachServices();
// Gives the constraint the dimension is tied to the mode (2 driving, any other measured); a dimension tied to none
// is first tied to a new 2D distance of two points in its container. The constraint.
KyrMfCst* Drive(KyrBaseUnknown* dimension, int mode);
// The mode of the constraint the dimension is tied to: 2 driving, 1 measured, 0 when none.
int DrivenMode(KyrBaseUnknown* dimension);
// The data a dimension answers (set by the test).
TestDrivingData& Of(KyrBaseUnknown* dimension);
}  // namespace TestDrivingDimension
