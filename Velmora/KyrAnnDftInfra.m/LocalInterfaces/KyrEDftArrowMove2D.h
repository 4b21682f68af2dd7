// The 2D move of arrows ("DftArrow"): their points are transformed; the end points go through the release rule
// of their associations, and a point that moves less than the resolution is not written.
#pragma once
#include "KyrIMove2D.h"

class KyrEDftArrowMove2D : public KyrIMove2D {
    KyrDeclareClass;

public:
    KYR_MOVE2D_OPERATIONS(, override)
    virtual HRESULT GetLastPoint(double& x, double& y);
    virtual HRESULT SetLastPoint(const double& x, const double& y);
    virtual HRESULT GetFirstPoint(double& x, double& y);
    virtual HRESULT SetFirstPoint(const double& x, const double& y);
};
