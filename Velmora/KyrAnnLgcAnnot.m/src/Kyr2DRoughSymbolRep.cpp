// The roughness symbol's own strokes. Symbol points are given as (p, q): p along the symbol's direction, q
// across it, both in units of the symbol's size; every computation is in single precision.
#include "Kyr2DRoughSymbolRep.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <new>

#include "KyrError.h"
#include "KyrGraphicPrimitive.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrMathConstants.h"

KyrImplementClass(Kyr2DRoughSymbolRep, Implementation, Kyr2DAnnotationRep, KyrNull);

namespace {
KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\Kyr2DRoughSymbolRep");

// The inputs tcvcoz is given besides position, size and angle.
constexpr float kDefaultSize = 10.0f;
constexpr float kSeventh = 1.0f / 7.0f;

// The symbol's frame in the view: origin (x, y) and direction (c, s).
struct Frame {
    float x, y, c, s;
    float X(float p, float q) const { return x + p * c - q * s; }
    float Y(float p, float q) const { return y + p * s + q * c; }
};

KyrGraphicPrimitive* Line(float x1, float y1, float x2, float y2) {
    const float points[4] = {x1, y1, x2, y2};
    return new Kyr2DLineGP(points, 2, 1, 0);
}

KyrGraphicPrimitive* Stroke(const Frame& f, float p1, float q1, float p2, float q2) {
    return Line(f.X(p1, q1), f.Y(p1, q1), f.X(p2, q2), f.Y(p2, q2));
}

KyrGraphicPrimitive* Circle(const Frame& f, float p, float q, float radius) {
    const float fullTurn = static_cast<float>(Kyr2PI);
    return new Kyr2DArcCircleGP(KyrMathPoint2Df(f.X(p, q), f.Y(p, q)), radius, 0.0f, fullTurn, 0, 0);
}
}  // namespace

Kyr2DRoughSymbolRep* Kyr2DRoughSymbolRep::CreateRep(const KyrModelIdentificator& identificator, int element,
                                                    int roughType, int contactArea, VisuContext context,
                                                    Kyr4x4Matrix* matrix) {
    Kyr2DRoughSymbolRep* rep = nullptr;
    // A host error in the symbol's own strokes unwinds the construction; one in the element's build leaves the
    // representation half-built. Neither representation is handed out.
    const HRESULT made = KyrGuarded([&] {
        rep = new (std::nothrow) Kyr2DRoughSymbolRep(identificator, element, roughType, contactArea, context, matrix);
    });
    if (FAILED(made)) {
        KyrCheckBool(false, "host error while the roughness symbol is drawn");
        return nullptr;
    }
    if (rep && rep->IsHalfBuilt()) {
        rep->Destroy();
        return nullptr;
    }
    return rep;
}

Kyr2DRoughSymbolRep::Kyr2DRoughSymbolRep(const KyrModelIdentificator& identificator, int element, int roughType,
                                         int contactArea, VisuContext context, Kyr4x4Matrix* matrix)
    : Kyr2DAnnotationRep(identificator, element, context, matrix, 0, nullptr, -1),
      _roughType(roughType),
      _contactArea(contactArea),
      _element(element) {
    if (!IsHalfBuilt()) DrawRoughSymbol();
}

Kyr2DRoughSymbolRep::~Kyr2DRoughSymbolRep() = default;

const char* Kyr2DRoughSymbolRep::IsA() const {
    return "Kyr2DRoughSymbolRep";
}

void Kyr2DRoughSymbolRep::AddStroke(KyrGraphicPrimitive* primitive) {
    KyrGraphicAttributeSet set;
    // The stroke is the representation's from here: a host error in the attributes read frees it.
    try {
        set = GetGraphicAttributes(1, 1, 1);
    } catch (KyrError*) {
        primitive->Destroy();
        throw;
    }
    set.SetThickness(1u);
    AddGP(2, primitive, set, 0);
}

void Kyr2DRoughSymbolRep::DrawRoughSymbol() {
    int text = 1, attribute1 = 1, attribute2 = 3, attribute3 = 0, attribute4 = 0;
    float position[2] = {0.0f, 0.0f};
    float size = kDefaultSize;
    // The angle and the last input are four-byte zeros, read as floats.
    float angle = std::bit_cast<float>(std::int32_t{0});
    float seventh = kSeventh, one = 1.0f;
    float last = std::bit_cast<float>(std::int32_t{0});
    tcvcoz(&text, position, &size, &attribute1, &attribute2, &attribute3, &attribute4, &angle, &seventh, &one,
           &last);
    const float h = size;
    const double radians = angle * KyrPI / 180.0;
    const Frame f{position[0], position[1], static_cast<float>(std::cos(radians)),
                  static_cast<float>(std::sin(radians))};

    // Both legs are made before either is added.
    KyrGraphicPrimitive* shortLeg = Stroke(f, 0.0f, h, 0.75f * h, -0.5f * h);
    KyrGraphicPrimitive* longLeg = Stroke(f, 0.75f * h, -0.5f * h, 2.25f * h, 2.5f * h);
    try {
        AddStroke(shortLeg);
    } catch (KyrError*) {
        longLeg->Destroy();
        throw;
    }
    AddStroke(longLeg);
    if (_roughType == 2 || _roughType == 4) AddStroke(Stroke(f, 0.0f, h, 1.5f * h, h));
    if (_roughType == 3 || _roughType == 4) AddStroke(Circle(f, 0.75f * h, 0.55f * h, 0.4f * h));
    if (_contactArea == 2 || _contactArea == 4) AddStroke(Circle(f, 2.25f * h, 2.5f * h, 0.2f * h));
    if (_contactArea == 1 || _contactArea == 2) {
        // The top line runs from the long leg's end along the symbol's direction as far as the element's box
        // reaches ahead of it: the largest projection on the direction of a corner ahead of that end.
        const float sx = f.X(2.25f * h, 2.5f * h), sy = f.Y(2.25f * h, 2.5f * h);
        double corners[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        tcveli(corners);
        float reach = 0.0f;
        for (int i = 0; i < 4; ++i) {
            const float along = (static_cast<float>(corners[2 * i]) - sx) * f.c +
                                (static_cast<float>(corners[2 * i + 1]) - sy) * f.s;
            if (along > 0.0f && along > reach) reach = along;
        }
        AddStroke(Line(sx, sy, sx + reach * f.c, sy + reach * f.s));
    }
    v2sco4();
}
