// The text properties of legacy annotations: what the annotation component, its text style, its frame, its
// simple text and a few stored attributes hold, and the answers the kind of annotation fixes (status
// KYR_TEXTPROPERTY_FIXED). Nothing is kept; every setter but the font name's refuses with a report.
#pragma once
#include <initializer_list>

#include "KyrDrwExtITextProperties.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwSimpleText.h"

// A success: the text property is fixed by the kind of annotation.
#define KYR_TEXTPROPERTY_FIXED ((HRESULT)0x00040201L)

// The properties every legacy annotation component has: font, size, colours, bold, italic, frame, text box.
class KyrDrwAnnCompTextProperties : public KyrDrwExtITextProperties {
    KyrDeclareClass;

public:
    HRESULT GetFontName(KyrUnicodeString& name) override;
    // Passed to the text style, which may still change its font; S_OK whatever the style does.
    HRESULT SetFontName(const KyrUnicodeString& name) override;
    HRESULT GetFontSize(double& size) override;
    HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override;
    HRESULT GetFontColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override;
    HRESULT GetBold(KyrBoolean& bold) override;
    HRESULT GetItalic(KyrBoolean& italic) override;
    HRESULT GetFrameName(KyrUnicodeString& name) override;
    HRESULT GetFrameType(int& type) override;
    HRESULT GetTextBoxDisplay(KyrDftTextBoxDisplay& display) override;

    HRESULT SetFontSize(double size) override;
    HRESULT SetFontColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
    HRESULT SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
    HRESULT SetBold(KyrBoolean bold) override;
    HRESULT SetItalic(KyrBoolean italic) override;
    HRESULT SetUnderline(KyrBoolean underline) override;
    HRESULT SetOverline(KyrBoolean overline) override;
    HRESULT SetStrikeThru(KyrBoolean strikeThru) override;
    HRESULT SetJustification(int justification) override;
    HRESULT SetAnchorPoint(int anchor) override;
    HRESULT SetFrameType(int type) override;
    HRESULT SetFrameName(const KyrUnicodeString& name) override;
    HRESULT SetSymbol(const KyrUnicodeString& symbol) override;
    HRESULT SetSymbol(int position, const KyrUnicodeString& symbol) override;
    HRESULT SetUnitDisplayMode(int mode) override;
    HRESULT SetScaleMode(int mode) override;
    HRESULT SetTextBoxDisplay(KyrDftTextBoxDisplay display) override;
    HRESULT SetBlankingMode(int mode) override;
    HRESULT Refresh(int context) override;

protected:
    // The annotation component of the annotation; a legacy annotation always has one.
    KyrIDrwAnnotationComponent_var Component();
    // Its simple text; a legacy text always has one.
    KyrIDrwSimpleText_var SimpleText();
    // A fixed list: a new array of the values the caller owns, and its count, answering KYR_TEXTPROPERTY_FIXED.
    // A missing array pointer (or, when held is refused, one that already holds an array) answers refusal,
    // nothing written.
    static HRESULT FixedList(int& count, int** types, std::initializer_list<int> values, HRESULT refusal,
                             bool refuseHeld);
    // Supported anchor types {0}, fixed; a missing array pointer or one already holding an array: E_FAIL.
    static HRESULT SupportedAnchorTypes(int& count, int** types);
    // The status of a getter whose answer the kind fixes: KYR_TEXTPROPERTY_FIXED when it succeeded.
    static HRESULT Fixed(HRESULT status) { return SUCCEEDED(status) ? KYR_TEXTPROPERTY_FIXED : status; }
    // The stored scale mode: S_FALSE without the attribute "ScaleMode".
    HRESULT StoredScaleMode(int& mode);
    // The anchor from the stored horizontal and vertical anchors; with defaults, anchors without value are 0
    // and 2. Outside 1 to 9: a report, E_FAIL, nothing written.
    HRESULT AnchorPoint(int& anchor, bool withDefaults);

private:
    KyrIDrwTextStyle_var Style();
};

// Legacy simple texts ("DrwSimpleText"): decorations from the global scoring, justification, anchor point,
// frame types, blanking.
class KyrDrwSimpleTextProperties : public KyrDrwAnnCompTextProperties {
    KyrDeclareClass;

public:
    HRESULT GetUnderline(KyrBoolean& underline) override;
    HRESULT GetStrikeThru(KyrBoolean& strikeThru) override;
    HRESULT GetOverline(KyrBoolean& overline) override;
    HRESULT GetJustification(int& justification) override;
    HRESULT GetAnchorPoint(int& anchor) override;
    HRESULT GetSupportedFrameTypes(int& count, int** types) override;
    HRESULT GetFrameType(int& type) override;
    HRESULT GetFrameName(KyrUnicodeString& name) override;
    HRESULT GetBlankingMode(int& mode) override;

protected:
    // Whether the global text scoring is that one.
    HRESULT Scoring(KyrBoolean& flag, int scoring);
};

// Balloons ("DrwBalloon"): a circle frame, fixed.
class KyrDrwBalloonTextProperties : public KyrDrwSimpleTextProperties {
    KyrDeclareClass;

public:
    HRESULT GetJustification(int& justification) override;
    HRESULT GetSupportedFrameTypes(int& count, int** types) override;
    HRESULT GetFrameType(int& type) override;
    HRESULT GetFrameName(KyrUnicodeString& name) override;
    HRESULT GetSupportedAnchorTypes(int& count, int** types) override;
};

// Legacy coordinate dimensions ("DrwCoordDimension"): justification and frame fixed, unit display and scale
// mode stored.
class KyrDrwCoordDimensionProperties : public KyrDrwSimpleTextProperties {
    KyrDeclareClass;

public:
    HRESULT GetJustification(int& justification) override;
    HRESULT GetFrameType(int& type) override;
    HRESULT GetFrameName(KyrUnicodeString& name) override;
    HRESULT GetUnitDisplayMode(int& mode) override;
    HRESULT GetScaleMode(int& mode) override;
};

// Datum features ("DrwDatumFeature") and datum targets ("DrwDatumTarget"): the frame of each kind, fixed; a
// datum target may show the diameter symbol. A datum feature is an object without the datum-target interface.
class KyrDrwDatumTextProperties : public KyrDrwSimpleTextProperties {
    KyrDeclareClass;

public:
    HRESULT GetUnderline(KyrBoolean& underline) override;
    HRESULT GetStrikeThru(KyrBoolean& strikeThru) override;
    HRESULT GetOverline(KyrBoolean& overline) override;
    HRESULT GetJustification(int& justification) override;
    HRESULT GetSupportedFrameTypes(int& count, int** types) override;
    HRESULT GetFrameType(int& type) override;
    HRESULT GetFrameName(KyrUnicodeString& name) override;
    HRESULT GetSupportedSymbols(KyrListValKyrUnicodeString& symbols) override;
    HRESULT GetSymbol(KyrUnicodeString& symbol) override;
    HRESULT GetScaleMode(int& mode) override;
    HRESULT GetSupportedAnchorTypes(int& count, int** types) override;

private:
    bool IsDatumTarget();
};

// Roughness symbols ("DrwRough"): decorations and frame type fixed, no frame types to choose, no text box.
class KyrDrwRoughTextProperties : public KyrDrwSimpleTextProperties {
    KyrDeclareClass;

public:
    HRESULT GetUnderline(KyrBoolean& underline) override;
    HRESULT GetStrikeThru(KyrBoolean& strikeThru) override;
    HRESULT GetOverline(KyrBoolean& overline) override;
    HRESULT GetJustification(int& justification) override;
    HRESULT GetSupportedFrameTypes(int& count, int** types) override;
    HRESULT GetFrameType(int& type) override;
    HRESULT GetFrameName(KyrUnicodeString& name) override;
    HRESULT GetTextBoxDisplay(KyrDftTextBoxDisplay& display) override;
    HRESULT GetSupportedAnchorTypes(int& count, int** types) override;
};

// Tolerance frames ("DrwGDT"): the host's decorations, a rectangle frame, fixed, and an anchor point that
// defaults to the top left.
class KyrDrwGDTTextProperties : public KyrDrwAnnCompTextProperties {
    KyrDeclareClass;

public:
    HRESULT GetSupportedFrameTypes(int& count, int** types) override;
    HRESULT GetFrameType(int& type) override;
    HRESULT GetFrameName(KyrUnicodeString& name) override;
    HRESULT GetAnchorPoint(int& anchor) override;
    HRESULT SetAnchorPoint(int anchor) override;
    HRESULT GetSupportedAnchorTypes(int& count, int** types) override;
};
