// The host's stand-in of an element annotations are placed on: its view point of a local position is its
// anchor plus the local point. It is also an orientable element that orients nothing (each operation 0).
#pragma once
#include "KyrIDrwMarkupable.h"
#include "KyrIDrwOrientable.h"

class KyrDrwMarkupableElement : public KyrIDrwMarkupable, public KyrIDrwOrientable {
    KyrDeclareClass;

public:
    KyrDrwMarkupableElement(double anchorX, double anchorY) : _anchor(anchorX, anchorY) {}
    const char* GetLateType() const override { return "DrwMarkupableElement"; }
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT ComputeViewPointFromReferenceData(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double u,
                                              double v, KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                                              const int& parameter) override;
    // The other operations compute nothing for this stand-in (E_FAIL, outputs untouched).
    HRESULT ComputeReferenceData(KyrMathPoint2D&, double&, double&, const KyrMathPoint2D&, KyrAssPositioningBehavior,
                                 KyrAssProjectingMode, const unsigned char&, const int&) override {
        return E_FAIL;
    }
    HRESULT ComputeAnchorPoint(KyrMathPoint2D&) override { return E_FAIL; }
    int HasOwnOrientation() override { return 0; }
    int ComputeOrientation(const KyrMathPoint2D&, double, KyrRawCollPV&, KyrRawCollPV&, int, const int&) override {
        return 0;
    }
    int ResetOrientation() override { return 0; }
    HRESULT ComputeLocalPoint(KyrMathPoint2D&, double&, const KyrMathPoint2D&, KyrAssPositioningBehavior,
                              KyrAssProjectingMode, const unsigned char&, const int&) override {
        return E_FAIL;
    }
    HRESULT ComputeViewPoint(KyrMathPoint2D&, const KyrMathPoint2D&, double, KyrAssPositioningBehavior,
                             KyrAssProjectingMode, const int&) override {
        return E_FAIL;
    }
    HRESULT Compute3DReferenceData(double*, const double*, KyrAssPositioningBehavior, KyrAssProjectingMode) override {
        return E_FAIL;
    }
    HRESULT Compute3DPointFromReferenceData(double*, const double*, KyrAssPositioningBehavior,
                                            KyrAssProjectingMode) override {
        return E_FAIL;
    }
    int Computations() const { return _computations; }

private:
    KyrMathPoint2D _anchor;
    int _computations = 0;
};
