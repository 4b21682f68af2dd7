// The value of a dimension: its number, position and angle, DecVal pair, orientation and reference flags,
// dual-value display, the main and dual value components and the string value.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrIDrwDimFakeComponent;
class KyrIDrwDimValueComponent;
typedef KyrSmartPtr<KyrIDrwDimFakeComponent> KyrIDrwDimFakeComponent_var;
typedef KyrSmartPtr<KyrIDrwDimValueComponent> KyrIDrwDimValueComponent_var;

extern const KyrIID IID_KyrIDrwDimValue;

class KyrIDrwDimValue : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void GetPosition(KyrMathPoint2D* position) = 0;
    virtual HRESULT GetDecVal(double& x, double& y) = 0;
    virtual double GetValue() = 0;
    virtual HRESULT GetStringValue(KyrUnicodeString& text) = 0;
    virtual KyrIDrwDimFakeComponent_var GetFakeComponent() = 0;
    virtual KyrIDrwDimValueComponent_var GetMainComponent() = 0;
    virtual KyrIDrwDimValueComponent_var GetDualComponent() = 0;
    virtual int GetDualValueDisplay() = 0;
    virtual double GetAngle() = 0;
    virtual int GetReference() = 0;
    virtual int GetOrientation() = 0;
    virtual void SetPosition(const KyrMathPoint2D* position) = 0;
    virtual HRESULT SetDecVal(double x, double y) = 0;
    virtual void SetValue(double value) = 0;
    virtual void SetAngle(double angle) = 0;
    virtual void SetReference(int reference) = 0;
    virtual void SetOrientation(int orientation) = 0;
    virtual void SetDualValueDisplay(int mode) = 0;
    virtual void SetMainComponent(KyrIDrwDimValueComponent_var component) = 0;
    virtual void CreateDualValue(KyrIDrwDimValueComponent_var component) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimValue> KyrIDrwDimValue_var;
