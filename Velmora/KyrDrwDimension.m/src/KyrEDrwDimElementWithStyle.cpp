/*
 * Links a drawing dimension to the style mechanism: it names the style family for the dimension's
 * type, writes style parameters into the dimension, and answers tests on type, gaps and
 * cumulation. ApplyValueStyle handles the settings common to dimensions but leaves a chamfer's
 * labels and factors to ApplyChamferStyle, which does nothing for other types. Parameters are read
 * one by one, and one that cannot be read leaves its setting as it is. Display factors pass
 * through GetDescriptionFactorCount and ConvertedFactor, because a style numbers them differently
 * from a format.
 */
#include "KyrEDrwDimElementWithStyle.h"

#include <cstdlib>
#include <string>

#include "KyrDibStandardToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwStdDescription.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDftDimCumulate.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEDrwDimElementWithStyle, DataExtension, KyrDftElementWithStyleForDimension, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimElementWithStyle");

constexpr int kChamfer = 14;

bool OneOf(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}

// A text parameter of the style; false (text untouched) when it cannot be read.
bool ReadText(KyrIDftStyle* style, const char* name, std::string& text) {
    // The text goes into a local first, so a failed read cannot disturb what the caller already
    // holds.
    KyrUnicodeString read;
    if (FAILED(style->GetStringParameter(name, 1, read))) return false;
    text = read.ConvertToChar();
    return true;
}

// The code a text stands for in a table of texts; the fallback for any other text.
int Decode(const std::string& text, std::initializer_list<std::pair<const char*, int>> table, int fallback) {
    // The comparison is exact and case-sensitive: with the table for Value.Position, "Inside"
    // gives 1 while "inside" gives the fallback 0.
    for (const auto& [name, code] : table)
        if (text == name) return code;
    return fallback;
}

// The chamfer representation type of the dimension (preset 3); false when it cannot be read.
bool ChamferRepresentation(KyrBaseUnknown* self, int& representation) {
    KyrIDftDimChamfer_var chamfer(self);
    // The preset is written even when the function then returns false, so callers have to test the
    // result before using the value.
    representation = 3;
    return chamfer && SUCCEEDED(chamfer->GetRepresentationType(&representation));
}

// S_FALSE when the dimension's extension line carries gaps, S_OK when not or without extension line.
HRESULT GapTest(const KyrIDrwDimDimension_var& dimension) {
    KyrIDrwDimExtensionLine_var line = dimension->GetExtensionLine();
    return line && line->HasGaps() ? S_FALSE : S_OK;
}

bool IsCumulated(KyrBaseUnknown* self) {
    KyrIDftDimCumulate_var cumulate(self);
    // The comparison with S_OK matters: S_FALSE is a success code too and would pass a SUCCEEDED
    // test.
    return cumulate && cumulate->IsCumulated() == S_OK;
}

// The types whose three tests answer for the base; the others are kinds it does not handle.
bool Handled(int type) {
    return OneOf(type, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 23, 26});
}
}  // namespace

// Maps the dimension type to the family name that GetStyleTypes hands out. Types not listed, for
// example 0, 1 or 26, fall to the distance and length family, so the result is never null.
const char* KyrEDrwDimElementWithStyle::StyleFamily(int type) {
    if (type == 4) return "AngleDimension";
    if (OneOf(type, {5, 6, 7, 8, 23})) return "RadiusDimension";
    if (OneOf(type, {9, 10, 11, 12})) return "DiameterDimension";
    if (type == kChamfer) return "ChamferDimension";
    return "DistanceLengthDimension";
}

// Turns a style's factor number n, counted from 1, into the format's display factor for a
// description with c factors. For two or three factors the order is reversed: with c = 3, n = 1,
// 2, 3 give 3, 2, 1, and with c = 2, n = 1 gives 2. For other counts n is returned unchanged. A
// result of 0 means out of range, and ApplyFactor then sets nothing.
int KyrEDrwDimElementWithStyle::ConvertedFactor(int n, int c) {
    if (n < 1 || n > c) return 0;
    if (c == 2) return 3 - n;
    if (c == 3) return 4 - n;
    return n;
}

HRESULT KyrEDrwDimElementWithStyle::GetStyleTypes(wchar_t*** names, int* count) {
    if (!names || !count) return E_INVALIDARG;
    KyrIDrwDimDimension_var dimension(this);
    if (!dimension) return E_FAIL;
    // The one-entry array comes from malloc and passes to the caller, who has to release it with
    // free rather than delete.
    auto** array = static_cast<wchar_t**>(std::malloc(sizeof(wchar_t*)));
    if (!array) return E_FAIL;
    array[0] = KyrDibStandardToolbox::AllocateWChar(KyrUnicodeString(StyleFamily(dimension->GetDimType())));
    *names = array;
    *count = 1;
    return S_OK;
}

// Looks up how many factors the numerical display description of that name has, going from the
// dimension to its view, the view's container and the annotation standard found there. When the
// standard has no such description, count keeps its value and the answer is still S_OK, so the
// caller has to preset it.
HRESULT KyrEDrwDimElementWithStyle::GetDescriptionFactorCount(const KyrUnicodeString& name, int& count) {
    KyrIDrwDimDimension_var dimension(this);
    if (!dimension) return E_FAIL;
    KyrISpecObject_var view(KyrDrwDimServices::GetView(dimension).get());
    KyrBaseUnknown_var container = view ? KyrAdopt(view->GetFeatContainer()) : nullptr;
    KyrIDrwAccessContainer_var access(container.get());
    if (!access) return E_FAIL;
    void* found = nullptr;
    // Success alone is not enough: the pointer is tested too, since the standard is used right
    // after.
    if (FAILED(access->GetLgcContainer(IID_KyrIAnnotationStandard, &found)) || !found) return E_FAIL;
    KyrIAnnotationStandard_var standard = KyrAdopt(static_cast<KyrIAnnotationStandard*>(found));
    if (KyrDrwStdDescription* description = standard->GetDescription("NUMERICAL_DISPLAY", name)) {
        count = description->IntegerOrZero("NDFact");
        // The description is held by a raw pointer, so its reference is given back by hand once
        // the count has been read.
        description->Release();
    }
    return S_OK;
}

namespace {
// Sets the format's display factor from a style's factor number, counted against the description the format's
// label names; nothing when the label or the count cannot be read or the number is out of range.
void ApplyFactor(KyrEDrwDimElementWithStyle* self, KyrIDrwDimFormat* format, int n) {
    KyrUnicodeString label;
    if (!format->GetLabel(label)) return;
    // Preset to 0 because the lookup can succeed without finding a description; ConvertedFactor(n,
    // 0) then gives 0 and the format keeps its factor.
    int c = 0;
    if (FAILED(self->GetDescriptionFactorCount(label, c))) return;
    if (int factor = KyrEDrwDimElementWithStyle::ConvertedFactor(n, c)) format->SetDisplayFactor(factor);
}

// The label and display factor of one format from the named parameters.
void ApplyLabelAndFactor(KyrEDrwDimElementWithStyle* self, KyrIDftStyle* style, KyrIDrwDimFormat* format,
                         const std::string& prefix) {
    std::string name;
    // The label has to be set before the factor: ApplyFactor reads it back from the format to find
    // the description that the factor number is counted against.
    if (ReadText(style, (prefix + "Name").c_str(), name)) format->SetLabel(KyrUnicodeString(name.c_str()));
    int n = -1;
    if (SUCCEEDED(style->GetIntegerParameter((prefix + "DisplayedFactorNumber").c_str(), 1, n)))
        ApplyFactor(self, format, n);
}
}  // namespace

// Writes the value-related parameters of the style into the dimension. With a non-zero flag,
// Value.Position and Value.OffsetX are skipped and the horizontal offset stays as it was, while
// Value.OffsetY is still applied. Setter results are not examined, so S_OK means that the
// dimension's parts were found, not that each parameter was present.
HRESULT KyrEDrwDimElementWithStyle::ApplyValueStyle(KyrIDftStyle* style, int flag) {
    if (!style) return E_INVALIDARG;
    KyrIDrwDimDimension_var dimension(this);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    const int type = dimension->GetDimType();
    KyrIDrwDimValueComponent_var main = value->GetMainComponent();
    KyrIDrwDimValueComponent_var dual = value->GetDualComponent();
    const bool cumulated = IsCumulated(dimension.get());

    std::string text;
    if (ReadText(style, "Value.OrientationReference", text))
        value->SetReference(Decode(text, {{"View", 1}, {"Dimension line", 2}}, 0));
    double real = 0.0;
    // A cumulated dimension keeps the angle it has.
    if (!cumulated && SUCCEEDED(style->GetRealParameter("Value.Angle", 1, real))) value->SetAngle(real);

    double offsetX = 0.0, offsetY = 0.0;
    // Both offsets are set together by SetDecVal, so the present ones are read first; an offset
    // the style does not give, or that the flag excludes, is written back unchanged.
    value->GetDecVal(offsetX, offsetY);
    if (flag == 0) {
        if (ReadText(style, "Value.Position", text))
            SetInOutValueMode(Decode(text, {{"Inside", 1}, {"Outside", 2}}, 0));
        if (SUCCEEDED(style->GetRealParameter("Value.OffsetX", 1, real))) offsetX = real;
    }
    if (SUCCEEDED(style->GetRealParameter("Value.OffsetY", 1, real))) offsetY = real;
    value->SetDecVal(offsetX, offsetY);

    if (ReadText(style, "Value.BrokenDistance", text)) {
        // A text other than these two leaves the break gap as it is, instead of falling back to a
        // default.
        if (text == "Yes") model->SetAddBreakGap(1);
        if (text == "No") model->SetAddBreakGap(0);
    }

    if (ReadText(style, "DualValueDisplay", text)) {
        // An unknown text decodes to 0, which does not create a dual value; one that already
        // exists is kept.
        const int mode = Decode(text, {{"Below", 1}, {"Fractional", 2}, {"Side-by-side", 3}}, 0);
        value->SetDualValueDisplay(mode);
        if (mode != 0 && !dual) {
            // The dual value is made from the main component and fetched again, so that the format
            // loop below covers it during the same call.
            value->CreateDualValue(main);
            dual = value->GetDualComponent();
        }
    }

    const KyrIDrwDimValueComponent_var components[2] = {main, dual};
    const char* const which[2] = {"MainValue.", "DualValue."};
    for (int k = 0; k < 2; ++k) {
        if (!components[k]) continue;
        KyrIDrwDimFormat_var format = components[k]->GetFormat(1);
        if (!format) continue;
        const std::string prefix = std::string("ValueDisplayFormat.") + which[k];
        // For a chamfer, ApplyChamferStyle sets label and factor on both formats of each
        // component; only precision mode and precision are written here.
        if (type != kChamfer) ApplyLabelAndFactor(this, style, format.get(), prefix);
        if (ReadText(style, (prefix + "PrecisionMode").c_str(), text))
            format->SetType(Decode(text, {{"Decimal", 1}, {"Fractional", 2}}, 0));
        double precision = 0.001;
        if (SUCCEEDED(style->GetRealParameter((prefix + "Precision").c_str(), 1, precision)))
            format->SetPrecision(precision);
    }

    // A chamfer is set to not driving even when the style says "Yes". For other types, a text
    // other than "Yes" switches driving off.
    if (ReadText(style, "Driving", text)) dimension->SetDriving(text == "Yes" && type != kChamfer ? 1 : 0);

    KyrIDrwDimFakeComponent_var fake = value->GetFakeComponent();
    if (fake && ReadText(style, "Fake.Mode", text)) {
        // The fallback -1 is no valid mode: an unknown text leaves the fake mode alone, but the
        // two fake values below are still read.
        const int mode = Decode(text, {{"None", 0}, {"Numerical", 1}, {"Alphanumerical", 2}}, -1);
        if (mode >= 0) fake->SetFakeMode(mode);
        // An empty text does not erase a fake value already there.
        if (ReadText(style, "Fake.MainValue", text) && !text.empty())
            fake->SetFakeMainValue(KyrUnicodeString(text.c_str()));
        if (ReadText(style, "Fake.DualValue", text) && !text.empty())
            fake->SetFakeDualValue(KyrUnicodeString(text.c_str()));
    }
    return S_OK;
}

// Applies the parameters that exist for chamfers alone, then the label and factor of the primary
// and secondary formats. Another dimension type is not an error: the method answers S_OK with
// nothing changed.
HRESULT KyrEDrwDimElementWithStyle::ApplyChamferStyle(KyrIDftStyle* style) {
    if (!style) return E_INVALIDARG;
    KyrIDrwDimDimension_var dimension(this);
    if (!dimension) return E_FAIL;
    if (dimension->GetDimType() != kChamfer) return S_OK;
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!value) return E_FAIL;

    if (KyrIDftDimChamfer_var chamfer{dimension.get()}) {
        std::string text;
        // A text outside the table is taken as "Length * Length", code 2.
        if (ReadText(style, "Chamfer.ValueFormat", text))
            chamfer->SetValueFormat(KyrDrwDimChfValFormat(Decode(
                text, {{"Length", 1}, {"Length * Length", 2}, {"Length * Angle", 3}, {"Angle * Length", 4}}, 2)));
        if (ReadText(style, "Chamfer.DisplayType", text))
            chamfer->SetRepresentationType(text == "1 extension line" ? 2 : 3);
    }

    const KyrIDrwDimValueComponent_var components[2] = {value->GetMainComponent(), value->GetDualComponent()};
    const char* const which[2] = {"MainValue.", "DualValue."};
    for (int k = 0; k < 2; ++k) {
        if (!components[k]) continue;
        // Each component can carry two formats: the first takes the general value display
        // parameters, the second the chamfer's secondary ones. A missing format is skipped.
        if (KyrIDrwDimFormat_var first = components[k]->GetFormat(1))
            ApplyLabelAndFactor(this, style, first.get(), std::string("ValueDisplayFormat.") + which[k]);
        if (KyrIDrwDimFormat_var second = components[k]->GetFormat(2))
            ApplyLabelAndFactor(this, style, second.get(),
                                std::string("Chamfer.SecondaryValueDisplayFormat.") + which[k]);
    }
    return S_OK;
}

// Answers S_OK when the type and the extension line pass, S_FALSE when they do not, and E_FAIL for
// types without an answer here. Both S_OK and S_FALSE satisfy SUCCEEDED, so callers have to
// compare with S_OK.
HRESULT KyrEDrwDimElementWithStyle::CheckTypeAndGaps() {
    KyrIDrwDimDimension_var dimension(this);
    if (!dimension) return E_FAIL;
    const int type = dimension->GetDimType();
    if (OneOf(type, {0, 2, 6, 7, 8, 10, 11, 12, 26})) return GapTest(dimension);
    // For these types the answer does not depend on the gaps, so the extension line is not
    // consulted.
    if (OneOf(type, {4, 5, 9, 23})) return S_FALSE;
    if (type == kChamfer) {
        int representation = 0;
        if (!ChamferRepresentation(dimension.get(), representation)) return E_FAIL;
        // A chamfer with representation 2 is refused outright, while representation 3 is judged by
        // its gaps like a linear dimension.
        if (representation == 2) return S_FALSE;
        if (representation == 3) return GapTest(dimension);
    }
    return E_FAIL;
}

HRESULT KyrEDrwDimElementWithStyle::CheckTypeAndCumulation() {
    KyrIDrwDimDimension_var dimension(this);
    if (!dimension) return E_FAIL;
    // Cumulation is tested before the type, so a cumulated dimension answers S_FALSE even for a
    // type that would otherwise give E_FAIL.
    if (IsCumulated(dimension.get())) return S_FALSE;
    const int type = dimension->GetDimType();
    if (type == kChamfer) {
        int representation = 0;
        if (!ChamferRepresentation(dimension.get(), representation)) return E_FAIL;
        // The answers run opposite to those of CheckTypeAndGaps: here representation 2 passes and
        // representation 3 gives S_FALSE.
        if (representation == 2) return S_OK;
        if (representation == 3) return S_FALSE;
        return E_FAIL;
    }
    return Handled(type) ? S_OK : E_FAIL;
}

HRESULT KyrEDrwDimElementWithStyle::CheckType() {
    KyrIDrwDimDimension_var dimension(this);
    if (!dimension) return E_FAIL;
    return Handled(dimension->GetDimType()) ? S_OK : E_FAIL;
}
