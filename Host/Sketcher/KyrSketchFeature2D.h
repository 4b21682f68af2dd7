// Sketch geometry that is a feature, as a view's own sketch elements are: a point ("2DPoint") or a segment
// ("2DLine") of the legacy 2D geometry (KyrDMGeometry2D.h) answering the feature's interfaces beside its own, so
// that it can be held where the host asks for a feature (a dimension's constrained element moved onto it). It is
// put in no container and lies in no view until the maker gives it one.
#pragma once
#include "KyrDMGeometry2D.h"
#include "KyrSpecObject.h"

class KyrSketchPointFeature : public KyrSpecObject, public KyrDMPoint2D {
    KyrDeclareClass;

public:
    // A point of another late type stands for a kind of sketch point of the test's own.
    explicit KyrSketchPointFeature(const KyrMathPoint2D& point, const char* name = "Point",
                                   const char* lateType = "2DPoint");
    const char* GetLateType() const override { return KyrSpecObject::GetLateType(); }
    void* QueryOwnInterface(const KyrIID& iid) override;
    using KyrSpecObject::GetType;
};

class KyrSketchLineFeature : public KyrSpecObject, public KyrDMLine2D {
    KyrDeclareClass;

public:
    KyrSketchLineFeature(const KyrMathPoint2D& start, const KyrMathPoint2D& end, const char* name = "Line");
    const char* GetLateType() const override { return KyrSpecObject::GetLateType(); }
    void* QueryOwnInterface(const KyrIID& iid) override;
    using KyrSpecObject::GetType;
};
