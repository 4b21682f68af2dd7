// The host's break definition of a broken view (a feature of late type "DrwBreakView"): vertical bands cut out
// of the view, the direction across them (1, 0). A band [x1, x2] is drawn with the geometry beyond it moved back
// along the direction by its fixed shift; the bands' shifts add up from left to right, so a band's offsets are
// minus the shifts of the bands before it (first line) and that minus its own shift (second line). A band's break
// lines are vertical 2D lines from y = 0 to the band height (100 until set), their first ends the anchors.
// Breaks may also be given their own lines and offsets (AddBreak) across a direction set for the definition; the
// listing answers them for that direction only (an empty list for another) and may be made to fail.
#pragma once
#include <vector>

#include "KyrIDrwBreakView.h"
#include "KyrSpecObject.h"

class KyrDrwBreakViewStandIn : public KyrSpecObject, public KyrIDrwBreakView {
    KyrDeclareClass;

public:
    KyrDrwBreakViewStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;

    KyrMathVector2D GetDirection() override { return _direction; }
    int GetBreakCount() override { return static_cast<int>(_breaks.size()); }
    HRESULT GetBreak(int index, KyrMathPoint2D& first, KyrMathPoint2D& second, double& firstOffset,
                     double& secondOffset) override;

    // Adds a band from x1 to x2 (x1 < x2, right of the bands added before) whose far side is drawn moved back
    // by shift.
    void AddBand(double x1, double x2, double shift);
    // Takes every break and band away.
    void ClearBreaks() {
        _breaks.clear();
        _shifts = 0.0;
    }
    HRESULT ListBreaks(const KyrMathVector2D& direction, KyrListValKyrBaseUnknown_var& breaks) override;

    void SetDirection(const KyrMathVector2D& direction) { _direction = direction; }
    void SetBandHeight(double height) { _height = height; }
    // A break of two straight lines (first ends first) and its offsets.
    void AddBreak(const KyrMathPoint2D& firstStart, const KyrMathPoint2D& firstEnd, const KyrMathPoint2D& secondStart,
                  const KyrMathPoint2D& secondEnd, double firstOffset, double secondOffset);
    // A break whose element answers no KyrIDrwBrokenLines (it is listed, and skipped by readers).
    void AddEmptyBreak();
    void SetListingStatus(HRESULT status) { _listingStatus = status; }

private:
    struct Break {
        KyrMathPoint2D firstStart, firstEnd, secondStart, secondEnd;
        double firstOffset, secondOffset;
        bool empty;
    };
    std::vector<Break> _breaks;
    KyrMathVector2D _direction{1.0, 0.0};
    double _height = 100.0, _shifts = 0.0;
    HRESULT _listingStatus = S_OK;
};
