// The text properties of an annotation (or of a table cell): scale mode, font size, line spacing, wrapping, and
// font, colours, bold, italic, decorations, justification, anchor, frame, symbols, unit display, text box,
// blanking and refresh.
#pragma once
#include "KyrIDrwAnnotation.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrTypes.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwTextProperties;

// The smallest font size a text may be given.
constexpr double DftMinFontSize = 0.1;

class KyrIDrwTextProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Whether the texts follow a change of scale (0: they do not); 0x00040202 when the texts disagree.
    virtual HRESULT GetScaleMode(int& mode) = 0;
    virtual HRESULT SetScaleMode(int mode) = 0;
    virtual HRESULT GetFontSize(double& size) = 0;
    virtual HRESULT SetFontSize(double size) = 0;
    virtual HRESULT GetLineSpacing(double& spacing) = 0;
    virtual HRESULT SetLineSpacing(double spacing) = 0;
    // The wrapping mode (1: wrapped at the wrapping width).
    virtual HRESULT IsWrapped(int& mode) = 0;
    virtual HRESULT GetWrappingWidth(double& width) = 0;
    virtual HRESULT SetWrappingWidth(int mode, double width) = 0;
    // Whether values are shown with their unit symbol (1: they are). By default: E_NOTIMPL, 0.
    virtual HRESULT GetUnitDisplayMode(int& mode);

    // The operations below answer E_NOTIMPL and leave their outputs alone unless an implementation answers them.
    virtual HRESULT GetFontName(KyrUnicodeString& name);
    virtual HRESULT SetFontName(const KyrUnicodeString& name);
    // Colours as four components 0 to 255: red, green, blue, alpha.
    virtual HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha);
    virtual HRESULT SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha);
    virtual HRESULT GetFontColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha);
    virtual HRESULT SetFontColor(unsigned red, unsigned green, unsigned blue, unsigned alpha);
    virtual HRESULT GetBold(KyrBoolean& bold);
    virtual HRESULT SetBold(KyrBoolean bold);
    virtual HRESULT GetItalic(KyrBoolean& italic);
    virtual HRESULT SetItalic(KyrBoolean italic);
    virtual HRESULT GetUnderline(KyrBoolean& underline);
    virtual HRESULT SetUnderline(KyrBoolean underline);
    virtual HRESULT GetOverline(KyrBoolean& overline);
    virtual HRESULT SetOverline(KyrBoolean overline);
    virtual HRESULT GetStrikeThru(KyrBoolean& strikeThru);
    virtual HRESULT SetStrikeThru(KyrBoolean strikeThru);
    virtual HRESULT GetJustification(int& justification);
    virtual HRESULT SetJustification(int justification);
    // The anchor point, 1 to 9: (horizontal + 1) x 3 - vertical, each anchor 0 to 2.
    virtual HRESULT GetAnchorPoint(int& anchor);
    virtual HRESULT SetAnchorPoint(int anchor);
    // Supported lists: a new array of count values in *types, which the caller frees with delete[].
    virtual HRESULT GetSupportedAnchorTypes(int& count, int** types);
    virtual HRESULT GetSupportedFrameTypes(int& count, int** types);
    virtual HRESULT GetFrameType(int& type);
    virtual HRESULT SetFrameType(int type);
    virtual HRESULT GetFrameName(KyrUnicodeString& name);
    virtual HRESULT SetFrameName(const KyrUnicodeString& name);
    virtual HRESULT GetSupportedSymbols(KyrListValKyrUnicodeString& symbols);
    virtual HRESULT GetSymbol(KyrUnicodeString& symbol);
    virtual HRESULT SetSymbol(const KyrUnicodeString& symbol);
    virtual HRESULT SetUnitDisplayMode(int mode);
    virtual HRESULT GetTextBoxDisplay(KyrDftTextBoxDisplay& display);
    virtual HRESULT SetTextBoxDisplay(KyrDftTextBoxDisplay display);
    // Blanking 0 none, 1 the annotation's own, 2 the second mode.
    virtual HRESULT GetBlankingMode(int& mode);
    virtual HRESULT SetBlankingMode(int mode);
    virtual HRESULT Refresh(int context);
    // The symbol at a position of the text.
    virtual HRESULT SetSymbol(int position, const KyrUnicodeString& symbol);
    // The frame names the annotation offers, in the order a frame menu shows them (0x00040201 when answered).
    virtual HRESULT GetOrderedSupportedFrameNames(KyrListValKyrUnicodeString& names);
    // Width-to-height ratio of the characters, and the spacing between them.
    virtual HRESULT GetFontRatio(double& ratio);
    virtual HRESULT SetFontRatio(double ratio);
    virtual HRESULT GetCharacterSpacing(double& spacing);
    virtual HRESULT SetCharacterSpacing(double spacing);
    // The frame's colour (four components 0 to 255) and thickness.
    virtual HRESULT GetFrameColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha);
    virtual HRESULT SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned alpha);
    virtual HRESULT GetFrameThickness(double& thickness);
    virtual HRESULT SetFrameThickness(double thickness);
    // Takes over the text properties of the source.
    virtual HRESULT SetValue(KyrIDrwTextProperties* source);
};
typedef KyrSmartPtr<KyrIDrwTextProperties> KyrIDrwTextProperties_var;
