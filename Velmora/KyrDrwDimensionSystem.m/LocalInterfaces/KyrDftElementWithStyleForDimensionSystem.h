// The style of a dimension system ("DrwDimSystem"): a system is a styled element of the type "DimensionsSystem".
// Applying a style writes the offset mode, gap, value alignment, value offset and funnel flag it names, each
// through the system interface it belongs to; a parameter the style lacks, or an interface the system does not
// answer, is skipped.
#pragma once
#include "KyrDftElementWithStyle.h"

class KyrDftElementWithStyleForDimensionSystem : public KyrDftElementWithStyle {
    KyrDeclareClass;

  public:
    KyrDftElementWithStyleForDimensionSystem() = default;

    // The host's application of a style: the style's parameters are applied, mode and context choose nothing.
    HRESULT SetStyle(KyrIDftStyle* style, DftStyleApplyMode mode, DftStyleApplyContext context) override;
    // E_INVALIDARG for a null style; otherwise S_OK, whatever the parameters and setters gave.
    HRESULT ApplyStyleParameters(KyrIDftStyle* style);
    // One style type, "DimensionsSystem", in a new array the caller frees (array and text).
    HRESULT GetStyleTypes(wchar_t*** names, int* count) override;

    // The value a style text gives: the offset mode of a stacked system, the value alignment of a stacked or of
    // another system, the funnel flag.
    static int OffsetModeOf(const KyrUnicodeString& text);
    static int StackedAlignmentOf(const KyrUnicodeString& text);
    static int CumulatedAlignmentOf(const KyrUnicodeString& text);
    static int FunnelOf(const KyrUnicodeString& text);
};
