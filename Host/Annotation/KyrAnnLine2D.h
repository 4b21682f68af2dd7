// A 2D line of an annotation, under an annotation configuration: its start and end, unit direction and
// characteristics (KyrAnnLineCharacteristics: 0 a segment; 1 one end infinite; 2 infinite both ways, through an
// origin point). An infinite end lies t0 away from the finite point or the origin; each end has characteristics of
// its own (0 finite, 1 infinite). A line may be an axis (IsAxis; a 2D geometry then holds a KyrAnnAxis2D).
#pragma once
#include "KyrAnn2DElement.h"
#include "KyrMathDirection2D.h"
#include "KyrMathLine2D.h"
#include "KyrMathPoint2D.h"

class KyrAnnLine2D : public KyrAnn2DElement {
public:
    // The line of two points: the segment from the first to the second (characteristics 0, as Segment); through
    // points within t1 of each other it is no line but a point (IsPoint 1, characteristics 1, no direction). The
    // infinite line through two points is an extended line (KyrAnnExtLine2D).
    KyrAnnLine2D(const KyrMathPoint2D& start, const KyrMathPoint2D& end, const KyrAnnConfiguration& configuration);
    // A segment from start to end (characteristics 0).
    static KyrAnnLine2D Segment(const KyrMathPoint2D& start, const KyrMathPoint2D& end,
                                const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default);
    // A line from a finite start along a direction, its end infinite (characteristics 1); with endInfinite
    // false, the end is the finite point and the start lies t0 back along the direction.
    static KyrAnnLine2D HalfLine(const KyrMathPoint2D& finite, const KyrMathVector2D& direction, bool endInfinite,
                                 const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default);
    // The infinite line through an origin along a direction (characteristics 2).
    static KyrAnnLine2D Infinite(const KyrMathPoint2D& origin, const KyrMathVector2D& direction,
                                 const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default);

    int GetCharacteristics() const { return _characteristics; }
    // 0 when the end (0 start, 1 end) is finite, 1 when infinite.
    int GetPointCharacteristics(int end) const { return end == 0 ? _startInfinite : _endInfinite; }
    const KyrMathVector2D& GetDirection() const { return _direction; }
    const KyrMathPoint2D& GetStart() const { return _curve.GetVertices()[0]; }
    const KyrMathPoint2D& GetEnd() const { return _curve.GetVertices()[1]; }
    // The origin of an infinite line; the start of another.
    const KyrMathPoint2D& GetOriginPoint() const { return _origin; }
    // 1 when the line has no direction (its ends within t1).
    int IsPoint() const { return _direction.SquareNorm() == 0.0 ? 1 : 0; }
    // The host line from start to end (its scale is the line's length).
    KyrMathLine2D AsLine() const { return KyrMathLine2D(GetStart(), GetEnd() - GetStart()); }
    int IsAxis() const { return _axis ? 1 : 0; }
    void SetAxis(bool axis) { _axis = axis; }

protected:
    KyrAnnLine2D(const KyrGeoCurve2D& curve, const KyrMathPoint2D& origin, int characteristics, int startInfinite,
                 int endInfinite, const KyrAnnConfiguration& configuration);

private:
    void Relimited() override;

    KyrMathVector2D _direction;
    KyrMathPoint2D _origin;
    int _characteristics = 0;
    int _startInfinite = 0, _endInfinite = 0;
    bool _axis = false;
};

// An axis line (of a cylinder, a hole ...): a line flagged as an axis, which 2D geometries keep as this class.
class KyrAnnAxis2D : public KyrAnnLine2D {
public:
    explicit KyrAnnAxis2D(const KyrAnnLine2D& line) : KyrAnnLine2D(line) { SetAxis(true); }
};
