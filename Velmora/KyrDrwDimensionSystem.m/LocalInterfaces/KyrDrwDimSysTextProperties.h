// The text properties of a dimension system ("DrwDimSystem") are its members': a setter writes every member, a
// getter answers the first member's value and the mixed-values status 0x40202 when the others differ. The
// operations not taken over are the base's on the system itself.
#pragma once
#include "KyrDrwExtITextProperties.h"
#include "KyrLists.h"

class KyrDrwDimSysTextProperties : public KyrDrwExtITextProperties {
    KyrDeclareClass;

public:
    KyrDrwDimSysTextProperties() = default;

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

    // The success status of a getter whose members disagree.
    static constexpr HRESULT MixedValues = 0x40202;

private:
    // The members, in order: S_OK, E_UNEXPECTED without system interface (an internal check), E_FAIL when they
    // cannot be listed or there are none.
    HRESULT Members(KyrListValKyrBaseUnknown_var& members);
};
