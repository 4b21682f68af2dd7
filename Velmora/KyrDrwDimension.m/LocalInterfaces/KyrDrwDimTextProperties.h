// The text properties of a dimension: the host's text properties with the value's own. Most go to the dress-ups
// of the main value and of the dual value (when there is one), the frame to the value's frame, the symbol to the
// main value's texts, the scale mode to a feature attribute, the text box to the annotation component and the
// refresh to a build of the dimension. Getters answer the main value's setting, 0x00040202 when the dual value
// has another one.
#pragma once
#include "KyrDrwExtITextProperties.h"

class KyrDrwDimTextProperties : public KyrDrwExtITextProperties {
    KyrDeclareClass;

public:
    HRESULT GetFontName(KyrUnicodeString& name) override;
    HRESULT SetFontName(const KyrUnicodeString& name) override;
    HRESULT GetFontSize(double& size) override;
    HRESULT SetFontSize(double size) override;
    HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override;
    HRESULT SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
    HRESULT GetBold(KyrBoolean& bold) override;
    HRESULT SetBold(KyrBoolean bold) override;
    HRESULT GetItalic(KyrBoolean& italic) override;
    HRESULT SetItalic(KyrBoolean italic) override;
    HRESULT GetUnderline(KyrBoolean& underline) override;
    HRESULT SetUnderline(KyrBoolean underline) override;
    HRESULT GetOverline(KyrBoolean& overline) override;
    HRESULT SetOverline(KyrBoolean overline) override;
    HRESULT GetStrikeThru(KyrBoolean& strikeThru) override;
    HRESULT SetStrikeThru(KyrBoolean strikeThru) override;
    HRESULT GetSupportedFrameTypes(int& count, int** types) override;
    HRESULT GetOrderedSupportedFrameNames(KyrListValKyrUnicodeString& names) override;
    HRESULT GetFrameType(int& type) override;
    HRESULT SetFrameType(int type) override;
    HRESULT GetFrameName(KyrUnicodeString& name) override;
    HRESULT SetFrameName(const KyrUnicodeString& name) override;
    HRESULT GetSupportedSymbols(KyrListValKyrUnicodeString& symbols) override;
    HRESULT GetSymbol(KyrUnicodeString& symbol) override;
    HRESULT SetSymbol(const KyrUnicodeString& symbol) override;
    HRESULT GetFontRatio(double& ratio) override;
    HRESULT SetFontRatio(double ratio) override;
    HRESULT GetCharacterSpacing(double& spacing) override;
    HRESULT SetCharacterSpacing(double spacing) override;
    HRESULT GetScaleMode(int& mode) override;
    HRESULT SetScaleMode(int mode) override;
    HRESULT GetTextBoxDisplay(KyrDftTextBoxDisplay& display) override;
    HRESULT SetTextBoxDisplay(KyrDftTextBoxDisplay display) override;
    HRESULT GetBlankingMode(int& mode) override;
    HRESULT SetBlankingMode(int mode) override;
    HRESULT Refresh(int context) override;
};
