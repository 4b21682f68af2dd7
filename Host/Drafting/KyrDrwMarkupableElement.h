// The host's stand-in of an element annotations are placed on: its view point of a local position is its
// anchor plus the local point.
#pragma once
#include "KyrIDrwMarkupable.h"

class KyrDrwMarkupableElement : public KyrIDrwMarkupable {
    KyrDeclareClass;

public:
    KyrDrwMarkupableElement(double anchorX, double anchorY) : _anchor(anchorX, anchorY) {}
    const char* GetLateType() const override { return "DrwMarkupableElement"; }
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT ComputeViewPointFromReferenceData(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double u,
                                              double v, KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                                              const int& parameter) override;
    int Computations() const { return _computations; }

private:
    KyrMathPoint2D _anchor;
    int _computations = 0;
};
