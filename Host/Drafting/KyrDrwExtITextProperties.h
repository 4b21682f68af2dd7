// The host's base of text-property extensions of annotation components: fixed answers, no change accepted, but
// for the font colour, the frame colour and the frame thickness, which each annotation keeps for the session, and
// SetValue, which takes over the properties of another annotation through the extension's own operations.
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
    // Font colour black and frame colour black, opaque, and frame thickness 0, until set.
    HRESULT GetFontColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override;
    HRESULT SetFontColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
    HRESULT GetFrameColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override;
    HRESULT SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
    HRESULT GetFrameThickness(double& thickness) override;
    HRESULT SetFrameThickness(double thickness) override;
    // Each text property the source answers (its getter succeeds) is written through this extension's setter, in
    // the interface's order; the frame's colour and thickness, which belong to the frame drawn around the text,
    // are not taken over. S_OK, E_INVALIDARG for a null source.
    HRESULT SetValue(KyrIDrwTextProperties* source) override;
};
