// Blanking polygons around drafting geometry: each holds its input grown by the margin. Points are x, y float
// pairs; the polygons run counter-clockwise.
#pragma once

class KyrMathPoint2Df;
class KyrMathDirection2Df;

class KyrDrwBlankingToolbox {
public:
    // Around the segment of two points: the rectangle from margin before the first point to margin beyond the
    // second, margin to either side (4 points into polygon, 8 floats). The mode is accepted as given.
    static void GetBlankingPolygonFromLine(const float points[4], float margin, int mode, float polygon[8]);
    // Around count points: their box grown by the margin, as a new array of 4 points (new[], freed by the
    // caller); null for no point.
    static float* GetBlankingPolygonFromPoints(int count, const float* points, float margin);
    // Around the circle: a new array of the 16 corners (new[]) of a regular polygon whose sides touch it.
    static float* GetBlankingPolygonFromCircle(const KyrMathPoint2Df& center, float radius);
    // Around the slot of four corners (the two ends of one straight side, then the other side's, so that corners
    // 1, 2 and 3, 4 lie at either end): both half circles grown by the margin, 9 corners each of a polygon whose
    // sides touch them (18 points into polygon, 36 floats). The mode is accepted as given.
    static void GetBlankingPolygonFromOblong(const float corners[8], float margin, int mode, float polygon[36]);
    // Cuts the polygon of count points along the line through point with that direction: the piece on the left
    // of the direction and the piece on its right, each cut back to margin away from the line (new[] arrays,
    // freed by the caller; count 0 and null for a piece nothing is left of). Answers 1 when the line crosses
    // the polygon; 0, with no piece, for a zero direction, a line missing the polygon or fewer than 3 points.
    static int SliceBlankingPolygon(int count, const float* points, const KyrMathPoint2Df& point,
                                    const KyrMathDirection2Df& direction, float margin, int& leftCount,
                                    float*& leftPoints, int& rightCount, float*& rightPoints);
};
