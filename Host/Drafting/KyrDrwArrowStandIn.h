// The host's arrows, attached per session: "DftArrow" (points and end associations, the first under
// "DrwLeaderPointAssoc", the last under "PointAssocTail") and "DrwArrow" (start and end point). What they hold is
// a record per feature that tests set and read.
#pragma once
#include <vector>

#include "KyrIDftArrow.h"
#include "KyrIDftArrowModel.h"
#include "KyrIDrwArrow.h"

struct KyrDrwArrowContents {
    std::vector<KyrMathPoint2D> points;  // DftArrow; DrwArrow uses the first two as start and end
    HRESULT countStatus = S_OK, pointsStatus = S_OK;
    int pointWrites = 0;
    std::vector<int> indexesAddressed;  // DftArrow point reads and writes, in order
    std::vector<int> modes;  // third arguments of the DrwArrow writes
    // DrwArrow: the elements attached at its ends.
    KyrBaseUnknown_var firstEnd, secondEnd;
};

class KyrDftArrowStandIn : public KyrIDftArrow, public KyrIDftArrowModel {
    KyrDeclareClass;

public:
    // Attaches KyrIDftArrow, and KyrIDftArrowModel when model is set, to "DftArrow".
    static HRESULT Attach(bool model = true);

    HRESULT GetNbPoint(int& count) override;
    HRESULT GetPoint(int i, KyrMathPoint2D& point) override;
    HRESULT SetPoint(int i, const KyrMathPoint2D& point) override;
    HRESULT GetPoints(KyrMathPoint2D*& points, int& count) override;
    HRESULT GetEndAssociation(int end, KyrISpecObject_var& association) override;
};

class KyrDrwArrowStandIn : public KyrIDrwArrow {
    KyrDeclareClass;

public:
    static HRESULT Attach();

    HRESULT GetStartPoint(double& x, double& y) override;
    HRESULT SetStartPoint(double x, double y, int mode) override;
    HRESULT GetEndPoint(double& x, double& y) override;
    HRESULT SetEndPoint(double x, double y, int mode) override;
    HRESULT GetAttachedElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second) override;
};

// The record of an arrow feature (made on first use).
KyrDrwArrowContents& KyrDrwArrowOf(KyrBaseUnknown* arrow);
