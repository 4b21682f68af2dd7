/*
 * Reads the legacy texts of an annotation and turns them into text primitives, with the corners of
 * the area that each one covers. Records, primitives and boxes are parallel arrays over one count,
 * and a null primitive or box marks a text that could not be made. CreateGPs hands the primitives
 * to the caller, and GetBlankingPolygons derives one rectangle from the boxes and the extra
 * polygons. Changes to the texts belong before CreateGPs, because Remake releases the primitive it
 * replaces. Extra polygons have to be added before the rectangle is asked for.
 */
#include "Kyr2DAnnotationGPBuilderElemText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepPolyline.h"
#include "KyrDrwDimDisplayTraces.h"
#include "KyrError.h"
#include "KyrFont.h"
#include "KyrGraphicPrimitive.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcViewAxisTransform.h"
#include "KyrMathConstants.h"
#include "KyrMathPoint2Df.h"
#include "KyrTrace.h"
#include "LgcTextGpVersionner.h"
#include "QMZSysUCAlgorithm.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilderElemText");

namespace {
// The field the legacy bytes are read into, and the longest text it holds with its terminator.
constexpr int BytesField = 256;
constexpr int LongestText = BytesField - 1;

// Padded with blanks to eight characters. The strcmp tests compare the padding too, so a shortened
// name would not match.
const char* const SymbolFont = "QMFT    ";
const char* const OtherSymbolFont = "QMIS    ";
}  // namespace

// ---- one legacy text ----------------------------------------------------------------------------------------

Kyr2DRepText::Kyr2DRepText() = default;

// Reads text number k, counted from 1, and leaves a record that CreateGP can use directly: decoded
// text, view-axis coordinates and the position at the lower left corner.
Kyr2DRepText::Kyr2DRepText(int k, bool legacyContext, bool annotation, unsigned char mirrored) {
    char fontName[9] = {};
    int n = 0;
    tcvcof(&k, fontName, &n, reinterpret_cast<char*>(bytes), 9, BytesField);
    // The length comes from legacy data: at most what the field holds with its terminator, and no more than
    // was written into the cleared field.
    const int written = static_cast<int>(strnlen(reinterpret_cast<const char*>(bytes), BytesField));
    // A stated length of 300 in a full field becomes 255, a length of 10 with 4 bytes written
    // becomes 4, and a negative one becomes 0. Both bounds are at least 0, as std::clamp requires.
    n = std::clamp(n, 0, std::min(LongestText, written));
    bytes[n] = 0;
    tcvcoz(&k, position, &height, &attributes[0], &attributes[1], &attributes[2], &attribute4, &angle, &reals[0],
           &reals[1], &characterAngle);

    KyrUnicodeString current;
    FindPolice(fontName, &current, 8);
    font = KyrFont::sGetFont(current, 0xFFFFFFFF, true);

    // In the legacy-element context a lone 0xEF is the symbol font's sign; the font found stays.
    if (legacyContext && n == 1 && bytes[0] == 0xEF) std::memcpy(fontName, SymbolFont, 9);

    // The bytes are taken as UTF-8 only outside the legacy-element context and for a font that is
    // not one of the two symbol fonts. Otherwise the font name decides how SymbolToString reads
    // them.
    if (std::strcmp(fontName, SymbolFont) != 0 && std::strcmp(fontName, OtherSymbolFont) != 0 && !legacyContext) {
        // Zero-filled, so that a conversion stopped within a character still gives the characters before it.
        std::vector<KyrUnicodeChar> characters(static_cast<size_t>(n) + 1, 0);
        int converted = 0;
        // Room for n characters is enough, since UTF-8 uses at least one byte for each UCS-2 unit
        // it yields.
        QMZSysUCAlgorithm::ConvertUTF8ToUCS2Legacy(reinterpret_cast<const char*>(bytes), n, characters.data(), n,
                                                   converted);
        text.BuildFromUCChar(characters.data(), std::clamp(converted, 0, n));
    } else {
        text = SymbolToString(fontName, bytes, n);
    }

    if (annotation && !legacyContext) {
        // An outline font keeps only upright or upside-down characters: 120 degrees becomes 180
        // and 45 becomes 0. The mirror's half turn is added afterwards, so this rounding does not
        // swallow it.
        if (font && font->IsOutline()) characterAngle = std::fabs(characterAngle) >= 90.0f ? 180.0f : 0.0f;
        if (mirrored) characterAngle += 180.0f;
    }

    KyrLgcViewAxisTransform axis;
    axis.TransformPoint(position[0], position[1]);
    axis.TransformLength(height);
    // TransformAngle works in radians while the record holds degrees, hence the conversion there
    // and back.
    float radians = static_cast<float>(angle * KyrDegreeToRadian);
    axis.TransformAngle(radians);
    angle = static_cast<float>(radians * KyrRadianToDegree);

    // From the middle of the text's left side to its lower left corner.
    const double theta = (angle - characterAngle) * KyrDegreeToRadian + KyrPIBY2;
    position[0] -= static_cast<float>(std::cos(theta) * height * 0.5);
    position[1] -= static_cast<float>(std::sin(theta) * height * 0.5);
    attribute4 = 0;
}

// ---- the builder --------------------------------------------------------------------------------------------

Kyr2DAnnotationGPBuilderElemText::Kyr2DAnnotationGPBuilderElemText(bool legacyContext, bool annotation,
                                                                   unsigned char mirrored) {
    int type = 1;
    tcvcod(&type, &_count);
    if (_count <= 0) {
        _count = 0;
        return;
    }
    _texts = new Kyr2DRepText[static_cast<size_t>(_count)];
    // The trailing parentheses clear the array. FreeAll can then run after a failure at any k and
    // skip the entries not reached yet.
    _primitives = new Kyr2DGeometricTextGP*[static_cast<size_t>(_count)]();
    _boxes = new float*[static_cast<size_t>(_count)]();
    // A host error in the legacy reads ends the construction: what was made is freed before it goes on.
    try {
        for (int k = 1; k <= _count; ++k) {
            _texts[k - 1] = Kyr2DRepText(k, legacyContext, annotation, mirrored);
            Kyr2DGeometricTextGP* primitive = CreateGP(_texts[k - 1]);
            if (!KyrCheckPointer(primitive, "")) continue;
            _primitives[k - 1] = primitive;
            _boxes[k - 1] = new float[8];
            primitive->GetBoundingBox(_boxes[k - 1]);
        }
    } catch (KyrError*) {
        // The destructor does not run for an object whose constructor throws, so the arrays have
        // to be freed here.
        FreeAll();
        throw;
    }
}

Kyr2DAnnotationGPBuilderElemText::~Kyr2DAnnotationGPBuilderElemText() {
    FreeAll();
}

// Frees what the builder still owns and can be called again, since the pointers are then null and
// the count is 0. The count is reset last because the loops above need it. Primitives already
// handed out are left to their receiver.
void Kyr2DAnnotationGPBuilderElemText::FreeAll() {
    delete[] _texts;
    _texts = nullptr;
    if (!_handed)
        for (int i = 0; i < _count; ++i)
            if (_primitives[i]) _primitives[i]->Release();
    delete[] _primitives;
    _primitives = nullptr;
    for (int i = 0; i < _count; ++i) delete[] _boxes[i];
    delete[] _boxes;
    _boxes = nullptr;
    for (void* polygon : _extra) delete static_cast<Kyr2DRepPolyline*>(polygon);
    _extra.RemoveAll();
    _count = 0;
}

// Makes a primitive from a record without storing it, so the caller has to keep or release it. The
// non-throwing new gives null when memory runs out, which the callers check.
Kyr2DGeometricTextGP* Kyr2DAnnotationGPBuilderElemText::CreateGP(const Kyr2DRepText& record) {
    KyrDibTraAutoInOutAndIndent scope(KyrDrwAnnDimRepTrace(), "Kyr2DAnnotationGPBuilderElemText::CreateGP");
    const int version = LgcTextGpVersionner::GetLgcTextGpVersion();
    return new (std::nothrow) Kyr2DGeometricTextGP(
        KyrMathPoint2Df(record.position[0], record.position[1]), record.text, record.height, record.attributes[0],
        record.attributes[1], record.attributes[2], record.font, record.attribute4, record.angle, record.reals[0],
        record.reals[1], record.characterAngle, 0, version);
}

// Appends the primitives without taking a further reference, so ownership passes to the list. The
// box is made at the first text if the caller's pointer is null and widened otherwise. Without a
// list only the box is computed and the builder keeps its primitives.
HRESULT Kyr2DAnnotationGPBuilderElemText::CreateGPs(KyrRawCollPV* primitives, Kyr2DBoundingBox** box) {
    for (int i = 0; i < _count; ++i) {
        if (!_primitives[i]) continue;
        if (primitives) primitives->Append(_primitives[i]);
        const float* corners = _boxes[i];
        if (!corners || !box) continue;
        // Corners 0 and 2 of the four x, y pairs; the constructor takes the two x values before
        // the two y values.
        Kyr2DBoundingBox textBox(corners[0], corners[4], corners[1], corners[5]);
        if (!*box)
            *box = new Kyr2DBoundingBox(textBox);
        else
            **box += textBox;
    }
    _handed = primitives != nullptr;
    return S_OK;
}

// Finds the extent of the boxes in a frame turned along the first text, widens it by the margin
// and turns the rectangle back. Without a box, or when an extra polygon already covers the
// rectangle, it succeeds and appends nothing.
HRESULT Kyr2DAnnotationGPBuilderElemText::GetBlankingPolygons(KyrRawCollPV* polygons, float margin) {
    int first = 0;
    while (first < _count && !_boxes[first]) ++first;
    if (first == _count) return S_OK;
    const double theta = _texts[0].angle * KyrDegreeToRadian;
    const double c = std::cos(theta), s = std::sin(theta);
    // Turns a point by minus theta. At 90 degrees the point (0, 5) becomes u = 5, v = 0.
    auto toFrame = [&](double x, double y, double& u, double& v) {
        u = x * c + y * s;
        v = y * c - x * s;
    };
    double minU = 0, minV = 0;
    toFrame(_boxes[first][0], _boxes[first][1], minU, minV);
    double maxU = minU, maxV = minV;
    auto hold = [&](double u, double v) {
        minU = std::min(minU, u);
        maxU = std::max(maxU, u);
        minV = std::min(minV, v);
        maxV = std::max(maxV, v);
    };
    for (int i = 0; i < _count; ++i) {
        if (!KyrCheckPointer(_boxes[i], "")) continue;
        for (int corner = 0; corner < 4; ++corner) {
            double u, v;
            toFrame(_boxes[i][2 * corner], _boxes[i][2 * corner + 1], u, v);
            hold(u, v);
        }
    }
    minU -= margin;
    minV -= margin;
    maxU += margin;
    maxV += margin;

    for (void* entry : _extra) {
        const Kyr2DRepPolyline* polygon = static_cast<const Kyr2DRepPolyline*>(entry);
        if (!KyrCheckPointer(polygon, "") || !KyrCheckPointer(polygon->points, "") ||
            !KyrCheckBool(polygon->count > 0, ""))
            return E_UNEXPECTED;
        double u0, v0;
        toFrame(polygon->points[0], polygon->points[1], u0, v0);
        double pMinU = u0, pMaxU = u0, pMinV = v0, pMaxV = v0;
        for (int i = 1; i < polygon->count; ++i) {
            double u, v;
            toFrame(polygon->points[2 * i], polygon->points[2 * i + 1], u, v);
            pMinU = std::min(pMinU, u);
            pMaxU = std::max(pMaxU, u);
            pMinV = std::min(pMinV, v);
            pMaxV = std::max(pMaxV, v);
        }
        // The extent of an extra polygon gets no margin. It is compared with the rectangle as
        // widened by the polygons before it, so their order can matter.
        if (pMinU <= minU && pMinV <= minV && pMaxU >= maxU && pMaxV >= maxV) return S_OK;
        hold(pMinU, pMinV);
        hold(pMaxU, pMaxV);
    }

    float* points = new float[8];
    const double corners[4][2] = {{minU, minV}, {maxU, minV}, {maxU, maxV}, {minU, maxV}};
    for (int i = 0; i < 4; ++i) {
        // The inverse of toFrame: at 90 degrees u = 5, v = 0 gives (0, 5) again.
        points[2 * i] = static_cast<float>(corners[i][0] * c - corners[i][1] * s);
        points[2 * i + 1] = static_cast<float>(corners[i][0] * s + corners[i][1] * c);
    }
    Kyr2DRepPolyline* polygon = new Kyr2DRepPolyline(points, 4);
    if (polygons)
        polygons->Append(polygon);
    else
        delete polygon;
    return S_OK;
}

// Takes over the polygons: FreeAll deletes them, so the caller must not.
void Kyr2DAnnotationGPBuilderElemText::AddExtraPolygons(KyrRawCollPV* polygons) {
    if (!polygons) return;
    for (void* polygon : *polygons) _extra.Append(polygon);
}

void Kyr2DAnnotationGPBuilderElemText::Remake(int index) {
    if (_primitives[index]) _primitives[index]->Release();
    _primitives[index] = CreateGP(_texts[index]);
    if (!KyrCheckPointer(_primitives[index], "")) return;
    if (!_boxes[index]) _boxes[index] = new float[8];
    _primitives[index]->GetBoundingBox(_boxes[index]);
}

// Swaps the symbol in a group of exactly three texts, keeps it centred where it was and shifts one
// neighbour by half the change in width. A symbol that already has this text and font is not
// chosen, so a repeated call changes nothing.
void Kyr2DAnnotationGPBuilderElemText::ReplaceDiameterSymbol(const KyrUnicodeString& text, KyrFont* font) {
    if (_count != 3) return;
    for (int i = 0; i < 3; ++i)
        if (!_primitives[i]) return;
    int s = -1;
    for (int i = 0; i < 3; ++i)
        if (_texts[i].IsSingleByte(0xF5) && (_texts[i].text != text || _texts[i].font != font)) s = i;
    if (s < 0) return;

    const double theta = _texts[s].angle * KyrDegreeToRadian;
    const double ux = std::cos(theta), uy = std::sin(theta);
    float old[3][8];
    double ordinate[3];
    for (int i = 0; i < 3; ++i) {
        _primitives[i]->GetBoundingBox(old[i]);
        // The distance across the writing direction, so that "lowest" also holds for turned texts.
        ordinate[i] = old[i][1] * std::cos(theta) - old[i][0] * std::sin(theta);
    }
    // The lowest text, compared in the order s, 0, 1, 2; on a tie the one compared first stays.
    const int order[4] = {s, 0, 1, 2};
    int m = s;
    for (int i : order)
        if (ordinate[i] < ordinate[m]) m = i;
    int j = -1;
    // The text that will move. If the symbol is itself the lowest, two remain and the higher index
    // wins: s = m = 0 gives j = 2.
    for (int i = 0; i < 3; ++i)
        if (i != s && i != m) j = i;

    _texts[s].text = text;
    _texts[s].font = font;
    Kyr2DGeometricTextGP* measure = CreateGP(_texts[s]);
    if (!KyrCheckPointer(measure, "")) return;
    float now[8];
    measure->GetBoundingBox(now);
    measure->Release();
    // Shifts of corners 0 and 2 along the writing direction. If the symbol grows from 0..4 to
    // 0..6, d1 = 0 and d3 = -2: the symbol moves by -1 to -1..5, still centred on 2, and text j
    // moves by +1.
    const double d1 = (old[s][0] - now[0]) * ux + (old[s][1] - now[1]) * uy;
    const double d3 = (old[s][4] - now[4]) * ux + (old[s][5] - now[5]) * uy;

    _texts[s].position[0] += static_cast<float>((d1 + d3) / 2 * ux);
    _texts[s].position[1] += static_cast<float>((d1 + d3) / 2 * uy);
    Remake(s);
    if (j < 0) return;
    _texts[j].position[0] += static_cast<float>((d1 - d3) / 2 * ux);
    _texts[j].position[1] += static_cast<float>((d1 - d3) / 2 * uy);
    Remake(j);
}
