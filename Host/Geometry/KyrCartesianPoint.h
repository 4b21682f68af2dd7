// A 3D point of the geometric modeler, made by a factory and owned by its container.
#pragma once
#include "KyrGkxObject.h"
#include "KyrMathPoint.h"

class KyrCartesianPoint : public KyrGkxObject {
    KyrDeclareClass;

public:
    explicit KyrCartesianPoint(const KyrMathPoint& point) : _point(point) {}
    void GetCoord(double& x, double& y, double& z) const;
    const KyrMathPoint& GetMathPoint() const { return _point; }

private:
    KyrMathPoint _point;
};
