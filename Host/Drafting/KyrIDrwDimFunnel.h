// The funnel drawn on the extension lines of a dimension: its angle, height, width, mode and side. Implemented
// by the library on the lines early object.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimFunnel;

class KyrIDrwDimFunnel : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual double GetAngle() = 0;
    virtual double GetHeight() = 0;
    virtual double GetWidth() = 0;
    virtual int GetMode() = 0;
    virtual int GetSide() = 0;
    virtual void SetAngle(double angle) = 0;
    virtual void SetHeight(double height) = 0;
    virtual void SetWidth(double width) = 0;
    virtual void SetMode(int mode) = 0;
    virtual void SetSide(int side) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimFunnel> KyrIDrwDimFunnel_var;
