// A circle of a view that is a feature too, as the host's sketch geometry is: a paste target that is a 2D element.
#pragma once
#include "KyrDMGeometry2D.h"
#include "KyrMathConstants.h"
#include "KyrSpecObject.h"

class CircleFeature : public KyrDMCircle2D, public KyrSpecObject {
public:
    CircleFeature(const KyrMathPoint2D& centre, double radius)
        : KyrDMCircle2D(centre, radius, 0.0, 2.0 * KyrPI), KyrSpecObject("DMCircle2D", "circle") {}
    const char* GetLateType() const override { return KyrDMCircle2D::GetLateType(); }
    KyrMetaClass* GetMetaObject() const override { return KyrDMCircle2D::GetMetaObject(); }
    // The circle as an object of the object modeler.
    KyrBaseUnknown* Self() { return static_cast<KyrSpecObject*>(this); }
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (void* own = KyrDMCircle2D::QueryOwnInterface(iid)) return own;
        return KyrSpecObject::QueryOwnInterface(iid);
    }
};
