/*
 * Computes polygons that cover segments, point sets, circles and slots, and cuts polygons along a
 * line. Round shapes are enclosed from outside, never cut short, and share CornerRadius for that
 * widening. Slicing first tests whether the line separates the corners, then runs one half-plane
 * clip twice with opposite signs. No state is kept between calls: a result goes into the caller's
 * array or into a new[] array that the caller must free.
 */
#include "KyrDrwBlankingToolbox.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "KyrMathConstants.h"
#include "KyrMathDirection2Df.h"
#include "KyrMathPoint2Df.h"

namespace {
// A polygon whose sides touch the circle of radius r at every step of pi/8 has its corners at r / cos(pi/16).
double CornerRadius(double radius) {
    // A side spans pi/8, so its middle, the point nearest the centre, lies pi/16 from either
    // corner at corner * cos(pi/16). For radius 10 the corners lie at about 10.196.
    return radius / std::cos(KyrPI / 16.0);
}
}  // namespace

void KyrDrwBlankingToolbox::GetBlankingPolygonFromLine(const float points[4], float margin, int, float polygon[8]) {
    double ux = points[2] - points[0], uy = points[3] - points[1];
    double length = std::hypot(ux, uy);
    // Two coincident points give no direction. The x axis is used instead of dividing by zero, and
    // the result is a square of side 2 * margin about the point.
    if (length > 0.0) {
        ux /= length;
        uy /= length;
    } else {
        ux = 1.0;
        uy = 0.0;
    }
    // n is the unit direction turned a quarter to the left and scaled to margin; a and b are the
    // ends pushed outwards. From (0, 0) to (10, 0) with margin 1, n is (0, 1) and the corners are
    // (-1, -1), (11, -1), (11, 1), (-1, 1).
    const double nx = -uy * margin, ny = ux * margin;
    const double ax = points[0] - ux * margin, ay = points[1] - uy * margin;
    const double bx = points[2] + ux * margin, by = points[3] + uy * margin;
    const double corners[8] = {ax - nx, ay - ny, bx - nx, by - ny, bx + nx, by + ny, ax + nx, ay + ny};
    for (int i = 0; i < 8; ++i) polygon[i] = static_cast<float>(corners[i]);
}

float* KyrDrwBlankingToolbox::GetBlankingPolygonFromPoints(int count, const float* points, float margin) {
    if (count < 1 || !points) return nullptr;
    float xMin = points[0], xMax = points[0], yMin = points[1], yMax = points[1];
    for (int i = 1; i < count; ++i) {
        xMin = std::min(xMin, points[2 * i]);
        xMax = std::max(xMax, points[2 * i]);
        yMin = std::min(yMin, points[2 * i + 1]);
        yMax = std::max(yMax, points[2 * i + 1]);
    }
    xMin -= margin;
    yMin -= margin;
    xMax += margin;
    yMax += margin;
    return new float[8]{xMin, yMin, xMax, yMin, xMax, yMax, xMin, yMax};
}

float* KyrDrwBlankingToolbox::GetBlankingPolygonFromCircle(const KyrMathPoint2Df& center, float radius) {
    auto* polygon = new float[32];
    const double corner = CornerRadius(radius);
    for (int k = 0; k < 16; ++k) {
        // Starting half a step in puts the corners at odd multiples of pi/16, so the sides touch
        // the circle at the multiples of pi/8, the axis directions included.
        const double angle = KyrPI / 16.0 + k * KyrPI / 8.0;
        polygon[2 * k] = static_cast<float>(center.GetX() + corner * std::cos(angle));
        polygon[2 * k + 1] = static_cast<float>(center.GetY() + corner * std::sin(angle));
    }
    return polygon;
}

void KyrDrwBlankingToolbox::GetBlankingPolygonFromOblong(const float corners[8], float margin, int, float polygon[36]) {
    // The two ends: the middle of corners 1 and 2, and of corners 3 and 4, with half their distance as radius.
    const double c1x = (corners[0] + corners[2]) / 2.0, c1y = (corners[1] + corners[3]) / 2.0;
    const double c2x = (corners[4] + corners[6]) / 2.0, c2y = (corners[5] + corners[7]) / 2.0;
    const double r1 = std::hypot(corners[2] - corners[0], corners[3] - corners[1]) / 2.0 + margin;
    const double r2 = std::hypot(corners[6] - corners[4], corners[7] - corners[5]) / 2.0 + margin;
    double ux = c1x - c2x, uy = c1y - c2y;
    double length = std::hypot(ux, uy);
    // Points from the second end to the first. If the two middles coincide the axis is 0 and the
    // half circles together make a full turn about the shared middle.
    double axis = length > 0.0 ? std::atan2(uy, ux) : 0.0;
    // The half circle of the first end faces away from the second; the second's the other way.
    int k = 0;
    for (int end = 0; end < 2; ++end) {
        const double cx = end == 0 ? c1x : c2x, cy = end == 0 ? c1y : c2y;
        const double corner = CornerRadius(end == 0 ? r1 : r2);
        const double facing = axis + (end == 0 ? 0.0 : KyrPI);
        for (int step = 0; step < 9; ++step, ++k) {
            // Nine corners span the half turn from facing - pi/2 to facing + pi/2. With axis 0 the
            // first end runs from -90 to 90 degrees and the second from 90 to 270, so the outline
            // stays counter-clockwise. k runs on over both ends and fills points 0 to 17.
            const double angle = facing - KyrPIBY2 + step * KyrPI / 8.0;
            polygon[2 * k] = static_cast<float>(cx + corner * std::cos(angle));
            polygon[2 * k + 1] = static_cast<float>(cy + corner * std::sin(angle));
        }
    }
}

namespace {
// The part of the polygon whose signed distance to the line (along the normal, times sign) is at least margin.
float* KeepBeyond(int count, const float* points, const double normal[2], const double origin[2], double sign,
                  double margin, int& kept) {
    std::vector<double> made;
    // Margin is already subtracted, so 0 is the shifted cut line itself, and a corner exactly on
    // it is kept.
    auto distance = [&](int i) {
        return sign * (normal[0] * (points[2 * i] - origin[0]) + normal[1] * (points[2 * i + 1] - origin[1])) -
               margin;
    };
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const double di = distance(i), dj = distance(j);
        if (di >= 0.0) {
            made.push_back(points[2 * i]);
            made.push_back(points[2 * i + 1]);
        }
        // Corners i and j lie on different sides of the cut, so di - dj cannot be 0 and t stays
        // within 0 and 1. With di = 3 and dj = -1, t is 0.75. Adding the crossing after corner i
        // keeps the outline in order.
        if ((di >= 0.0) != (dj >= 0.0)) {
            const double t = di / (di - dj);
            made.push_back(points[2 * i] + t * (points[2 * j] - points[2 * i]));
            made.push_back(points[2 * i + 1] + t * (points[2 * j + 1] - points[2 * i + 1]));
        }
    }
    kept = static_cast<int>(made.size() / 2);
    // Fewer than three points enclose no area. A piece that lies wholly within margin of the line
    // ends here, with a count of 0 to match the null pointer.
    if (kept < 3) {
        kept = 0;
        return nullptr;
    }
    float* piece = new float[made.size()];
    for (size_t i = 0; i < made.size(); ++i) piece[i] = static_cast<float>(made[i]);
    return piece;
}
}  // namespace

int KyrDrwBlankingToolbox::SliceBlankingPolygon(int count, const float* points, const KyrMathPoint2Df& point,
                                                const KyrMathDirection2Df& direction, float margin, int& leftCount,
                                                float*& leftPoints, int& rightCount, float*& rightPoints) {
    // Cleared before any check, so each early return leaves counts of 0 and null pointers.
    leftCount = rightCount = 0;
    leftPoints = rightPoints = nullptr;
    const double dx = direction.GetX(), dy = direction.GetY(), length = std::hypot(dx, dy);
    // Written as a negation so that a length that is not a number is turned away as well as 0.
    if (!points || count < 3 || !(length > 0.0)) return 0;
    // The direction turned a quarter to the left, which makes distances positive on the left:
    // direction (1, 0) gives normal (0, 1).
    const double normal[2] = {-dy / length, dx / length};
    const double origin[2] = {point.GetX(), point.GetY()};
    bool left = false, right = false;
    for (int i = 0; i < count; ++i) {
        const double d = normal[0] * (points[2 * i] - origin[0]) + normal[1] * (points[2 * i + 1] - origin[1]);
        // The tests are strict, so a line that only touches a corner or runs along a side of a
        // convex polygon finds corners on one side alone and answers 0. Margin plays no part here.
        left = left || d > 0.0;
        right = right || d < 0.0;
    }
    if (!left || !right) return 0;
    // The answer is 1 even if margin leaves a piece empty. A square from 0 to 10 cut along y = 5
    // in direction (1, 0) with margin 1 gives y 6 to 10 on the left and 0 to 4 on the right; with
    // margin 6 both pieces are null.
    leftPoints = KeepBeyond(count, points, normal, origin, 1.0, margin, leftCount);
    rightPoints = KeepBeyond(count, points, normal, origin, -1.0, margin, rightCount);
    return 1;
}
