#include "KyrDrwDimTextProperties.h"

#include <cmath>
#include <new>

#include "KyrAnnModelToolbox.h"
#include "KyrDrwFontList.h"
#include "KyrError.h"
#include "KyrIDftAnnDataFromStd.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"

KyrImplementClass(KyrDrwDimTextProperties, CacheExtension, KyrIDrwTextProperties, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimTextProperties");

constexpr HRESULT kMixed = 0x00040202;
constexpr HRESULT kListed = 0x00040201;
constexpr double kMixedTolerance = 0.0005;
const char* const kNoSymbol = "NoSymbol";

// Frame types of the frame kinds 0 to 8.
constexpr int kFrameTypes[] = {0, 3, 54, 55, 52, 1, 10, 7, 56};
constexpr int kFrameKindCount = 9;

int FrameTypeOfKind(int kind) {
    return kind >= 0 && kind < kFrameKindCount ? kFrameTypes[kind] : 255;
}

// The frame kind of a frame type, or -1 for a type no kind has.
int FrameKindOfType(int type) {
    for (int kind = 0; kind < kFrameKindCount; ++kind)
        if (kFrameTypes[kind] == type) return kind;
    return -1;
}

// The dress-ups of the main value and of the dual value (null without one).
struct DressUps {
    KyrIDrwDimDressUp_var main, dual;
};

// The value of the dimension, after a failed check when the dimension has none.
KyrIDrwDimValue_var ValueOf(KyrBaseUnknown* self) {
    KyrIDrwDimDimension_var dimension(self);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    return value;
}

// Reaches both dress-ups; false (nothing to read or write) when the main one cannot be reached.
bool Reach(KyrBaseUnknown* self, DressUps& dressUps) {
    KyrIDrwDimValue_var value = ValueOf(self);
    if (!value) return false;
    KyrIDrwDimValueComponent_var main = value->GetMainComponent();
    if (!KyrCheckPointer(main.get(), KYR_CHECK_NULL_HANDLER)) return false;
    dressUps.main = main->GetDressUp();
    if (!dressUps.main) return false;
    if (KyrIDrwDimValueComponent_var dual = value->GetDualComponent()) dressUps.dual = dual->GetDressUp();
    return true;
}

// Reads a setting of both dress-ups into out: the main one's, kMixed when the dual one differs.
template <class T, class Read, class Differ>
HRESULT ReadBoth(KyrBaseUnknown* self, T& out, Read read, Differ differ) {
    DressUps dressUps;
    if (!Reach(self, dressUps)) return E_FAIL;
    const T main = read(*dressUps.main);
    out = main;
    if (dressUps.dual && differ(main, read(*dressUps.dual))) return kMixed;
    return S_OK;
}

template <class T, class Read>
HRESULT ReadBoth(KyrBaseUnknown* self, T& out, Read read) {
    return ReadBoth(self, out, read, [](const T& a, const T& b) { return a != b; });
}

// Writes a setting to the main dress-up, then to the dual one when there is one.
template <class Write>
HRESULT WriteBoth(KyrBaseUnknown* self, Write write) {
    DressUps dressUps;
    if (!Reach(self, dressUps)) return E_FAIL;
    write(*dressUps.main);
    if (dressUps.dual) write(*dressUps.dual);
    return S_OK;
}

// A scoring flag (k: 1 underline, 2 strike-through, 3 overline).
HRESULT GetScoring(KyrBaseUnknown* self, KyrBoolean& flag, int k) {
    int scoring = 0;
    HRESULT hr = ReadBoth(self, scoring, [](KyrIDrwDimDressUp& d) { return d.GetScoring0(); });
    if (FAILED(hr)) return hr;
    flag = scoring == k ? TRUE : FALSE;
    return hr;
}

// Nothing is written when both values agree and already show the flag as asked.
HRESULT SetScoring(KyrBaseUnknown* self, KyrBoolean flag, int k) {
    DressUps dressUps;
    if (!Reach(self, dressUps)) return E_FAIL;
    const int main = dressUps.main->GetScoring0();
    const bool agree = !dressUps.dual || dressUps.dual->GetScoring0() == main;
    if (agree && (flag != 0) == (main == k)) return S_OK;
    const int scoring = flag ? k : 0;
    dressUps.main->SetScoring0(scoring);
    if (dressUps.dual) dressUps.dual->SetScoring0(scoring);
    return S_OK;
}

double RatioRead(double ratio) {
    return ratio <= 0.0 ? 1.0 : ratio;
}

double SpacingRead(double spacing) {
    return spacing < -1.0001 ? 0.2 : spacing;
}

bool Apart(double a, double b) {
    return std::fabs(a - b) > kMixedTolerance;
}

// The standard's annotation data of the drawing the dimension belongs to, after a failed check when it has none.
KyrIDftAnnDataFromStd_var DrawingStandardData(KyrBaseUnknown* self) {
    KyrBaseUnknown_var standard = KyrAnnModelToolbox::GetStandard(self);
    KyrIDftAnnDataFromStd_var data(standard.get());
    KyrCheckPointer(data.get(), KYR_CHECK_NULL_HANDLER);
    return data;
}

// The scale-mode attribute's key, null when the feature has no such attribute.
KyrISpecAttrKey_var ScaleModeKey(KyrISpecAttrAccess& access) {
    KyrISpecAttrKey_var key = KyrAdopt(access.GetAttrKey("ScaleMode"));
    if (key && !access.IsDefined(key.get())) return nullptr;
    return key;
}
}  // namespace

HRESULT KyrDrwDimTextProperties::GetFontName(KyrUnicodeString& name) {
    KyrDrwFontList* fonts = KyrDrwFontList::sGetDrwFontList();
    if (!fonts) return E_FAIL;
    // The short name of the font, or the font's own name when it has none.
    auto shortName = [fonts](KyrIDrwDimDressUp& d) {
        KyrUnicodeString font = d.GetFontName();
        KyrUnicodeString shortened = fonts->ShortName(font);
        return shortened.IsEmpty() ? font : shortened;
    };
    return ReadBoth(GetImpl(), name, shortName);
}

HRESULT KyrDrwDimTextProperties::SetFontName(const KyrUnicodeString& name) {
    return WriteBoth(GetImpl(), [&name](KyrIDrwDimDressUp& d) { d.SetFontName(name); });
}

HRESULT KyrDrwDimTextProperties::GetFontSize(double& size) {
    return ReadBoth(GetImpl(), size, [](KyrIDrwDimDressUp& d) { return d.GetSize(); });
}

HRESULT KyrDrwDimTextProperties::SetFontSize(double size) {
    if (!(size >= DftMinFontSize) || !std::isfinite(size)) return E_INVALIDARG;
    return WriteBoth(GetImpl(), [size](KyrIDrwDimDressUp& d) { d.SetSize(size); });
}

HRESULT KyrDrwDimTextProperties::GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
    DressUps dressUps;
    if (!Reach(GetImpl(), dressUps)) return E_FAIL;
    int stored = 0;
    dressUps.main->GetTextColor(stored);
    const unsigned color = static_cast<unsigned>(stored);
    red = (color >> 24) & 0xFFu;
    green = (color >> 16) & 0xFFu;
    blue = (color >> 8) & 0xFFu;
    alpha = color & 0xFFu;
    return S_OK;
}

HRESULT KyrDrwDimTextProperties::SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    // A component beyond one octet would spill into the next channel of the stored word.
    if (red > 255 || green > 255 || blue > 255 || alpha > 255) return E_INVALIDARG;
    const unsigned color = (red << 24) | (green << 16) | (blue << 8) | alpha;
    return WriteBoth(GetImpl(), [color](KyrIDrwDimDressUp& d) { d.SetTextColor(static_cast<int>(color)); });
}

HRESULT KyrDrwDimTextProperties::GetBold(KyrBoolean& bold) {
    return ReadBoth(GetImpl(), bold, [](KyrIDrwDimDressUp& d) { return d.IsBold() ? TRUE : FALSE; });
}

HRESULT KyrDrwDimTextProperties::SetBold(KyrBoolean bold) {
    return WriteBoth(GetImpl(), [bold](KyrIDrwDimDressUp& d) { d.SetBold(bold ? 1 : 0); });
}

HRESULT KyrDrwDimTextProperties::GetItalic(KyrBoolean& italic) {
    KyrDrwFontList* fonts = KyrDrwFontList::sGetDrwFontList();
    if (!fonts) return E_FAIL;
    auto read = [fonts](KyrIDrwDimDressUp& d) {
        const int style = fonts->Style(d.GetFontName());
        return style == 1 || style == 3 ? TRUE : FALSE;
    };
    return ReadBoth(GetImpl(), italic, read);
}

HRESULT KyrDrwDimTextProperties::SetItalic(KyrBoolean italic) {
    return WriteBoth(GetImpl(), [italic](KyrIDrwDimDressUp& d) { d.SetItalic(italic ? 1 : 0); });
}

HRESULT KyrDrwDimTextProperties::GetUnderline(KyrBoolean& underline) {
    return GetScoring(GetImpl(), underline, 1);
}

HRESULT KyrDrwDimTextProperties::SetUnderline(KyrBoolean underline) {
    return SetScoring(GetImpl(), underline, 1);
}

HRESULT KyrDrwDimTextProperties::GetOverline(KyrBoolean& overline) {
    return GetScoring(GetImpl(), overline, 3);
}

HRESULT KyrDrwDimTextProperties::SetOverline(KyrBoolean overline) {
    return SetScoring(GetImpl(), overline, 3);
}

HRESULT KyrDrwDimTextProperties::GetStrikeThru(KyrBoolean& strikeThru) {
    return GetScoring(GetImpl(), strikeThru, 2);
}

HRESULT KyrDrwDimTextProperties::SetStrikeThru(KyrBoolean strikeThru) {
    return SetScoring(GetImpl(), strikeThru, 2);
}

HRESULT KyrDrwDimTextProperties::GetSupportedFrameTypes(int& count, int** types) {
    if (!types) return E_INVALIDARG;
    count = 0;
    *types = new (std::nothrow) int[kFrameKindCount];
    if (!*types) return kListed;
    for (int kind = 0; kind < kFrameKindCount; ++kind) (*types)[kind] = kFrameTypes[kind];
    count = kFrameKindCount;
    return kListed;
}

HRESULT KyrDrwDimTextProperties::GetOrderedSupportedFrameNames(KyrListValKyrUnicodeString& names) {
    names.RemoveAll();
    KyrIDftAnnDataFromStd_var data = DrawingStandardData(GetImpl());
    if (!data) return E_UNEXPECTED;
    for (const char* name :
         {"NoFrame", "Variable_Rectangle", "Variable_Circle", "Variable_RightFlag", "Variable_Oblong"})
        names.Append(name);
    for (int type : {52, 56, 54, 55}) {
        KyrUnicodeString name;
        data->GetFrameNameFromType(type, name);
        if (!name.IsEmpty()) names.Append(name);
    }
    return kListed;
}

HRESULT KyrDrwDimTextProperties::GetFrameType(int& type) {
    type = 0;
    // A dress-up without frame reads as no frame.
    auto read = [](KyrIDrwDimDressUp& d) {
        KyrIDrwDimFrame_var frame = d.GetFrame();
        return frame ? FrameTypeOfKind(frame->GetFrameDescription1()) : 0;
    };
    return ReadBoth(GetImpl(), type, read);
}

HRESULT KyrDrwDimTextProperties::SetFrameType(int type) {
    const int kind = FrameKindOfType(type);
    if (kind < 0) return E_FAIL;
    return WriteBoth(GetImpl(), [kind](KyrIDrwDimDressUp& d) {
        if (KyrIDrwDimFrame_var frame = d.GetFrame()) frame->SetFrameDescription1(kind);
    });
}

HRESULT KyrDrwDimTextProperties::GetFrameName(KyrUnicodeString& name) {
    KyrIDftAnnDataFromStd_var data = DrawingStandardData(GetImpl());
    if (!data) return E_UNEXPECTED;
    int type = 0;
    HRESULT hr = GetFrameType(type);
    if (hr == kMixed) return kMixed;
    return data->GetFrameNameFromType(type, name);
}

HRESULT KyrDrwDimTextProperties::SetFrameName(const KyrUnicodeString& name) {
    KyrIDftAnnDataFromStd_var data = DrawingStandardData(GetImpl());
    if (!data) return E_UNEXPECTED;
    int type = 255;
    data->GetFrameTypeFromName(name, type);
    if (FrameKindOfType(type) < 0) return E_INVALIDARG;
    return SetFrameType(type);
}

HRESULT KyrDrwDimTextProperties::GetSupportedSymbols(KyrListValKyrUnicodeString& symbols) {
    symbols.RemoveAll();
    KyrIDftElementWithStandard_var element(GetImpl());
    KyrIDftStandard* standard = nullptr;
    if (element) element->GetStandard(&standard);
    KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(standard));
    KyrIDftAnnDataFromStd_var data(held.get());
    if (data) data->GetSymbolNames(symbols);
    if (!KyrCheckBool(symbols.Size() > 0, "")) return E_UNEXPECTED;
    return kListed;
}

HRESULT KyrDrwDimTextProperties::GetSymbol(KyrUnicodeString& symbol) {
    KyrIDrwDimValue_var value = ValueOf(GetImpl());
    if (!value) return E_UNEXPECTED;
    KyrIDrwDimValueComponent_var main = value->GetMainComponent();
    KyrIDrwDimText_var texts = main ? main->GetText() : nullptr;
    if (!KyrCheckPointer(texts.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrUnicodeString text;
    HRESULT read = texts->GetPSText(text, 1);
    KyrListValKyrUnicodeString supported;
    if (SUCCEEDED(GetSupportedSymbols(supported)) && supported.Locate(text) != 0) {
        symbol = text;
        return read;
    }
    symbol = kNoSymbol;
    return read == kListed ? kListed : S_OK;
}

HRESULT KyrDrwDimTextProperties::SetSymbol(const KyrUnicodeString& symbol) {
    KyrIDrwDimValue_var value = ValueOf(GetImpl());
    if (!value) return E_UNEXPECTED;
    KyrIDrwDimValueComponent_var main = value->GetMainComponent();
    KyrIDrwDimText_var texts = main ? main->GetText() : nullptr;
    if (!KyrCheckPointer(texts.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const bool none = symbol == KyrUnicodeString(kNoSymbol);
    if (!none) {
        KyrListValKyrUnicodeString supported;
        GetSupportedSymbols(supported);
        if (supported.Locate(symbol) == 0) return E_FAIL;
        return texts->SetPSText(symbol, 1);
    }
    KyrUnicodeString current;
    GetSymbol(current);
    if (current == KyrUnicodeString(kNoSymbol)) return S_OK;
    return texts->SetPSText(KyrUnicodeString(), 1);
}

HRESULT KyrDrwDimTextProperties::GetFontRatio(double& ratio) {
    return ReadBoth(
        GetImpl(), ratio, [](KyrIDrwDimDressUp& d) { return RatioRead(d.GetRatio()); }, Apart);
}

HRESULT KyrDrwDimTextProperties::SetFontRatio(double ratio) {
    if (std::isnan(ratio) || std::isinf(ratio)) return E_INVALIDARG;
    const double stored = RatioRead(ratio);
    return WriteBoth(GetImpl(), [stored](KyrIDrwDimDressUp& d) { d.SetRatio(stored); });
}

HRESULT KyrDrwDimTextProperties::GetCharacterSpacing(double& spacing) {
    return ReadBoth(
        GetImpl(), spacing, [](KyrIDrwDimDressUp& d) { return SpacingRead(d.GetSpacing()); }, Apart);
}

HRESULT KyrDrwDimTextProperties::SetCharacterSpacing(double spacing) {
    if (!std::isfinite(spacing)) return E_INVALIDARG;
    const double stored = SpacingRead(spacing);
    return WriteBoth(GetImpl(), [stored](KyrIDrwDimDressUp& d) { d.SetSpacing(stored); });
}

HRESULT KyrDrwDimTextProperties::GetScaleMode(int& mode) {
    mode = 0;
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    KyrISpecAttrKey_var key = ScaleModeKey(*access);
    if (key && access->IsValuated(key.get())) mode = access->GetOctet(key.get());
    return S_OK;
}

HRESULT KyrDrwDimTextProperties::SetScaleMode(int mode) {
    KyrISpecObject_var feature(GetImpl());
    KyrISpecAttrAccess_var access(GetImpl());
    if (!feature || !access) return E_FAIL;
    KyrISpecAttrKey_var key = ScaleModeKey(*access);
    if (!key) {
        if (mode == 0) return S_OK;
        KyrISpecAttribute_var added = KyrAdopt(feature->AddAttribute("ScaleMode", KyrSpecKindOctet));
        if (!added) return E_FAIL;
        key = ScaleModeKey(*access);
        if (!key) return E_FAIL;
    }
    access->SetOctet(key.get(), mode & 0xFF);
    return S_OK;
}

HRESULT KyrDrwDimTextProperties::GetTextBoxDisplay(KyrDftTextBoxDisplay& display) {
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!component) return E_FAIL;
    return component->GetTextBoxDisplay(display);
}

HRESULT KyrDrwDimTextProperties::SetTextBoxDisplay(KyrDftTextBoxDisplay display) {
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!component) return E_FAIL;
    return component->SetTextBoxDisplay(display);
}

HRESULT KyrDrwDimTextProperties::GetBlankingMode(int& mode) {
    // The raw modes decide whether the values are mixed; the answer knows modes 1 and 2 only.
    HRESULT hr = ReadBoth(GetImpl(), mode, [](KyrIDrwDimDressUp& d) { return d.GetBlankingMode(); });
    if (SUCCEEDED(hr) && mode != 1 && mode != 2) mode = 0;
    return hr;
}

HRESULT KyrDrwDimTextProperties::SetBlankingMode(int mode) {
    const unsigned char stored = mode == 1 || mode == 2 ? static_cast<unsigned char>(mode) : 0;
    return WriteBoth(GetImpl(), [stored](KyrIDrwDimDressUp& d) { d.SetBlankingMode(stored); });
}

HRESULT KyrDrwDimTextProperties::Refresh(int context) {
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    if (!model) return S_OK;
    GkxTkCompatCtx guard;
    model->Build(context == 1 ? 22 : context == 2 ? 10 : 20);
    return S_OK;
}
