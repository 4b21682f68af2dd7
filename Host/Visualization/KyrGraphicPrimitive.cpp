/*
 * Implements the shared lifetime and class identity of the primitives, then the constructors that
 * copy their data. The base constructor and destructor keep a process-wide count of live
 * primitives, and Release ends a primitive's life. The one real computation is the text box, which
 * is estimated from character and line counts without consulting the font.
 */
#include "KyrGraphicPrimitive.h"

#include <algorithm>
#include <cmath>

#include "KyrMathConstants.h"

namespace {
int gLive = 0;

std::vector<float> CopyPairs(const float* points, int count) {
    // A null array or a count below 1 gives an empty list. Otherwise count is in points, so 3
    // points copy 6 floats and the caller's array must hold that many; widening before the
    // addition keeps the offset out of int arithmetic.
    if (!points || count < 1) return {};
    return std::vector<float>(points, points + 2 * static_cast<size_t>(count));
}
}  // namespace

KyrMetaClass* KyrGraphicPrimitive::MetaObject() {
    // Created on the first call and reused by later ones.
    static KyrMetaClass* meta = KyrMetaClass::Create("KyrGraphicPrimitive", Implementation, "KyrNull",
                                                     KYR_FRAMEWORK, nullptr, sizeof(KyrGraphicPrimitive));
    return meta;
}

KyrMetaClass* KyrGraphicPrimitive::GetMetaObject() const {
    return MetaObject();
}

KyrGraphicPrimitive::KyrGraphicPrimitive() {
    ++gLive;
}

KyrGraphicPrimitive::~KyrGraphicPrimitive() {
    --gLive;
}

void KyrGraphicPrimitive::Release() {
    // The destructor is protected and virtual, so primitives end here and the derived part is
    // destroyed too. The caller must not touch the primitive after giving up its last reference.
    if (--_references == 0) delete this;
}

int KyrGraphicPrimitive::LiveCount() {
    return gLive;
}

KyrImplementClass(Kyr2DLineGP, Implementation, KyrGraphicPrimitive, KyrNull);
KyrImplementClass(Kyr2DPolygonGP, Implementation, KyrGraphicPrimitive, KyrNull);
KyrImplementClass(Kyr2DArcEllipseGP, Implementation, KyrGraphicPrimitive, KyrNull);
// Names the elliptic arc as parent, in step with the C++ base class, so a circle arc also counts
// as an elliptic one.
KyrImplementClass(Kyr2DArcCircleGP, Implementation, Kyr2DArcEllipseGP, KyrNull);
KyrImplementClass(Kyr2DGeometricTextGP, Implementation, KyrGraphicPrimitive, KyrNull);

Kyr2DLineGP::Kyr2DLineGP(const float* points, int count, int first, int second)
    : _points(CopyPairs(points, count)), _first(first), _second(second) {}

Kyr2DPolygonGP::Kyr2DPolygonGP(const float* points, int count, int mode)
    : _points(CopyPairs(points, count)), _mode(mode) {}

Kyr2DArcEllipseGP::Kyr2DArcEllipseGP(const KyrMathPoint2Df& center, float xRadius, float yRadius, float start,
                                     float end, int filled, int second)
    : _center(center), _xRadius(xRadius), _yRadius(yRadius), _start(start), _end(end), _filled(filled),
      _second(second) {}

Kyr2DArcCircleGP::Kyr2DArcCircleGP(const KyrMathPoint2Df& center, float radius, float start, float end, int filled,
                                   int second)
    : Kyr2DArcEllipseGP(center, radius, radius, start, end, filled, second) {}

// The fourth attribute arrives after the font but is stored beside the first three, so
// GetAttribute(4) reads it.
Kyr2DGeometricTextGP::Kyr2DGeometricTextGP(const KyrMathPoint2Df& anchor, const KyrUnicodeString& text, float height,
                                           int attribute1, int attribute2, int attribute3, KyrFont* font,
                                           int attribute4, float angle, float real1, float real2,
                                           float characterAngle, int further, int textVersion)
    : _anchor(anchor), _text(text), _height(height), _attributes{attribute1, attribute2, attribute3, attribute4},
      _font(font), _angle(angle), _reals{real1, real2}, _characterAngle(characterAngle), _further(further),
      _textVersion(textVersion) {}

void Kyr2DGeometricTextGP::GetBoundingBox(float corners[8]) const {
    if (!corners) return;
    const std::string& bytes = _text.str();
    int lines = 1, widest = 0, current = 0;
    // Runs one step past the last byte so that the final line, which has no newline after it, is
    // also measured. Empty text gives one line of width 0.
    for (size_t at = 0; at <= bytes.size(); ++at) {
        if (at == bytes.size() || bytes[at] == '\n') {
            widest = std::max(widest, current);
            current = 0;
            if (at < bytes.size()) ++lines;
            continue;
        }
        // Skips UTF-8 continuation bytes (binary 10xxxxxx), so a character of several bytes
        // advances the width once.
        if ((static_cast<unsigned char>(bytes[at]) & 0xC0) != 0x80) ++current;
    }
    // For "AB\nC" at height 10, the widest line has 2 characters and there are 2 lines: width 12,
    // height 20.
    const double width = 0.6 * _height * widest, height = static_cast<double>(_height) * lines;
    const double angle = _angle * KyrPI / 180.0;
    // u runs along the text and v is u turned a quarter turn counter-clockwise, pointing up the
    // box. At 0 degrees and anchor (5, 5), that example gives corners (5, 5), (17, 5), (17, 25)
    // and (5, 25).
    const double ux = std::cos(angle), uy = std::sin(angle), vx = -uy, vy = ux;
    const double x = _anchor.GetX(), y = _anchor.GetY();
    const double box[8] = {x, y, x + width * ux, y + width * uy, x + width * ux + height * vx,
                           y + width * uy + height * vy, x + height * vx, y + height * vy};
    for (int i = 0; i < 8; ++i) corners[i] = static_cast<float>(box[i]);
}
