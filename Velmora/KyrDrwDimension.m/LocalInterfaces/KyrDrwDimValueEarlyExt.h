// The value early object of a dimension ("KyrDrwDimValueEarly"): the value, its dual and fake forms. Holds no
// data: each operation reads or writes a block of its own early object, or goes up to the dimension. Each ask of
// the main or dual component makes a new one, except within a KeepComponents scope (a build asks them several
// times): there the one still held is handed out again. The components read their blocks afresh either way.
#pragma once
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimValue.h"
#include "KyrBaseUnknown_WR.h"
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

    // While one lives, a component still held is handed out again. Scopes nest. kept, when given, holds the
    // main component from one outermost scope to the next (its owner keeps it between builds): it is handed out
    // again only when it stands on this value's early object.
    class KeepComponents {
    public:
        explicit KeepComponents(KyrDrwDimValueEarlyExt* value, KyrBaseUnknown_var* kept = nullptr);
        ~KeepComponents();
        KeepComponents(const KeepComponents&) = delete;
        KeepComponents& operator=(const KeepComponents&) = delete;

    private:
        KyrDrwDimValueEarlyExt* _value;
        KyrBaseUnknown_var* _kept;
    };

private:
    // The components last handed out within a KeepComponents scope, while they live.
    int _keepDepth = 0;
    KyrBaseUnknown_WR _mainSubset;
    KyrBaseUnknown_WR _dualSubset;
};
