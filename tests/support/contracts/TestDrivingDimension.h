// What a dimension feature answers of its driving state until the driving services are built: the
// driving-dimension services, answering from data a test sets per dimension. The dimension's constraint mode is
// that of a real constraint it is tied to (Drive); a handler double remains for the one unit that needs the mode
// sequence a handler is asked (AttachHandlerDouble).
#pragma once
#include <vector>

#include "KyrIDrivingDimServices.h"

class KyrMfCst;

struct TestDrivingData {
    bool handler = true;           // whether the handler double answers (AttachHandlerDouble)
    bool services = true;          // whether it answers the driving-dimension services
    int constraintMode = 1;        // 1 measured, 2 constrained
    HRESULT setModeStatus = S_OK;  // what SetConstraintMode answers; a failure leaves the mode
    std::vector<int> modesSet;     // the modes asked of SetConstraintMode, in order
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
// Replaces the library's handler on the session's dimensions by a double answering the data's constraint mode.
void AttachHandlerDouble();
// Gives the constraint the dimension is tied to the mode (2 driving, any other measured); a dimension tied to none
// is first tied to a new 2D distance of two points in its container. The constraint.
KyrMfCst* Drive(KyrBaseUnknown* dimension, int mode);
// The mode of the constraint the dimension is tied to: 2 driving, 1 measured, 0 when none.
int DrivenMode(KyrBaseUnknown* dimension);
// The data a dimension answers (set by the test).
TestDrivingData& Of(KyrBaseUnknown* dimension);
}  // namespace TestDrivingDimension
