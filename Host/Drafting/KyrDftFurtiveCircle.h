// A furtive circle of a drawing: a circle the view shows for a geometry it cannot keep (a fillet seen end-on ...).
// It answers its 2D circle (IDMCircle2D) when it has one.
#pragma once
#include "IDMCircle2D.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrDftFurtiveCircle;

class KyrDftFurtiveCircle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrDftFurtiveCircle> KyrDftFurtiveCircle_var;

// The stand-in's furtive circle: with a circle (centre and radius) it answers IDMCircle2D, without none.
class KyrDftFurtiveCircleStandIn : public KyrDftFurtiveCircle, public IDMCircle2D {
    KyrDeclareClass;

public:
    KyrDftFurtiveCircleStandIn() = default;
    KyrDftFurtiveCircleStandIn(const KyrMathPoint2D& centre, double radius)
        : _centre(centre), _radius(radius), _hasCircle(true) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetCenter(KyrMathPoint2D& centre) override;
    HRESULT GetRadius(double& radius) override;

private:
    KyrMathPoint2D _centre;
    double _radius = 0.0;
    bool _hasCircle = false;
};
