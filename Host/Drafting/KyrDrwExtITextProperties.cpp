/*
 * Answers text properties such as font size and line spacing with constants and refuses to change
 * them, while the font colour, frame colour and frame thickness are really stored. Those three
 * live in the session state, keyed by the annotation's implementation, so they do not depend on
 * the extension object that set them. SetValue pipes each getter of a source into the matching
 * setter of this object through virtual calls, so a setter overridden in a derived class takes
 * part without a change here.
 */
#include "KyrDrwExtITextProperties.h"

#include <array>
#include <map>

#include "KyrHostSession.h"

namespace {
// What each annotation keeps: its font colour, frame colour and frame thickness.
struct KeptColours {
    std::array<unsigned, 4> font = {0, 0, 0, 255};
    std::array<unsigned, 4> frame = {0, 0, 0, 255};
    double frameThickness = 0.0;
};
struct TextPropertiesState : KyrSessionState {
    std::map<KyrBaseUnknown*, KeptColours> kept;
};
// The lookup makes the entry on first use, so reading an annotation that was never set answers the
// defaults and leaves an entry behind. The returned reference stays valid when other annotations
// are added, as std::map does not move its elements.
KeptColours& Kept(KyrBaseUnknown* annotation) {
    return KyrHostSession::State<TextPropertiesState>().kept[annotation];
}
HRESULT Read(const std::array<unsigned, 4>& c, unsigned& r, unsigned& g, unsigned& b, unsigned& a) {
    r = c[0];
    g = c[1];
    b = c[2];
    a = c[3];
    return S_OK;
}

// One property taken over: the source's getter, then, when it succeeds, this object's setter.
template <class T, class Get, class Set>
void TakeOver(KyrIDrwTextProperties* source, KyrIDrwTextProperties* target, Get get, Set set) {
    // Value-initialised, so a getter that succeeds without writing hands on zero or an empty value
    // rather than garbage.
    T value{};
    // The setter's result is dropped, so a refused property does not stop the ones after it. With
    // a source font size of 5.0, SetFontSize of this class returns E_NOTIMPL and GetFontSize still
    // answers 3.5.
    if (SUCCEEDED((source->*get)(value))) (target->*set)(value);
}
template <class Get, class Set>
void TakeOverColour(KyrIDrwTextProperties* source, KyrIDrwTextProperties* target, Get get, Set set) {
    unsigned r = 0, g = 0, b = 0, a = 0;
    // The four channels travel together: when the getter fails none is written, so a colour is
    // never mixed from two annotations.
    if (SUCCEEDED((source->*get)(r, g, b, a))) (target->*set)(r, g, b, a);
}
}  // namespace

KyrImplementClass(KyrDrwExtITextProperties, CacheExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrDrwExtITextProperties::GetScaleMode(int& mode) {
    mode = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::SetScaleMode(int) {
    // The refusal tells a direct caller that nothing changed; SetValue carries on past it.
    return E_NOTIMPL;
}

HRESULT KyrDrwExtITextProperties::GetFontSize(double& size) {
    size = 3.5;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::SetFontSize(double) {
    return E_NOTIMPL;
}

HRESULT KyrDrwExtITextProperties::GetLineSpacing(double& spacing) {
    spacing = 0.0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::SetLineSpacing(double) {
    return E_NOTIMPL;
}

HRESULT KyrDrwExtITextProperties::IsWrapped(int& mode) {
    mode = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetWrappingWidth(double& width) {
    width = 0.0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::SetWrappingWidth(int, double) {
    return E_NOTIMPL;
}

HRESULT KyrDrwExtITextProperties::GetUnderline(KyrBoolean& underline) {
    underline = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetOverline(KyrBoolean& overline) {
    overline = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetStrikeThru(KyrBoolean& strikeThru) {
    strikeThru = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetJustification(int& justification) {
    justification = 0;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetFontColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
    return Read(Kept(GetImpl()).font, red, green, blue, alpha);
}

HRESULT KyrDrwExtITextProperties::SetFontColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    // Replaces all four channels at once and stores them as given, without clamping.
    Kept(GetImpl()).font = {red, green, blue, alpha};
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetFrameColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
    return Read(Kept(GetImpl()).frame, red, green, blue, alpha);
}

HRESULT KyrDrwExtITextProperties::SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    Kept(GetImpl()).frame = {red, green, blue, alpha};
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::GetFrameThickness(double& thickness) {
    thickness = Kept(GetImpl()).frameThickness;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::SetFrameThickness(double thickness) {
    Kept(GetImpl()).frameThickness = thickness;
    return S_OK;
}

HRESULT KyrDrwExtITextProperties::SetValue(KyrIDrwTextProperties* source) {
    if (!source) return E_INVALIDARG;
    using P = KyrIDrwTextProperties;
    // The setters take their values by value; the getters write through references.
    auto text = [&](HRESULT (P::*get)(KyrUnicodeString&), HRESULT (P::*set)(const KyrUnicodeString&)) {
        TakeOver<KyrUnicodeString>(source, this, get, set);
    };
    text(&P::GetFontName, &P::SetFontName);
    // The value type is spelled out in these calls because the compiler cannot deduce it from the
    // two accessor pointers.
    TakeOver<double>(source, this, &P::GetFontSize, &P::SetFontSize);
    TakeOverColour(source, this, &P::GetColor, &P::SetColor);
    TakeOverColour(source, this, &P::GetFontColor, &P::SetFontColor);
    TakeOver<KyrBoolean>(source, this, &P::GetBold, &P::SetBold);
    TakeOver<KyrBoolean>(source, this, &P::GetItalic, &P::SetItalic);
    TakeOver<KyrBoolean>(source, this, &P::GetUnderline, &P::SetUnderline);
    TakeOver<KyrBoolean>(source, this, &P::GetOverline, &P::SetOverline);
    TakeOver<KyrBoolean>(source, this, &P::GetStrikeThru, &P::SetStrikeThru);
    TakeOver<int>(source, this, &P::GetJustification, &P::SetJustification);
    TakeOver<int>(source, this, &P::GetAnchorPoint, &P::SetAnchorPoint);
    TakeOver<int>(source, this, &P::GetFrameType, &P::SetFrameType);
    // The cast picks the SetSymbol that takes a single text by its exact signature.
    text(&P::GetSymbol, static_cast<HRESULT (P::*)(const KyrUnicodeString&)>(&P::SetSymbol));
    TakeOver<double>(source, this, &P::GetFontRatio, &P::SetFontRatio);
    TakeOver<double>(source, this, &P::GetCharacterSpacing, &P::SetCharacterSpacing);
    TakeOver<double>(source, this, &P::GetLineSpacing, &P::SetLineSpacing);
    TakeOver<int>(source, this, &P::GetScaleMode, &P::SetScaleMode);
    TakeOver<KyrDftTextBoxDisplay>(source, this, &P::GetTextBoxDisplay, &P::SetTextBoxDisplay);
    TakeOver<int>(source, this, &P::GetBlankingMode, &P::SetBlankingMode);
    TakeOver<int>(source, this, &P::GetUnitDisplayMode, &P::SetUnitDisplayMode);
    // Success means that the source was gone through, not that each property was accepted.
    return S_OK;
}
