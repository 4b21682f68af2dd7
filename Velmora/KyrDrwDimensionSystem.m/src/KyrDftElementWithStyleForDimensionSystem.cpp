/*
 * Applies a drafting style to a dimension system by reading named style parameters and handing
 * those found to the system's setters. SetStyle ignores its mode and context and relies on
 * ApplyStyleParameters, which branches on the system type. Text parameters first become integer
 * codes through the static mapping functions, while a parameter the style lacks leaves its setting
 * alone.
 */
#include "KyrDftElementWithStyleForDimensionSystem.h"

#include <cstdlib>
#include <cstring>

#include "KyrDibStandardToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwCumulatedDimSystem.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemPro.h"
#include "KyrIDrwStackedDimSystem.h"

KyrImplementExtension(KyrDftElementWithStyleForDimensionSystem, CacheExtension, KyrDftElementWithStyle,
                      "DrwDimSystem");

namespace {
const int StackedSystem = 2;

bool Is(const KyrUnicodeString& text, const char* word) {
    return std::strcmp(text.CastToCharPtr(), word) == 0;
}

// Reads a parameter by name; false when the style has none of that kind.
bool ReadText(KyrIDftStyle* style, const char* name, KyrUnicodeString& text) {
    return SUCCEEDED(style->GetStringParameter(name, 1, text));
}
bool ReadReal(KyrIDftStyle* style, const char* name, double& value) {
    return SUCCEEDED(style->GetRealParameter(name, 1, value));
}
}  // namespace

// The comparison is exact, case included: "Free" gives 0, but "free" falls through to 2.
int KyrDftElementWithStyleForDimensionSystem::OffsetModeOf(const KyrUnicodeString& text) {
    if (Is(text, "Constant")) return 1;
    if (Is(text, "Free")) return 0;
    return 2;
}

int KyrDftElementWithStyleForDimensionSystem::StackedAlignmentOf(const KyrUnicodeString& text) {
    if (Is(text, "Center")) return 1;
    if (Is(text, "Right")) return 3;
    return 2;  // "Left" and any other text
}

// Two pairs of words share a code, 2 for the reference side and 3 for the opposite one. An unknown
// text gives 0 here, not the 2 of the stacked mapping.
int KyrDftElementWithStyleForDimensionSystem::CumulatedAlignmentOf(const KyrUnicodeString& text) {
    if (Is(text, "Left") || Is(text, "ReferenceLine")) return 2;
    if (Is(text, "Center")) return 1;
    if (Is(text, "Right") || Is(text, "OppositeReferenceLine")) return 3;
    if (Is(text, "FromStandard")) return 5;
    return 0;
}

int KyrDftElementWithStyleForDimensionSystem::FunnelOf(const KyrUnicodeString& text) {
    return Is(text, "Yes") ? 1 : 0;
}

HRESULT KyrDftElementWithStyleForDimensionSystem::SetStyle(KyrIDftStyle* style, DftStyleApplyMode,
                                                           DftStyleApplyContext) {
    return ApplyStyleParameters(style);
}

HRESULT KyrDftElementWithStyleForDimensionSystem::ApplyStyleParameters(KyrIDftStyle* style) {
    if (!style) return E_INVALIDARG;
    KyrIDrwDimSystem_var system(GetImpl());
    // An object that is no dimension system is not an error: nothing is applied and the answer is
    // S_OK, whereas a null style is refused.
    if (!system) return S_OK;
    // Starting at 0 sends a type that was not written to the else branch, where the cumulated
    // interface itself decides whether anything applies.
    int type = 0;
    system->GetSystemType(type);

    // The setters' statuses are not looked at: a value the system refuses is simply not applied.
    KyrUnicodeString text;
    double real = 0.0;
    if (type == StackedSystem) {
        if (KyrIDrwStackedDimSystem_var stacked(GetImpl()); stacked) {
            if (ReadText(style, "OffsetMode", text)) stacked->SetOffsetMode(OffsetModeOf(text));
            if (ReadReal(style, "OffsetLinear", real)) stacked->SetGap(real);
            if (ReadText(style, "AlignStacked", text)) stacked->SetValueAlignment(StackedAlignmentOf(text));
            if (ReadReal(style, "AlignStackedOffset", real)) stacked->SetValueOffset(real);
        }
    } else if (KyrIDrwCumulatedDimSystem_var cumulated(GetImpl()); cumulated) {
        if (ReadText(style, "AlignCumulated", text)) cumulated->SetValueAlignment(CumulatedAlignmentOf(text));
        if (ReadReal(style, "AlignCumulatedOffset", real)) cumulated->SetValueOffset(real);
    }
    // The funnel setting stands outside the type branches, so it reaches any system that answers
    // the properties interface.
    if (KyrIDrwDimSystemPro_var properties(GetImpl()); properties) {
        if (ReadText(style, "AlignAddFunnel", text))
            properties->SetFunnelMode(static_cast<unsigned char>(FunnelOf(text)));
    }
    return S_OK;
}

HRESULT KyrDftElementWithStyleForDimensionSystem::GetStyleTypes(wchar_t*** names, int* count) {
    if (!names || !count) return E_INVALIDARG;
    // The array holds a single name and comes from malloc. No pointer to it is kept here, so it
    // passes to the caller; when the allocation fails, both outputs stay untouched.
    auto** array = static_cast<wchar_t**>(std::malloc(sizeof(wchar_t*)));
    if (!array) return E_OUTOFMEMORY;
    array[0] = KyrDibStandardToolbox::AllocateWChar("DimensionsSystem");
    *names = array;
    *count = 1;
    return S_OK;
}
