// The driving state of a test dimension: the real constraint it is tied to (Drive), whose mode the library's own
// constraint-geometry handler reads; and, for a test that must script whether a dimension can drive where the
// dimension has no constraint of its own for the library's driving services to decide on (members of a dimension
// system whose modes a test scripts), driving services answering from data set per dimension, attached only on
// request (AttachServices) in place of the library's.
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
// Makes the session's dimensions answer the scripted driving services; they keep the library's own
// constraint-geometry handler.
void AttachServices();
// Gives the constraint the dimension is tied to the mode (2 driving, any other measured); a dimension tied to none
// is first tied to a new 2D distance of two points in its container. The constraint.
KyrMfCst* Drive(KyrBaseUnknown* dimension, int mode);
// The mode of the constraint the dimension is tied to: 2 driving, 1 measured, 0 when none.
int DrivenMode(KyrBaseUnknown* dimension);
// The data a dimension answers (set by the test).
TestDrivingData& Of(KyrBaseUnknown* dimension);
}  // namespace TestDrivingDimension
