// The value early object of a dimension ("KyrDrwDimValueEarly"): the value, its dual and fake forms. Holds no
// data: each operation reads or writes a block of its own early object, or goes up to the dimension.
#pragma once
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"

class KyrDrwDimValueEarlyExt : public KyrIDrwDimValue, public KyrIDrwDimFakeComponent {
    KyrDeclareClass;

public:
    void GetPosition(KyrMathPoint2D* position) override;
    HRESULT GetDecVal(double& x, double& y) override;
    double GetValue() override;
    HRESULT GetStringValue(KyrUnicodeString& text) override;
    KyrIDrwDimFakeComponent_var GetFakeComponent() override;
    KyrIDrwDimValueComponent_var GetMainComponent() override;
    KyrIDrwDimValueComponent_var GetDualComponent() override;
    int GetDualValueDisplay() override;
    double GetAngle() override;
    int GetReference() override;
    int GetOrientation() override;
    void SetPosition(const KyrMathPoint2D* position) override;
    HRESULT SetDecVal(double x, double y) override;
    void SetValue(double value) override;
    void SetAngle(double angle) override;
    void SetReference(int reference) override;
    void SetOrientation(int orientation) override;
    void SetDualValueDisplay(int mode) override;
    void SetMainComponent(KyrIDrwDimValueComponent_var component) override;
    void CreateDualValue(KyrIDrwDimValueComponent_var component) override;

    int GetFakeMode() override;
    KyrUnicodeString GetFakeMainValue() override;
    KyrUnicodeString GetFakeDualValue() override;
    void SetFakeMode(int mode) override;
    void SetFakeMainValue(KyrUnicodeString text) override;
    void SetFakeDualValue(KyrUnicodeString text) override;

    // S_OK when the dimension's drafting standard has the integer "DIMTYPos" and it is 0: the second DecVal
    // coordinate is used only then.
    virtual HRESULT CheckTypPos();
};
