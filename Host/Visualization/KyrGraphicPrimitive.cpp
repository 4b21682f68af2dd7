#include "KyrGraphicPrimitive.h"

namespace {
int gLive = 0;

std::vector<float> CopyPairs(const float* points, int count) {
    if (!points || count < 1) return {};
    return std::vector<float>(points, points + 2 * static_cast<size_t>(count));
}
}  // namespace

KyrMetaClass* KyrGraphicPrimitive::MetaObject() {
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
    if (--_references == 0) delete this;
}

int KyrGraphicPrimitive::LiveCount() {
    return gLive;
}

KyrImplementClass(Kyr2DLineGP, Implementation, KyrGraphicPrimitive, KyrNull);
KyrImplementClass(Kyr2DPolygonGP, Implementation, KyrGraphicPrimitive, KyrNull);
KyrImplementClass(Kyr2DArcEllipseGP, Implementation, KyrGraphicPrimitive, KyrNull);
KyrImplementClass(Kyr2DArcCircleGP, Implementation, Kyr2DArcEllipseGP, KyrNull);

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
