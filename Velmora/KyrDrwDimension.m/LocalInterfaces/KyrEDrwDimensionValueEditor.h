// The value editor of a dimension: its fake mode and its main and dual fake numbers or texts, kept by the fake
// component of the dimension's value. Every operation but the mode's reading rebuilds the dimension (mode 22).
#pragma once
#include "KyrIAnnDimensionValueEditor.h"

class KyrEDrwDimensionValueEditor : public KyrIAnnDimensionValueEditor {
    KyrDeclareClass;

public:
    HRESULT GetFakeMode(int& mode) override;
    HRESULT SetFakeMode(int mode) override;
    HRESULT SetFakeMainText(const KyrUnicodeString& text) override;
    HRESULT SetFakeDualText(const KyrUnicodeString& text) override;
    HRESULT SetFakeMainValue(double value) override;
    HRESULT SetFakeDualValue(double value) override;
    HRESULT GetFakeMainText(KyrUnicodeString& text) override;
    HRESULT GetFakeDualText(KyrUnicodeString& text) override;
    HRESULT GetFakeMainValue(double& value) override;
    HRESULT GetFakeDualValue(double& value) override;

private:
    enum class Side { Main, Dual };
    HRESULT SetText(Side side, const KyrUnicodeString& text);
    HRESULT SetValue(Side side, double value);
    HRESULT GetText(Side side, KyrUnicodeString& text);
    HRESULT GetValue(Side side, double& value);
};
