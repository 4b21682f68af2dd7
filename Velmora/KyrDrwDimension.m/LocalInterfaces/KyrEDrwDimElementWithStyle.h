// The style extension of dimensions: the style family of a dimension by its type, the three tests that tell the
// host base which groups of style parameters apply, and the application of the value and chamfer parameters of
// a style. The host base owns the application itself (SetStyle).
#pragma once
#include "KyrDftElementWithStyleForDimension.h"

class KyrEDrwDimElementWithStyle : public KyrDftElementWithStyleForDimension {
    KyrDeclareClass;

public:
    // One name, the family of the dimension's type; E_INVALIDARG without both outputs, E_FAIL (nothing handed
    // out) for an object that is no dimension.
    HRESULT GetStyleTypes(wchar_t*** names, int* count) override;
    HRESULT GetDescriptionFactorCount(const KyrUnicodeString& name, int& count) override;
    HRESULT ApplyValueStyle(KyrIDftStyle* style, int flag) override;
    HRESULT ApplyChamferStyle(KyrIDftStyle* style) override;
    HRESULT CheckTypeAndGaps() override;
    HRESULT CheckTypeAndCumulation() override;
    HRESULT CheckType() override;

    // The style family this extension answers for a dimension type.
    static const char* StyleFamily(int type);
    // The display factor a style's 1-based factor number n stands for in a description of c factors, or 0 when
    // n is outside 1 to c.
    static int ConvertedFactor(int n, int c);
};
