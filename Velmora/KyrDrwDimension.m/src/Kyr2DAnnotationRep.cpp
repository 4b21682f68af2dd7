/*
 * Stores an annotation's primitives, works out their colour, thickness and line type, and draws or
 * filters them. The base class holds the primitives while the identifiers sit in a second list at
 * the same position, counted from 1; adding and removing must change both. FilterDisplay,
 * SetGlobalColor and PrivateDraw first check that the two lists agree in length.
 * GetGraphicAttributes starts from the legacy attributes and lets ApplyZeoInfos override them
 * according to context and annotation type.
 */
#include "Kyr2DAnnotationRep.h"

#include <cmath>

#include "KyrDibVisuToolbox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwLineThicknessTable.h"
#include "KyrIAnnStatusProperties.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwColorTable.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwTextProperties.h"
#include "KyrIVisProperties.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcRoutines.h"
#include "KyrMathConstants.h"
#include "KyrRender.h"
#include "Kyr_AnnotA2XMigration.h"
#include "KyrvaModel.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationRep");

constexpr unsigned kExplicitColorMode = 0xFF;
constexpr unsigned kFeatureLessColorMode = 0xF5;
constexpr int kStatusInheritance = 0x1004;
constexpr int kLargestThickness = 55;
constexpr int kLargestLineType = 63;
// The graphic properties an annotation component gives: line type and width of geometry type 3.
constexpr int kVisGeometryType = 3;
constexpr int kVisColor = 0;
constexpr int kVisLineType = 3;
constexpr int kVisWidth = 4;
}  // namespace

KyrImplementClass(Kyr2DAnnotationRep, Implementation, Kyr2DCustomRep, KyrNull);

Kyr2DAnnotationRep::Kyr2DAnnotationRep() = default;

Kyr2DAnnotationRep::Kyr2DAnnotationRep(const KyrModelIdentificator& identificator, int element,
                                       VisuContext context)
    : _context(context), _element(element), _identificator(std::make_unique<KyrModelIdentificator>(identificator)) {
    // An object that is not a feature leaves the flag unset, and outside the legacy-element
    // context ApplyZeoInfos then sets no more than a colour mode.
    if (KyrISpecObject_var feature{identificator.GetObject()}) _feature = 1;
}

Kyr2DAnnotationRep::~Kyr2DAnnotationRep() {
    _colorTable = nullptr;
    _identificator.reset();
    _codeVisu.reset();
    _identifiers.RemoveAll();
}

const char* Kyr2DAnnotationRep::IsA() const {
    return "Kyr2DAnnotationRep";
}

int Kyr2DAnnotationRep::IsAKindOf(const char* className) const {
    return Kyr2DCustomRep::IsAKindOf(className);
}

// A null primitive is refused before its identifier is stored; otherwise the two lists would drift
// apart by one. The first argument is not used.
void Kyr2DAnnotationRep::AddGP(int, KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set,
                               int identifier) {
    if (!primitive) return;
    _identifiers.Append(identifier);
    Kyr2DCustomRep::AddGP(primitive, set);
}

// Keeps the lists in step for callers that have no identifier, by storing 0.
void Kyr2DAnnotationRep::AddGP(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set) {
    AddGP(0, primitive, set, 0);
}

void Kyr2DAnnotationRep::RemoveGP(KyrGraphicPrimitive* primitive) {
    // The position has to be found before the base class removes the primitive, since it is needed
    // for the identifier afterwards.
    int position = LocateGP(primitive);
    if (!position) return;
    Kyr2DCustomRep::RemoveGP(primitive);
    if (position <= _identifiers.Size()) _identifiers.RemovePosition(position);
}

// With unequal counts a position would pair a primitive with another one's identifier, so the
// callers stop instead.
bool Kyr2DAnnotationRep::CountsAgree() const {
    return KyrCheckBool(GetGPCount() == _identifiers.Size(), "primitives and identifiers");
}

// Gives the representation the colour of the annotation's status. Without a status, or when it
// gives no colour, the inheritance mode goes back to 0 and the attribute set is left alone.
void Kyr2DAnnotationRep::ApplyColorStatus() {
    KyrBaseUnknown* annotation = _identificator ? _identificator->GetObject() : nullptr;
    int red = 0, green = 0, blue = 0;
    KyrIAnnStatusProperties_var status{annotation};
    if (!status || status->GetStatusColor(red, green, blue) != S_OK) {
        SetInheritanceMode(0);
        return;
    }
    uint32_t color = 0x000000FFu;
    // If the encoding fails, the colour is opaque black. The lowest byte is the opacity, as in
    // PackRGB.
    if (!EncodeRGB(red, green, blue, color)) color = 0x000000FFu;
    SetInheritanceMode(kStatusInheritance);
    KyrGraphicAttributeSet own = GetAttributeSet();
    own.SetColor(color | 0xFFu);
    own.SetColorMode(kExplicitColorMode);
    SetAttributeSet(own);
}

// Removes and destroys the primitives that the mode does not keep. Mode 100 keeps all of them;
// 200, 300 and 400 decide by the two numbers decoded from the identifier, and another mode keeps
// none. With main = 1 and sub = 25, a primitive stays in mode 300 but goes in 200 and 400.
void Kyr2DAnnotationRep::FilterDisplay(int mode) {
    if (!CountsAgree()) return;
    // Runs from the end, because a removal moves the later entries down and an upward loop would
    // skip one.
    for (int position = GetGPCount(); position >= 1; --position) {
        KyrGraphicPrimitive* primitive = GetGP(position);
        if (!KyrCheckPointer(primitive, "primitive")) continue;
        bool keep = mode == 100;
        if (!keep) {
            int one = 1, identifier = _identifiers[position], main = 0, sub = 0, nucot = 0, numer = 0, error = 0;
            tcvakg(&one, &one, &identifier, &main, &sub, &nucot, &numer, &error);
            switch (mode) {
                case 200: keep = main == 1 && sub <= 20; break;
                case 300: keep = main == 1; break;
                case 400: keep = main != 1; break;
                default: keep = false; break;
            }
        }
        if (keep) continue;
        // Calls the base method on purpose: this class's own RemoveGP would also drop the
        // identifier, and the next line would then drop a second one.
        Kyr2DCustomRep::RemoveGP(primitive);
        _identifiers.RemovePosition(position);
        primitive->Destroy();
    }
}

// Combines the attributes read from the legacy element with those of the annotation. ApplyZeoInfos
// may change line type, thickness and width, so the set is filled after it.
KyrGraphicAttributeSet Kyr2DAnnotationRep::GetGraphicAttributes(int elementType, int elementIndex, int kind) {
    KyrGraphicAttributeSet set;
    float width = 0.0f;
    int lineType = 0, word = 0, flag1 = 0, flag2 = 0, color = 0;
    tcvcob(&elementType, &elementIndex, &width, &lineType, &word, &flag1, &flag2, &color);
    int thickness = 0, visualType = 0;
    ApplyZeoInfos(set, elementType, kind, lineType, color, thickness, width, visualType);
    // A thickness of 0 means that none was chosen, and the table then gives the index nearest to
    // the width. A chosen thickness makes the width irrelevant.
    if (thickness == 0) thickness = KyrDrwGetLineThicknessTable().GetNearestIndex(width);
    // An index above the limit falls back to 1: 55 is kept and 56 becomes 1.
    set.SetThickness(static_cast<unsigned>(thickness <= kLargestThickness ? thickness : 1));
    set.SetLineType(static_cast<unsigned>(lineType <= kLargestLineType ? lineType : 1));
    set.SetFirstMark(flag1 != 0);
    set.SetDoNotDraw(flag2 != 0);
    set.SetFlags(set.GetFlags() & ~1u);
    KyrDibVisuToolbox::SetVisualPriority(visualType, set);
    return set;
}

namespace {
// The thin-line threshold of the legacy-element context: computed once per process while a legacy model is
// current, negative while unset.
float gThinThreshold = -1.0f;

// Without a current model this returns -1 and stores nothing, so no line counts as thin yet and a
// later call tries again.
float ThinThreshold() {
    if (gThinThreshold >= 0.0f) return gThinThreshold;
    if (!KyrCheckPointer(KyrvaModel::GetCurrent(), "current legacy model")) return gThinThreshold;
    // Default widths, replaced one by one where the model supplies its own; entry 0 stays 0.
    double widths[7] = {0.0, 0.1, 0.2, 0.4, 0.6, 0.8, 1.0};
    for (int index = 1; index <= 6; ++index) {
        double width = 0.0;
        if (GetThickness(&index, &width) == 0) widths[index] = width;
    }
    int first = 2;
    if (GetFirstVisibleThickness(&first) != 0 || first < 0 || first > 6) first = 2;
    // The small subtraction keeps a line of exactly the first visible width from counting as thin.
    // With the default index 2 and a width of 0.2 the threshold is 0.19999, so 0.2 is not below it
    // but 0.1 is.
    gThinThreshold = static_cast<float>(widths[first] - 0.00001);
    return gThinThreshold;
}

// Red is in the highest byte and full opacity in the lowest: (255, 0, 0) gives 0xFF0000FF. Only
// the low eight bits of a component count, so 256 becomes 0.
uint32_t PackRGB(int red, int green, int blue) {
    return (static_cast<uint32_t>(red & 0xFF) << 24) | (static_cast<uint32_t>(green & 0xFF) << 16) |
           (static_cast<uint32_t>(blue & 0xFF) << 8) | 0xFFu;
}

// The colour of a dimension's value text: its value, the value's main part, that part's text and the text's
// colour; 255 (opaque black) when one of them is missing.
int ValueTextColor(const KyrIDrwDimDimension_var& dimension) {
    int color = 255;
    KyrIDrwDimValue_var value = dimension->GetValue();
    KyrIDrwDimValueComponent_var part = value ? value->GetMainComponent() : nullptr;
    KyrIDrwDimText_var text = part ? part->GetText() : nullptr;
    KyrIDrwDimDressUp_var dressUp = text ? text->GetDressUp() : nullptr;
    if (dressUp) dressUp->GetTextColor(color);
    return color;
}

bool IsBold(KyrBaseUnknown* annotation) {
    KyrIDrwTextProperties_var properties{annotation};
    KyrBoolean bold = FALSE;
    if (properties) properties->GetBold(bold);
    return bold != FALSE;
}
}  // namespace

// Chooses among four cases: the legacy-element context, an object that is no feature, a dimension,
// and another annotation component. The reference parameters come in with the legacy values, and
// what a case does not touch stays as read.
void Kyr2DAnnotationRep::ApplyZeoInfos(KyrGraphicAttributeSet& set, int elementType, int kind, int& lineType,
                                       int& color,
                                       int& thickness, float& width, int& visualType) {
    if (_context == LegacyElement) {
        if (width < ThinThreshold() && elementType != 1) {
            // A display code set on this representation takes precedence over the one read from
            // the element.
            int code = _codeVisu ? *_codeVisu : lecivi(&_element);
            set.SetThin(velcli(&code) == 0);
        }
        uint32_t packed = PackRGB(0, 0, 0);
        if (_colorTable) {
            // Numbers 2 to 127 are the table's; 1, any other number and one the table refuses are black.
            KyrIDrwColorTable_var table{_colorTable.get()};
            int red = 0, green = 0, blue = 0;
            if (color >= 2 && color <= 127 && table && SUCCEEDED(table->GetColor(color, red, green, blue)))
                packed = PackRGB(red, green, blue);
        } else {
            // Without a colour table, -1 is white, 0 stays black, and 1 is looked up as number
            // 256; other numbers are looked up as they are.
            if (color == -1) {
                packed = PackRGB(255, 255, 255);
            } else if (color != 0) {
                int number = color == 1 ? 256 : color;
                int red = 255, green = 250, blue = 255;
                ColorLgcToRGB(&number, &red, &green, &blue);
                packed = PackRGB(red, green, blue);
            }
        }
        color = 255;
        set.SetColorMode(kExplicitColorMode);
        set.SetColor(packed);
        return;
    }
    if (!_feature) {
        set.SetColorMode(kFeatureLessColorMode);
        return;
    }
    KyrBaseUnknown* annotation = _identificator ? _identificator->GetObject() : nullptr;
    KyrIDrwDimDimension_var dimension{annotation};
    // The dimension test comes first, so a component that is also a dimension is handled by the
    // kinds below.
    if (!dimension) {
        if (KyrIDrwAnnotationComponent_var component{annotation})
            ApplyComponentInfos(set, annotation, elementType, kind, lineType, thickness, width, visualType);
        return;
    }

    KyrIDrwDimDimensionMdl_var model{annotation};
    const int style = model ? model->GetDimStyleVersion() : 0;
    int word = 255;
    // Starts from the legacy width, so a kind that supplies none keeps it.
    double millimetres = width;
    // Bold is shown as a width in older styles and as a thickness index in newer ones. Style 51300
    // in bold gives 0.7 and leaves the thickness to the table; style 51400 gives index 3. Text
    // that is not bold gets index 1 in both.
    auto valueText = [&] {
        word = ValueTextColor(dimension);
        const bool bold = IsBold(annotation);
        if (bold && (!model || style < 51400))
            millimetres = 0.7;
        else
            thickness = bold ? 3 : 1;
    };
    switch (kind) {
        case 1:
            visualType = 8;
            valueText();
            break;
        case 2: case 200: case 201: case 202:
            visualType = 9;
            if (KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine()) line->GetGraphicParameters(word, millimetres);
            break;
        case 3: case 31: case 32:
            visualType = 7;
            if (KyrIDrwDimExtensionLine_var lines = dimension->GetExtensionLine()) lines->GetGraphicParameters(word, millimetres);
            break;
        case 4: case 41: case 42: case 43: {
            visualType = 9;
            int first = 255, second = 255;
            double firstWidth = 0.0, secondWidth = 0.0;
            if (KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine())
                line->GetSymbolsGraphicParameters(first, firstWidth, second, secondWidth);
            // Both symbols are read in one call; kind 41 takes the first one's values and 4, 42
            // and 43 take the second's.
            word = kind == 41 ? first : second;
            millimetres = kind == 41 ? firstWidth : secondWidth;
            break;
        }
        default:
            // Below style 51800 other kinds keep the opaque black set at the start; from 51800 on
            // they follow the value text.
            if (style >= 51800) {
                visualType = 8;
                word = ValueTextColor(dimension);
            }
            break;
    }
    width = static_cast<float>(millimetres);
    if (word == 0) word = 255;
    set.SetColorMode(kExplicitColorMode);
    // Forces full opacity: 0x12345600 becomes 0x123456FF.
    set.SetColor(static_cast<uint32_t>(word) | 0xFFu);
}

// Sets colour, thickness and line type for a component that is not a dimension. The colour is
// independent of the version, while bold and the remaining properties depend on it.
void Kyr2DAnnotationRep::ApplyComponentInfos(KyrGraphicAttributeSet& set, KyrBaseUnknown* annotation, int elementType,
                                             int kind, int& lineType, int& thickness, float& width, int& visualType) {
    KyrIVisProperties_var properties{annotation};
    // The colour word of the component's graphic properties, of the geometry type the thickness is read for when
    // the component defines it, else of geometry type 0. Without properties, or when they refuse, the set keeps
    // its colour.
    int geometry = kVisGeometryType;
    const bool defined = properties && properties->IsGeomTypeDefined(geometry) == S_OK;
    KyrVisPropertiesValues colorValues;
    unsigned red = 0, green = 0, blue = 0, alpha = 0;
    if (properties &&
        SUCCEEDED(properties->GetPropertiesAtt(colorValues, kVisColor, defined ? kVisGeometryType : 0, 0, 0)) &&
        colorValues.GetColor(red, green, blue, alpha)) {
        set.SetColorMode(kExplicitColorMode);
        set.SetColor(red & 0xFFu, green & 0xFFu, blue & 0xFFu, 255);
    }

    int version = 0;
    KyrDrwAnnComponentServices::GetVersionNumber(annotation, version);
    if (kind == 1 && elementType == 1) {
        const bool bold = IsBold(annotation);
        // Before version 51304 bold only changes the width, which still leaves the thickness open
        // for the properties below. At 51302 in bold, a non-zero thickness from the properties
        // therefore wins over the 0.7.
        if (version < 51304) {
            if (bold) width = 0.7f;
        } else {
            thickness = bold ? 3 : 1;
        }
    }
    if (kind == 3 || kind == 31 || kind == 32) visualType = 7;
    // A thickness already set for text ends the method here, so its line type stays the legacy
    // one. The pointer needs no further test below, because defined is true only when the
    // properties exist.
    if (thickness != 0 || version < 51300 || !defined) return;
    KyrVisPropertiesValues widthValues, typeValues;
    if (SUCCEEDED(properties->GetPropertiesAtt(widthValues, kVisWidth))) thickness = widthValues.GetWidth();
    if (SUCCEEDED(properties->GetPropertiesAtt(typeValues, kVisLineType))) lineType = typeValues.GetLineType();
}

void Kyr2DAnnotationRep::SetGlobalColor(int red, int green, int blue) {
    if (!CountsAgree()) return;
    // Values from 256 up become 0 instead of being wrapped: 300 gives 0, where the mask alone
    // would give 44.
    auto component = [](int value) { return value >= 256 ? 0u : static_cast<unsigned>(value) & 0xFFu; };
    for (int position = 1; position <= GetGPCount(); ++position) {
        KyrGraphicAttributeSet set;
        // The existing set is read first so that thickness, line type and the other attributes
        // survive the colour change.
        GetAttribut(position, set);
        set.SetColorMode(kExplicitColorMode);
        set.SetColor(component(red), component(green), component(blue), 255);
        SetAttribut(position, set);
    }
}

// Draws the text frame as four lines in a new bag that the caller receives, or returns null if no
// bag could be made.
Kyr2DBagRep* Kyr2DAnnotationRep::TextBlocRep() const {
    Kyr2DBagRep* bag = Kyr2DBagRep::CreateRep();
    if (!KyrCheckPointer(bag, "bag")) return nullptr;
    for (int corner = 0; corner < 4; ++corner) {
        // The modulo closes the frame: corner 3 is joined to corner 0.
        auto* line = new Kyr2DLineRep(_frame[corner], _frame[(corner + 1) % 4]);
        bag->AddChild(line);
        // Gives up the reference from creation, as the line now belongs to the bag.
        line->Release();
    }
    return bag;
}

void Kyr2DAnnotationRep::UpdateBound(const Kyr2DBoundingBox& box) {
    // The first box replaces the bounding element instead of being united with it, so whatever was
    // there before does not enlarge the result. Later boxes only widen it.
    if (!_bound) {
        SetBoundingElement(box);
        _bound = 1;
        return;
    }
    Kyr2DBoundingBox widened = GetBoundingElement();
    widened += box;
    SetBoundingElement(widened);
}

void Kyr2DAnnotationRep::DrawShading(KyrRender& render, int mode) {
    // Once the migration is defined the base class draws, and the identifiers play no part;
    // otherwise they are passed to the renderer.
    if (Kyr_AnnotA2XMigration::IsDefined()) {
        Kyr2DCustomRep::DrawShading(render, mode);
        return;
    }
    PrivateDraw(render);
}

void Kyr2DAnnotationRep::PrivateDraw(KyrRender& render) {
    if (!OkToDraw(render) || !CountsAgree()) return;
    for (int position = 1; position <= GetGPCount(); ++position) {
        KyrGraphicAttributeSet set;
        GetAttribut(position, set);
        const int identifier = _identifiers[position];
        // The renderer is asked first, so it also sees primitives that are marked as not to be
        // drawn.
        if (render.AcceptPrimitive(set, identifier) && !set.IsDoNotDraw())
            render.DrawPrimitive(GetGP(position), set, identifier);
    }
}

// Boxes the two end points and then adds the points furthest right, left, up and down that lie on
// the arc. Angles are in radians and end has to be greater than start. The caller owns the box.
Kyr2DBoundingBox* ComputeArcBoundingBox(float centerX, float centerY, float radius, float start, float end) {
    auto at = [&](double angle, float& x, float& y) {
        x = centerX + radius * static_cast<float>(std::cos(angle));
        y = centerY + radius * static_cast<float>(std::sin(angle));
    };
    float x1, y1, x2, y2;
    at(start, x1, y1);
    at(end, x2, y2);
    auto* box = new Kyr2DBoundingBox(x1, x2, y1, y2);
    for (double angle : {0.0, KyrPI, KyrPIBY2, 3.0 * KyrPIBY2}) {
        // The second test finds directions one turn further on, for an arc that passes through 0.
        // From 5.5 to 7.0, direction 0 counts as 6.28 and is added, while a quarter turn counts as
        // 7.85 and is not. Strict comparisons suffice because the ends are already in the box.
        const bool within = (angle > start && angle < end) || (angle + Kyr2PI > start && angle + Kyr2PI < end);
        if (!within) continue;
        float x, y;
        at(angle, x, y);
        box->Add(x, y);
    }
    return box;
}

// The points are x, y pairs, so a count of 3 reads six floats. With null points or a count of 0
// the caller still gets a box to own, with nothing added to it.
Kyr2DBoundingBox* ComputePolylineBoundingBox(const float* points, int count) {
    auto* box = new Kyr2DBoundingBox();
    for (int i = 0; points && i < count; ++i) box->Add(points[2 * i], points[2 * i + 1]);
    return box;
}
