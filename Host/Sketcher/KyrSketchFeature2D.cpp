/*
 * Combines a feature and a 2D geometry in one object by double inheritance, each base built by its
 * own constructor. Interface queries try the geometry first and the feature second.
 */
#include "KyrSketchFeature2D.h"

KyrImplementClass(KyrSketchPointFeature, Implementation, KyrSpecObject, KyrNull);
KyrImplementClass(KyrSketchLineFeature, Implementation, KyrSpecObject, KyrNull);

KyrSketchPointFeature::KyrSketchPointFeature(const KyrMathPoint2D& point, const char* name, const char* lateType)
    : KyrSpecObject(lateType, name), KyrDMPoint2D(point) {}

void* KyrSketchPointFeature::QueryOwnInterface(const KyrIID& iid) {
    // This order matters for an interface both bases answer, which resolves to the geometry's.
    if (void* own = KyrDMPoint2D::QueryOwnInterface(iid)) return own;
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrSketchLineFeature::KyrSketchLineFeature(const KyrMathPoint2D& start, const KyrMathPoint2D& end, const char* name)
    : KyrSpecObject("2DLine", name), KyrDMLine2D(start, end) {}

void* KyrSketchLineFeature::QueryOwnInterface(const KyrIID& iid) {
    if (void* own = KyrDMLine2D::QueryOwnInterface(iid)) return own;
    return KyrSpecObject::QueryOwnInterface(iid);
}
