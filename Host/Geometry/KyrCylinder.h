// A cylinder surface of the geometric modeler: an axis system (its third direction the cylinder's axis), a radius,
// an axial extent along the axis and an angular extent about it.
#pragma once
#include "KyrElementarySurface.h"
#include "KyrGkxObject.h"
#include "KyrMathAxis.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrCylinder;

class KyrCylinder : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrMathAxis GetAxis() const = 0;
    virtual double GetRadius() const = 0;
    virtual void GetAxialExtent(double& start, double& end) const = 0;
    virtual void GetAngularExtent(double& start, double& end) const = 0;
};
typedef KyrSmartPtr<KyrCylinder> KyrCylinder_var;

// The modeler's cylinder, made by its factory (KyrGeoFactory::CreateCylinder) or by a test; also an elementary
// surface of its axis system.
class KyrCylinderSurface : public KyrGkxObject, public KyrCylinder, public KyrElementarySurface {
    KyrDeclareClass;

public:
    KyrCylinderSurface(const KyrMathAxis& axis, double radius, double axialStart, double axialEnd, double angleStart,
                       double angleEnd)
        : _axis(axis), _radius(radius), _axial{axialStart, axialEnd}, _angular{angleStart, angleEnd} {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    KyrMathAxis GetAxis() const override { return _axis; }
    double GetRadius() const override { return _radius; }
    void GetAxisSystem(KyrMathPoint& origin, KyrMathVector& first, KyrMathVector& second,
                       KyrMathVector& third) override {
        origin = _axis.GetOrigin();
        first = _axis.GetFirstDirection();
        second = _axis.GetSecondDirection();
        third = _axis.GetThirdDirection();
    }
    void GetAxialExtent(double& start, double& end) const override {
        start = _axial[0];
        end = _axial[1];
    }
    void GetAngularExtent(double& start, double& end) const override {
        start = _angular[0];
        end = _angular[1];
    }

private:
    KyrMathAxis _axis;
    double _radius;
    double _axial[2], _angular[2];
};
