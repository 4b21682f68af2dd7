// The 2D move of arrows ("DftArrow"): their points are transformed; the end points go through the release rule
// of their associations, and a point that moves less than the resolution is not written.
#pragma once
#include "KyrIMove2D.h"

class KyrEDftArrowMove2D : public KyrIMove2D {
    KyrDeclareClass;

public:
    HRESULT BeforeMove() override;
    void Move(const KyrMathTransformation2D& transformation) override;
    HRESULT AfterMove() override;
    KyrListValKyrBaseUnknown_var GetMovable() override;
    virtual HRESULT GetLastPoint(double& x, double& y);
    virtual HRESULT SetLastPoint(const double& x, const double& y);
    virtual HRESULT GetFirstPoint(double& x, double& y);
    virtual HRESULT SetFirstPoint(const double& x, const double& y);
};
