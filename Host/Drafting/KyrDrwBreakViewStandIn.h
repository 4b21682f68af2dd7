// The host's break definition of a broken view (a feature of late type "DrwBreakView"): vertical bands cut out
// of the view, the direction across them (1, 0). A band [x1, x2] is drawn with the geometry beyond it moved back
// along the direction by its fixed shift; the bands' shifts add up from left to right, so a band's offsets are
// minus the shifts of the bands before it (first line) and that minus its own shift (second line).
#pragma once
#include <vector>

#include "KyrIDrwBreakView.h"
#include "KyrSpecObject.h"

class KyrDrwBreakViewStandIn : public KyrSpecObject, public KyrIDrwBreakView {
    KyrDeclareClass;

public:
    KyrDrwBreakViewStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;

    KyrMathVector2D GetDirection() override { return KyrMathVector2D(1.0, 0.0); }
    int GetBreakCount() override { return static_cast<int>(_bands.size()); }
    HRESULT GetBreak(int index, KyrMathPoint2D& first, KyrMathPoint2D& second, double& firstOffset,
                     double& secondOffset) override;

    // Adds a band from x1 to x2 (x1 < x2, right of the bands added before) whose far side is drawn moved back
    // by shift.
    void AddBand(double x1, double x2, double shift) { _bands.push_back({x1, x2, shift}); }

private:
    struct Band {
        double x1, x2, shift;
    };
    std::vector<Band> _bands;
};
