/*
 * Supplies the fallback bodies of the optional text properties, so that an implementation
 * overrides just those it supports. Size, scale, line spacing and wrapping stay pure virtual and
 * have no fallback here. Each body returns E_NOTIMPL, a failure status, and stores nothing; a
 * setter's value is therefore dropped, and a later getter cannot return it. Callers have to test
 * the status before using an output, and an implementation that overrides a setter normally needs
 * the matching getter too.
 */
#include "KyrIDrwTextProperties.h"

const KyrIID IID_KyrIDrwTextProperties = {0xc8af5469, 0xd137, 0x48c1, {0x81, 0xdf, 0xcc, 0x4b, 0xc5, 0xd1, 0x68, 0x7a}};
KyrImplementInterface(KyrIDrwTextProperties, IID_KyrIDrwTextProperties);

HRESULT KyrIDrwTextProperties::GetUnitDisplayMode(int& mode) {
    // The one output written in this file: a caller that ignores the status reads 0, no unit
    // symbol, instead of an uninitialised value.
    mode = 0;
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetFontName(KyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetFontName(const KyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetColor(unsigned&, unsigned&, unsigned&, unsigned&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetColor(unsigned, unsigned, unsigned, unsigned) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetFontColor(unsigned&, unsigned&, unsigned&, unsigned&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetFontColor(unsigned, unsigned, unsigned, unsigned) {
    return E_NOTIMPL;
}

// The output keeps what the caller put in it: a variable set to 1 before the call is still 1 after
// the failure, which is not an answer about the text.
HRESULT KyrIDrwTextProperties::GetBold(KyrBoolean&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetBold(KyrBoolean) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetItalic(KyrBoolean&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetItalic(KyrBoolean) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetUnderline(KyrBoolean&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetUnderline(KyrBoolean) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetOverline(KyrBoolean&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetOverline(KyrBoolean) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetStrikeThru(KyrBoolean&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetStrikeThru(KyrBoolean) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetJustification(int&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetJustification(int) {
    return E_NOTIMPL;
}

// An override has to follow the numbering in the header: horizontal 1 and vertical 0 give (1 + 1)
// x 3 - 0 = 6. Going back, (6 - 1) / 3 = 1 is the horizontal anchor and 2 - (6 - 1) % 3 = 0 the
// vertical one.
HRESULT KyrIDrwTextProperties::GetAnchorPoint(int&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetAnchorPoint(int) {
    return E_NOTIMPL;
}

// Neither the count nor the array pointer is set on this path, so the caller has nothing to free;
// a delete[] here is harmless only if the pointer started as null.
HRESULT KyrIDrwTextProperties::GetSupportedAnchorTypes(int&, int**) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetSupportedFrameTypes(int&, int**) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetFrameType(int&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetFrameType(int) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetFrameName(KyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetFrameName(const KyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetSupportedSymbols(KyrListValKyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetSymbol(KyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetSymbol(const KyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetUnitDisplayMode(int) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetTextBoxDisplay(KyrDftTextBoxDisplay&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetTextBoxDisplay(KyrDftTextBoxDisplay) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetBlankingMode(int&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetBlankingMode(int) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::Refresh(int) {
    return E_NOTIMPL;
}

// Shares its name with the overload without a position. A derived class that declares just one of
// them hides the other from calls made through that class, unless it adds a using declaration.
HRESULT KyrIDrwTextProperties::SetSymbol(int, const KyrUnicodeString&) {
    return E_NOTIMPL;
}

// An override reports success as 0x00040201, not S_OK, so callers should test with SUCCEEDED or
// FAILED rather than compare with S_OK.
HRESULT KyrIDrwTextProperties::GetOrderedSupportedFrameNames(KyrListValKyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetFontRatio(double&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetFontRatio(double) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetCharacterSpacing(double&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetCharacterSpacing(double) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetFrameColor(unsigned&, unsigned&, unsigned&, unsigned&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetFrameColor(unsigned, unsigned, unsigned, unsigned) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::GetFrameThickness(double&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwTextProperties::SetFrameThickness(double) {
    return E_NOTIMPL;
}

// The source is not read, so a null pointer gets the same E_NOTIMPL, and no property is copied,
// not even those that the class requires every implementation to provide.
HRESULT KyrIDrwTextProperties::SetValue(KyrIDrwTextProperties*) {
    return E_NOTIMPL;
}
