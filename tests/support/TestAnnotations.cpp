#include "TestAnnotations.h"

#include "KyrIDrwAnnotation.h"

KyrISpecObject_var TestAnnotations::Make(const char* lateType, int interfaces, double x, double y) {
    // Only the first call for a late type uses its interface flags; later calls with other flags
    // change nothing.
    if (_attached.insert(lateType).second && FAILED(KyrDrwAnnotationStandIn::Attach(lateType, interfaces)))
        return nullptr;
    KyrISpecObject_var feature = _drawing.Instanciate(lateType);
    KyrIDrwAnnotation_var annotation(feature.get());
    if (annotation) annotation->SetPosition(x, y);
    return feature;
}

KyrISpecObject_var TestAnnotations::AddLeader(KyrBaseUnknown* owner, const std::vector<KyrMathPoint2D>& points) {
    if (_attached.insert("DrwLeader").second &&
        FAILED(KyrDrwAnnotationStandIn::Attach("DrwLeader", KyrStandInLeader | KyrStandInLeaders)))
        return nullptr;
    KyrISpecObject_var leader = _drawing.Instanciate("DrwLeader", nullptr, false);
    if (!leader) return nullptr;
    Of(leader).points = points;
    Of(owner).leaders.push_back(KyrIDrwLeader_var(leader.get()));
    return leader;
}

KyrMathTransformation2D TestTransformation(double a11, double a12, double a21, double a22, double tx, double ty) {
    // Coefficients (0, 1, -1, 0, 5, 0) take (1, 0) to (5, 1).
    const double c[6] = {a11, a12, a21, a22, tx, ty};
    return KyrMathTransformation2D(c);
}
