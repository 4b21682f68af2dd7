/*
 * Reads and writes the colour and line width of a drawing dimension as if it were one object,
 * although they are stored on separate parts: the value text, the dimension line, its two symbols
 * and the extension line. The two public accessors check the geometry type, call the base class,
 * then hand colour and width to the Read and Write helpers. Reading yields a value only when the
 * parts agree, and NoCommonValue otherwise; writing gives the parts the same value. Colours travel
 * as one packed word, while widths are indices that the standard of the dimension's father turns
 * into millimetres.
 */
#include "KyrDimExtIVisProperties.h"

#include "KyrExtensionClass.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwStandard.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementExtension(KyrDimExtIVisProperties, DataExtension, KyrExtIVisProperties, "DrwDimension");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDimExtIVisProperties");

constexpr KyrVisPropertyType kColor = 0;
constexpr KyrVisPropertyType kLineType = 3;
constexpr KyrVisPropertyType kWidth = 4;
// Counts as colour and as width in HasColor and HasWidth, so a single request of this type runs
// both branches of an accessor.
constexpr KyrVisPropertyType kColorAndWidth = 12;
// The thickness written when the standard gives none, in millimetres.
constexpr double kDefaultThickness = 0.13;

bool HasColor(KyrVisPropertyType type) {
    return type == kColor || type == kColorAndWidth;
}
bool HasWidth(KyrVisPropertyType type) {
    return type == kWidth || type == kColorAndWidth;
}
// Two colour words agree when red, green and blue do; the alpha byte is left out.
bool SameColor(int first, int second) {
    // For example, 0xFF8000FF and 0xFF800000 both mask to 0xFF800000 and so agree.
    return (static_cast<unsigned>(first) & 0xFFFFFF00u) == (static_cast<unsigned>(second) & 0xFFFFFF00u);
}

// The dress-up of the dimension's main value text; null when the chain from the value breaks.
KyrIDrwDimDressUp_var ValueDressUp(KyrIDrwDimDimension* dimension) {
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!value) return nullptr;
    KyrIDrwDimValueComponent_var main = value->GetMainComponent();
    if (!main) return nullptr;
    KyrIDrwDimText_var text = main->GetText();
    if (!text) return nullptr;
    return text->GetDressUp();
}

// The standard object of the dimension's father; null when any step is missing.
KyrIDftStandard_var FatherStandard(KyrISpecObject* feature) {
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    KyrIDftElementWithStandard_var withStandard(father.get());
    if (!withStandard) return nullptr;
    KyrIDftStandard* standard = nullptr;
    if (FAILED(withStandard->GetStandard(&standard))) return nullptr;
    return KyrAdopt(standard);
}
// Gives the dimension line, its two symbols and the extension line the colour, the thickness or both (null
// keeps each part's own); E_FAIL when the dimension line or the extension line is missing, the other still set.
HRESULT SetLines(KyrIDrwDimDimension* dimension, const int* color, const double* thickness) {
    HRESULT answer = S_OK;
    if (KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine()) {
        int own = 0, first = 0, second = 0;
        double ownThickness = 0.0, firstThickness = 0.0, secondThickness = 0.0;
        // The setter takes colour and thickness together, so the current pair is read first and
        // the half that is not being changed is written back as it was.
        line->GetGraphicParameters(own, ownThickness);
        line->SetGraphicParameters(color ? *color : own, thickness ? *thickness : ownThickness);
        // The symbols are read separately because each may have its own values: with a null colour
        // and a thickness of 0.25, both become 0.25 thick but keep their two colours.
        line->GetSymbolsGraphicParameters(first, firstThickness, second, secondThickness);
        line->SetSymbolsGraphicParameters(color ? *color : first, thickness ? *thickness : firstThickness,
                                          color ? *color : second, thickness ? *thickness : secondThickness);
    } else {
        answer = E_FAIL;
    }
    if (KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine()) {
        int own = 0;
        double ownThickness = 0.0;
        extension->GetGraphicParameters(own, ownThickness);
        extension->SetGraphicParameters(color ? *color : own, thickness ? *thickness : ownThickness);
    } else {
        answer = E_FAIL;
    }
    return answer;
}
}  // namespace

HRESULT KyrDimExtIVisProperties::CheckGeomType(int& geomType) {
    // Only 0 and 3 pass; the argument is a reference but is left unchanged.
    return geomType == 0 || geomType == 3 ? S_OK : E_FAIL;
}

HRESULT KyrDimExtIVisProperties::IsPropertyDefined(int geomType, KyrVisPropertyType type) {
    // Line type is refused before the base class is asked; other types get the base class's
    // answer.
    if (type == kLineType) return E_FAIL;
    return KyrExtIVisProperties::IsPropertyDefined(geomType, type);
}

HRESULT KyrDimExtIVisProperties::GetSubTypeFromPath(KyrPathElement&, KyrVisPropertyType type, int& subType,
                                                    unsigned int& number) {
    // The combined type 12 matches neither branch and ends in E_FAIL, with subType and number left
    // untouched.
    if (type == kColor || type == kWidth) {
        subType = 3;
    } else if (type == 6 || type == 7 || type == 8) {
        subType = 0;
    } else {
        return E_FAIL;
    }
    number = 0;
    return S_OK;
}

HRESULT KyrDimExtIVisProperties::GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int geomType,
                                                  unsigned int number, int last) {
    KyrIDrwDimDimension_var dimension(this);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (FAILED(CheckGeomType(geomType))) return E_FAIL;
    // The base class's answer stands for geometry type 0, and for type 3 when the property is
    // neither colour nor width. Otherwise the reader's result replaces it.
    HRESULT answer = KyrExtIVisProperties::GetPropertiesAtt(values, type, geomType, number, last);
    if (geomType != 3) return answer;
    if (HasColor(type)) answer = ReadColor(dimension.get(), values);
    if (HasWidth(type)) answer = ReadWidth(dimension.get(), values);
    return answer;
}

HRESULT KyrDimExtIVisProperties::SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int geomType,
                                                  unsigned int number, int last) {
    KyrIDrwDimDimension_var dimension(this);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Checked ahead of the base class call, so a refused geometry type changes nothing.
    if (FAILED(CheckGeomType(geomType))) return E_FAIL;
    const HRESULT answer = KyrExtIVisProperties::SetPropertiesAtt(values, type, geomType, number, last);
    unsigned red = 0, green = 0, blue = 0, alpha = 0;
    if (HasColor(type) && values.GetColor(red, green, blue, alpha)) {
        // Red takes the top byte, then green, blue and a full alpha: 255, 128, 0 gives 0xFF8000FF.
        // ReadColor unpacks the same layout, so the two must change together. The masks stop a
        // channel above 255 from spilling into its neighbour.
        const unsigned word = (red & 0xFFu) << 24 | (green & 0xFFu) << 16 | (blue & 0xFFu) << 8 | 0xFFu;
        WriteColor(dimension.get(), static_cast<int>(word));
    }
    int width = 0;
    if (HasWidth(type) && values.GetWidth(width)) WriteWidth(dimension.get(), width);
    return answer;
}

HRESULT KyrDimExtIVisProperties::ReadColor(KyrIDrwDimDimension* dimension, KyrVisPropertiesValues& values) {
    if (!KyrCheckPointer(dimension, KYR_CHECK_ON_POINTER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    KyrIDrwDimDressUp_var dressUp = ValueDressUp(dimension);
    // All the parts must exist, since a common colour cannot be established from some of them.
    if (!line || !extension || !dressUp) return E_FAIL;
    int colors[5] = {0, 0, 0, 0, 0};
    double thickness = 0.0, first = 0.0, second = 0.0;
    dressUp->GetTextColor(colors[0]);
    line->GetGraphicParameters(colors[1], thickness);
    line->GetSymbolsGraphicParameters(colors[2], first, colors[3], second);
    extension->GetGraphicParameters(colors[4], thickness);
    // The text colour is the reference; one differing part is enough to answer NoCommonValue, and
    // values is then not filled in here.
    for (int color : colors)
        if (!SameColor(color, colors[0])) return NoCommonValue;
    const unsigned word = static_cast<unsigned>(colors[0]);
    values.SetColor(word >> 24 & 0xFFu, word >> 16 & 0xFFu, word >> 8 & 0xFFu, 0);
    return S_OK;
}

HRESULT KyrDimExtIVisProperties::ReadWidth(KyrIDrwDimDimension* dimension, KyrVisPropertiesValues& values) {
    if (!KyrCheckPointer(dimension, KYR_CHECK_ON_POINTER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    if (!line || !extension) return E_FAIL;
    // Receives the colours the getters also return; only the thicknesses matter here.
    int color = 0;
    double thicknesses[4] = {0.0, 0.0, 0.0, 0.0};
    line->GetGraphicParameters(color, thicknesses[0]);
    line->GetSymbolsGraphicParameters(color, thicknesses[1], color, thicknesses[2]);
    extension->GetGraphicParameters(color, thicknesses[3]);
    // The comparison is exact, so 0.13 and 0.1301 already count as different.
    for (double thickness : thicknesses)
        if (thickness != thicknesses[0]) return NoCommonValue;
    KyrISpecObject_var feature(dimension);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwStandard_var standard(FatherStandard(feature.get()).get());
    if (!standard) return E_FAIL;
    // Passed on as the width if the call below leaves it unset.
    int index = 1;
    standard->NearestThicknessIndex(thicknesses[0], index);
    values.SetWidth(index, 0);
    return S_OK;
}

HRESULT KyrDimExtIVisProperties::WriteColor(KyrIDrwDimDimension* dimension, int color) {
    if (!KyrCheckPointer(dimension, KYR_CHECK_ON_POINTER)) return E_UNEXPECTED;
    HRESULT answer = S_OK;
    if (KyrIDrwDimDressUp_var dressUp = ValueDressUp(dimension)) {
        dressUp->SetTextColor(color);
    } else {
        answer = E_FAIL;
    }
    // Runs even when the text has no dress-up, so the lines still get the colour; the null
    // thickness keeps theirs.
    const HRESULT lines = SetLines(dimension, &color, nullptr);
    return FAILED(lines) ? lines : answer;
}

HRESULT KyrDimExtIVisProperties::WriteWidth(KyrIDrwDimDimension* dimension, int width) {
    if (!KyrCheckPointer(dimension, KYR_CHECK_ON_POINTER)) return E_UNEXPECTED;
    // Stays in force when there is no standard or it has no thickness for this index. Unlike
    // ReadWidth, which fails without a standard, writing then goes on with 0.13.
    double thickness = kDefaultThickness;
    KyrISpecObject_var feature(dimension);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (KyrIDftStandard_var standard = FatherStandard(feature.get())) {
        // A separate variable, so a failed lookup cannot disturb the default.
        double read = 0.0;
        if (SUCCEEDED(standard->GetRealParameter("LineThickness.mm", width, read))) thickness = read;
    }
    return SetLines(dimension, nullptr, &thickness);
}
