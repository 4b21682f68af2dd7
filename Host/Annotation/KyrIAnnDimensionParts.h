// The parts of a dimension of the annotation modeler that take over what a drafting dimension shows: its
// dimension line (with its graphic part and its extension-line set, whose two extension lines carry their gaps),
// its value (with its frame and its value elements), and its texts. Each setter answers a status.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

// The dimension line: its positioning, its graphic part, its extension-line set.
extern const KyrIID IID_KyrIAnnDimLine;
class KyrIAnnDimLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetPositioningMode(int mode) = 0;
    virtual HRESULT SetPositioningDomain(int domain) = 0;
    virtual HRESULT SetPositioningShift(double shift) = 0;
    virtual HRESULT GetGraphic(KyrBaseUnknown_var& graphic) = 0;
    virtual HRESULT GetExtensionLineSet(KyrBaseUnknown_var& set) = 0;
};
typedef KyrSmartPtr<KyrIAnnDimLine> KyrIAnnDimLine_var;

// How the dimension line is drawn. The secondary part's side and the overrun side share one place (SetSide).
extern const KyrIID IID_KyrIAnnDimLineGraphic;
class KyrIAnnDimLineGraphic : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetGraphicParameters(int color, double thickness) = 0;
    virtual HRESULT SetRepresentation(int representation) = 0;
    virtual HRESULT SetSymbolMode(int mode) = 0;
    virtual HRESULT SetSymbols(int first, int second) = 0;
    virtual HRESULT SetSymbolsGraphicParameters(int color1, double thickness1, int color2, double thickness2) = 0;
    virtual HRESULT SetLeaderAngle(double angle) = 0;
    virtual HRESULT SetLeaderLength(double length) = 0;
    virtual HRESULT SetLeaderSymbol(int symbol) = 0;
    virtual HRESULT SetSecondaryPartLength(double length) = 0;
    virtual HRESULT SetSide(int side) = 0;
    virtual HRESULT SetOrientation(int orientation) = 0;
    virtual HRESULT SetOrientationReference(int reference) = 0;
    virtual HRESULT SetAngle(double angle) = 0;
};
typedef KyrSmartPtr<KyrIAnnDimLineGraphic> KyrIAnnDimLineGraphic_var;

// The two extension lines of a dimension line, each setting given for the left and the right one.
extern const KyrIID IID_KyrIAnnExtensionLineSet;
class KyrIAnnExtensionLineSet : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetHidden(int left, int right) = 0;
    virtual HRESULT SetOverruns(double left, double right) = 0;
    virtual HRESULT SetGaps(double left, double right) = 0;
    virtual HRESULT SetColors(int left, int right) = 0;
    virtual HRESULT SetThicknesses(double left, double right) = 0;
    // Extension line 1 (left) or 2 (right); E_INVALIDARG, null, for another index.
    virtual HRESULT GetExtensionLine(int index, KyrBaseUnknown_var& line) = 0;
};
typedef KyrSmartPtr<KyrIAnnExtensionLineSet> KyrIAnnExtensionLineSet_var;

// The extension lines of a linear dimension: slant and funnel.
extern const KyrIID IID_KyrIAnnExtensionLineSetLinear;
class KyrIAnnExtensionLineSetLinear : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetSlant(double angle) = 0;
    virtual HRESULT SetFunnel(int on) = 0;
    virtual HRESULT SetFunnelParameters(double angle, double width, double height) = 0;
    virtual HRESULT SetFunnelMode(int mode) = 0;
    virtual HRESULT SetFunnelSide(int side) = 0;
};
typedef KyrSmartPtr<KyrIAnnExtensionLineSetLinear> KyrIAnnExtensionLineSetLinear_var;

// One extension line: its gaps, four doubles each.
extern const KyrIID IID_KyrIAnnExtensionLine;
class KyrIAnnExtensionLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT AddGap(const double gap[4]) = 0;
};
typedef KyrSmartPtr<KyrIAnnExtensionLine> KyrIAnnExtensionLine_var;

// The value: measure, orientation, placement, dual display, frame description, frame part and value elements.
extern const KyrIID IID_KyrIAnnDimValue;
class KyrIAnnDimValue : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetValue(double value) = 0;
    virtual HRESULT SetOrientation(int orientation) = 0;
    virtual HRESULT SetAngle(double angle) = 0;
    virtual HRESULT SetReference(int reference) = 0;
    virtual HRESULT SetOffset(double x, double y) = 0;
    virtual HRESULT SetDualValueDisplay(int mode) = 0;
    virtual HRESULT SetPosition(double x, double y) = 0;
    virtual HRESULT SetFrameDescription(int second, int third) = 0;
    virtual HRESULT GetFrame(KyrBaseUnknown_var& frame) = 0;
    // Value element 1 (the main value) or 2 (the dual one); E_INVALIDARG, null, for another index.
    virtual HRESULT GetElement(int index, KyrBaseUnknown_var& element) = 0;
};
typedef KyrSmartPtr<KyrIAnnDimValue> KyrIAnnDimValue_var;

// The frame around the value.
extern const KyrIID IID_KyrIAnnFrame;
class KyrIAnnFrame : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetFrame(int type, double first, double second) = 0;
};
typedef KyrSmartPtr<KyrIAnnFrame> KyrIAnnFrame_var;

// One value element: its tolerance.
extern const KyrIID IID_KyrIAnnBlockValueElementMdl;
class KyrIAnnBlockValueElementMdl : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetToleranceType(int type) = 0;
    virtual HRESULT SetToleranceName(const KyrUnicodeString& name) = 0;
    virtual HRESULT SetUpperValue(double value) = 0;
    virtual HRESULT SetLowerValue(double value) = 0;
};
typedef KyrSmartPtr<KyrIAnnBlockValueElementMdl> KyrIAnnBlockValueElementMdl_var;

// The texts around the values: part 1 (the main value) or 2 (the dual one), positions 1 to 6. Both accessors
// answer the text object (KyrIDrwText, KyrIDrwPrivateText) of the place; E_INVALIDARG, null, for another place.
extern const KyrIID IID_KyrIAnnDimensionTexts;
class KyrIAnnDimensionTexts : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetText(int part, int position, KyrBaseUnknown_var& text) = 0;
    virtual HRESULT GetTextObject(int part, int position, KyrBaseUnknown_var& text) = 0;
};
typedef KyrSmartPtr<KyrIAnnDimensionTexts> KyrIAnnDimensionTexts_var;
