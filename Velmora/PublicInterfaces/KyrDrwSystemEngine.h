// The layout engine of dimension systems. The geometric queries on one member that every engine shares: the ends
// of its dimension line and its sort key, its normal or bisector, its extension lines, the code of its value's
// position and the scale of its view. They keep no state and read the member through its interfaces.
#pragma once
#include <vector>

#include "KyrMathLine2D.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

class KyrIDrwDimDimension;

class KyrDrwSystemEngine {
public:
    // The ends A, B of the member's dimension line and its key (the angle of an angular member, else the distance
    // from A to B); E_FAIL for a null member or one without dimension line.
    static HRESULT ComputeMemberExtent(KyrIDrwDimDimension* member, KyrMathPoint2D& a, KyrMathPoint2D& b, double& key,
                                       unsigned char graphic);
    // D1, two directions at D1, D2, two directions at D2, the middle, the normal (bisector), and the centre (may be
    // null). S_OK; E_FAIL for a null member. A missing part leaves its points at (0, 0).
    static HRESULT ComputeMemberGeometry(KyrIDrwDimDimension* member, KyrMathPoint2D& d1, KyrMathVector2D& out2,
                                         KyrMathVector2D& out3, KyrMathPoint2D& d2, KyrMathVector2D& out5,
                                         KyrMathVector2D& out6, KyrMathPoint2D& middle, KyrMathVector2D& normal,
                                         KyrMathPoint2D* centre = nullptr);
    // P1 when it is not farther from the line than P2 and P3, else P2 when not farther than P1 and P3, else P3.
    static KyrMathPoint2D NearestToReferenceLine(const KyrMathLine2D& line, const KyrMathPoint2D& p1,
                                                 const KyrMathPoint2D& p2, const KyrMathPoint2D& p3);
    // The geometry element of extension line k (1, 2) from the member's constraint; a connector is duplicated.
    static HRESULT GetExtensionLineGeometry(KyrIDrwDimDimension* member, int k, KyrBaseUnknown_var& element);
    // The two extension lines (points compared exactly).
    static HRESULT ComputeExtensionLines(KyrIDrwDimDimension* member, KyrMathLine2D& line1, KyrMathLine2D& line2);
    // The first pair of points whose distance exceeds every one before; E_FAIL with fewer than two points. The
    // outputs start as points 1 and 2.
    static HRESULT FarthestPair(const std::vector<KyrMathPoint2D>& points, KyrMathPoint2D& p, KyrMathPoint2D& q);
    // 0 to 8 from the value's "Reference" and "Orientation"; the shift when the orientation is 2 and it is asked.
    static int GetValuePositionCode(KyrIDrwDimDimension* member, double* shift = nullptr);
    // The extent of the value's text box along the dimension line; 0.0 when it cannot be read.
    static double GetValueLength(KyrIDrwDimDimension* member);
    // The scale of the member's view; 1.0 when it cannot be read.
    static double GetViewScale(KyrIDrwDimDimension* member);
};
