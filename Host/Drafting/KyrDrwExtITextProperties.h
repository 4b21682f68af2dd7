// The host's base of text-property extensions of annotation components: fixed answers, no change accepted.
#pragma once
#include "KyrIDrwTextProperties.h"

class KyrDrwExtITextProperties : public KyrIDrwTextProperties {
    KyrDeclareClass;

public:
    // Scale mode 0: the texts do not follow a change of scale.
    HRESULT GetScaleMode(int& mode) override;
    HRESULT SetScaleMode(int mode) override;
    // Font size 3.5.
    HRESULT GetFontSize(double& size) override;
    HRESULT SetFontSize(double size) override;
    // Line spacing 0.
    HRESULT GetLineSpacing(double& spacing) override;
    HRESULT SetLineSpacing(double spacing) override;
    // Not wrapped, wrapping width 0.
    HRESULT IsWrapped(int& mode) override;
    HRESULT GetWrappingWidth(double& width) override;
    HRESULT SetWrappingWidth(int mode, double width) override;
    // Neither underlined, overlined nor struck through; justification 0.
    HRESULT GetUnderline(KyrBoolean& underline) override;
    HRESULT GetOverline(KyrBoolean& overline) override;
    HRESULT GetStrikeThru(KyrBoolean& strikeThru) override;
    HRESULT GetJustification(int& justification) override;
};
