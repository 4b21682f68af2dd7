// Doubles of what a dimension on "DrwDimension" asks beside its own dimension object and model: the drafting
// annotation it is, its local model's values, and the drafting standard of its drawing.
#pragma once
#include <vector>

#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrDrwAnnotation.h"

namespace TestDimensionObjects {
// Makes the session's dimensions answer the doubles below and the drafting standard of their drawing.
void Attach();
// The values and status the dimension's local model answers instead of its value object's value.
void SetValues(KyrBaseUnknown* dimension, std::vector<double> values, HRESULT status = S_OK);
}  // namespace TestDimensionObjects

// The dimension model's local services: the values the test set (SetValues), else the value of the value object
// (E_FAIL without one).
class TestDimDimensionMdlLocal : public KyrIDrwDimDimensionMdlLocal {
public:
    HRESULT GetDimensionValues(KyrRawColldouble& values) override;
};

// The dimension as a drafting annotation: it keeps the position and orientation it is given and counts the
// calls.
class TestDimAnnotation : public KyrDrwAnnotation {
public:
    HRESULT GetPosition(double& x, double& y) override {
        x = positionX;
        y = positionY;
        return S_OK;
    }
    HRESULT SetPosition(double x, double y) override {
        positionX = x;
        positionY = y;
        ++positionWrites;
        return S_OK;
    }
    double GetOrientation() override { return orientation; }
    HRESULT SetOrientation(double angle) override {
        orientation = angle;
        ++orientationWrites;
        return S_OK;
    }

    double positionX = 0.0, positionY = 0.0, orientation = 0.0;
    int positionWrites = 0, orientationWrites = 0;
};
