// The stand-in's local axis system: origin + u I + v J + w K of its axis, or the status a test gives it.
#pragma once
#include "KyrITTRSLocalAxisSystem.h"
#include "KyrMathAxis.h"

class KyrTTRSLocalAxisSystem : public KyrITTRSLocalAxisSystem {
    KyrDeclareClass;

public:
    explicit KyrTTRSLocalAxisSystem(const KyrMathAxis& axis, HRESULT status = S_OK) : _axis(axis), _status(status) {}
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT ComputePoint(double u, double v, double w, double& x, double& y, double& z) override;

private:
    KyrMathAxis _axis;
    HRESULT _status;
};
