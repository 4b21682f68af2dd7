/*
 * Computes an angle dimension between two lines and writes its vertex, arc ends and line anchors
 * into a description. Compute runs Analyse first, which finds the vertex and puts one side point,
 * _p1 and _p2, on each line; the directions, the radius and the anchors all follow from these. The
 * side points come from a sector number in creation mode 0, and otherwise from the points given at
 * construction. SetCreationMode, SetVertexOfParallelLines and SetPositioningPoint therefore have
 * to be called before Compute, and the getters tell the computed values only after it.
 */
#include "KyrAnnAngLineLine.h"

#include <cmath>
#include <utility>

#include "KyrAnnCaseGeometry.h"
#include "KyrAnnMathToolbox.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"

KyrCheckSource("KyrAnnDimensionExpert.m/src/KyrAnnAngLineLine.cpp");

namespace {
// Distance from the vertex of the side points built from a sector number; it also weighs in
// Compute's search for the nearest line end.
constexpr double SideLength = 10.0;
// Starting bound of the search for the nearest ends; if no pair lies closer, the two start points
// are used.
constexpr double FarDistance = 1.0e9;

// The sector reached from each sector of 0 to 7 across the vertex, and beside it.
constexpr int OppositeSector[8] = {4, 5, 6, 7, 0, 1, 2, 3};
constexpr int AdjacentSector[8] = {1, 0, 3, 2, 5, 4, 7, 6};

KyrMathPoint2D Middle(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return a + (b - a) * 0.5;
}

KyrMathPoint2D Reflect(const KyrMathPoint2D& point, const KyrMathPoint2D& centre) {
    return centre + (centre - point);
}

// Both vectors point to the same side in x (both components positive or both negative), or failing that in y.
bool SameSide(const KyrMathVector2D& a, const KyrMathVector2D& b) {
    auto same = [](double u, double v) { return (u > 0.0 && v > 0.0) || (u < 0.0 && v < 0.0); };
    return same(a.GetX(), b.GetX()) || same(a.GetY(), b.GetY());
}

// The angle from a to b brought into [0, 2 pi).
double PositiveAngle(const KyrMathVector2D& a, const KyrMathVector2D& b) {
    // A signed angle of -60 degrees becomes 300.
    double angle = a.GetAngleTo(b);
    if (angle < 0.0) angle += 2.0 * KyrPI;
    return angle;
}
}  // namespace

KyrAnnAngLineLine::KyrAnnAngLineLine(const int& count, const KyrAnn2DGeometry* geometries,
                                     const KyrMathPoint2D* const* points, const KyrAnnAssociativity* associativities,
                                     const KyrAnnConfiguration& configuration, const double& radius, int buildOrigin)
    : KyrAnnCase(count, geometries, points, associativities, configuration),
      _radius(radius),
      _buildOrigin(buildOrigin) {}

KyrAnnAngLineLine::~KyrAnnAngLineLine() = default;

HRESULT KyrAnnAngLineLine::SetCreationMode(int creationMode, int sector, int angleComputation) {
    // The mode keeps its initial value 2 or an earlier setting, and so do the sector and the angle
    // computation.
    if (creationMode == 2) return S_OK;
    _creationMode = creationMode;
    if (creationMode == 0) _sector = sector;
    _angleComputation = angleComputation;
    return S_OK;
}

double KyrAnnAngLineLine::SectorAngle(int sector) const {
    switch (sector) {
        case 1:
            return PositiveAngle(_d2, -_d1);
        case 3:
            return PositiveAngle(-_d2, _d1);
        case 4:
        case 6:
            return PositiveAngle(_d2, _d1);
        case 5:
            return PositiveAngle(_d1, -_d2);
        case 7:
            return PositiveAngle(-_d1, _d2);
        default:
            return PositiveAngle(_d1, _d2);
    }
}

void KyrAnnAngLineLine::MoveToOpposite() {
    // The initial sector -1 has no entry in the table and stays as it is.
    if (_sector < 0 || _sector > 7) return;
    _sector = OppositeSector[_sector];
    _computedSector = _sector;
}

void KyrAnnAngLineLine::MoveToAdjacent() {
    if (_sector < 0 || _sector > 7) return;
    _sector = AdjacentSector[_sector];
    _computedSector = _sector;
}

// Keeps each side point with its own segment and ends, which Compute relies on when it pairs _p1
// with _l1. The infinite lines _m1, _m2 and directions _d1, _d2 stay in the order of the given
// geometries.
void KyrAnnAngLineLine::ExchangeLines() {
    std::swap(_s1, _s2);
    std::swap(_e1, _e2);
    std::swap(_p1, _p2);
    std::swap(_l1, _l2);
}

bool KyrAnnAngLineLine::EndsAllApart() const {
    // This tolerance is not taken from the configuration, unlike that of Tolerance.
    const double tolerance = GetAnnTolerance(1);
    for (const KyrMathPoint2D* a : {&_s1, &_e1})
        for (const KyrMathPoint2D* b : {&_s2, &_e2})
            if (a->DistanceTo(*b) < tolerance) return false;
    return true;
}

// Unusable geometries give E_UNEXPECTED, lines without a common vertex E_INVALIDARG; Compute turns
// both into E_FAIL. The sector must be settled before the side points are built, and the vertex
// before either way of building them.
HRESULT KyrAnnAngLineLine::Analyse() {
    // 1. Two readable lines that are not points.
    if (!KyrCheckPointer(_count >= 2 && _geometries.size() >= 2 ? _geometries.data() : nullptr, "geometries"))
        return E_UNEXPECTED;
    if (!KyrCheckBool(_geometries[0].GetGeometryType() == 2 && _geometries[1].GetGeometryType() == 2, "two lines"))
        return E_UNEXPECTED;
    if (const KyrAnnLine2D* line = _geometries[0].AsLine()) _l1 = std::make_unique<KyrAnnLine2D>(*line);
    if (const KyrAnnLine2D* line = _geometries[1].AsLine()) _l2 = std::make_unique<KyrAnnLine2D>(*line);
    if (!KyrCheckPointer(_l1 && _l2 ? _l1.get() : nullptr, "line")) return E_UNEXPECTED;
    if (!KyrCheckBool(!_l1->IsPoint() && !_l2->IsPoint(), "line is a point")) return E_UNEXPECTED;

    // 2. The infinite lines.
    _m1 = _l1->AsLine();
    _m2 = _l2->AsLine();
    _d1 = KyrMathDirection2D(_m1.GetDirection());
    _d2 = KyrMathDirection2D(_m2.GetDirection());

    // 3. The angle computation brings the sector to the angle it asks for.
    if (_angleComputation != 0) {
        // Computations 1, 3 and 4 first bring the angle to at most a half turn, 2 to more than
        // one. Then 1 asks for the acute angle and 4 for the obtuse one. For lines at 0 and 60
        // degrees, sector 5 under computation 1 goes from 240 to 120 in sector 1, then to 60 in
        // sector 0.
        double alpha = SectorAngle(_sector);
        if (_angleComputation == 1 || _angleComputation == 3 || _angleComputation == 4) {
            if (alpha > KyrPI) MoveToOpposite();
        } else if (_angleComputation == 2) {
            if (!(alpha > KyrPI)) MoveToOpposite();
        }
        // Measured again because the move above may have changed the sector.
        alpha = SectorAngle(_sector);
        if (_angleComputation == 1 && alpha > KyrPI / 2.0) MoveToAdjacent();
        if (_angleComputation == 4 && alpha < KyrPI / 2.0) MoveToAdjacent();
    }

    // 4. End points.
    _s1 = _l1->GetStart();
    _e1 = _l1->GetEnd();
    _s2 = _l2->GetStart();
    _e2 = _l2->GetEnd();

    // 5. The vertex.
    const double annTolerance = GetAnnTolerance(1);
    double t1 = 0.0, t2 = 0.0;
    _kind = KyrAnnCaseGeometry::Intersect(_m1, _m2, t1, t2, _configuration);
    if (_kind == 0) {
        // Lines found parallel and apart still count as overlapping when one of these three ends
        // lies within the annotation tolerance of the other line.
        const bool apart = _m1.DistanceTo(_s2) >= annTolerance && _m1.DistanceTo(_e2) >= annTolerance &&
                           _m2.DistanceTo(_s1) >= annTolerance;
        if (!KyrAnnMathToolbox::AreVectorsParallel(_d1, _d2, 2) || apart) return E_INVALIDARG;
        _kind = 2;
    } else if (_kind == 1) {
        // Nearly identical lines can still yield a crossing point, so they are sorted out before
        // t1 is used.
        if (KyrAnnCaseGeometry::AreIdenticalLines(_m1, _m2, _configuration) == S_OK)
            _kind = 2;
        else
            _vertex = _m1.GetPoint(t1);
    }
    if (_kind == 2 && _parallelVertex) {
        _vertex = *_parallelVertex;
    } else if (_kind == 2) {
        double best = FarDistance;
        const KyrMathPoint2D* pair[2] = {&_s1, &_s2};
        for (const KyrMathPoint2D* a : {&_s1, &_e1})
            for (const KyrMathPoint2D* b : {&_s2, &_e2}) {
                const double distance = a->DistanceTo(*b);
                if (distance < best) {
                    best = distance;
                    pair[0] = a;
                    pair[1] = b;
                }
            }
        // Segments from 0 to 4 and from 10 to 15 on one axis have 4 and 10 as nearest ends, so the
        // vertex falls at 7.
        _vertex = Middle(*pair[0], *pair[1]);
    } else if (_kind != 1) {
        return E_INVALIDARG;
    }

    if (_creationMode == 0) {
        // 6. The sector is given.
        _computedSector = _sector;
        if (_sector >= 0 && _sector <= 7) {
            _p1 = _vertex + _d1 * SideLength;
            _p2 = _sector % 2 == 0 ? _vertex + _d2 * SideLength : _vertex - _d2 * SideLength;
            if (_sector % 2 == 1 && _configuration.IsEffective(52100) && _kind == 2 && EndsAllApart() &&
                SameSide(_p1 - _vertex, _p2 - _vertex))
                _p2 = _vertex + _d2 * SideLength;
        }
        // Exchanging makes the angle from _p1 to _p2 equal SectorAngle: for lines at 0 and 60
        // degrees, sector 4 runs from 60 to 0, which is 300.
        if (_sector == 1 || _sector == 3 || _sector == 4 || _sector == 6) ExchangeLines();
        if (_sector == 2 || _sector == 3 || _sector == 6 || _sector == 7) {
            _p1 = Reflect(_p1, _vertex);
            _p2 = Reflect(_p2, _vertex);
        }
        return S_OK;
    }

    // 7. The sector is computed from the given points.
    const bool change10 = _configuration.IsEffective(10) != 0;
    const KyrMathPoint2D given1 = _givenPoints.empty() ? KyrMathPoint2D() : _givenPoints[0];
    const KyrMathPoint2D given2 = _givenPoints.size() < 2 ? KyrMathPoint2D() : _givenPoints[1];
    _p1 = _givenPoints.empty() && change10 ? Middle(_s1, _e1) : _m1.Project(given1);
    _p2 = _givenPoints.size() < 2 && change10 ? Middle(_s2, _e2) : _m2.Project(given2);
    const double tolerance1 = Tolerance(1);
    KyrMathVector2D w1 = _p1 - _vertex, w2 = _p2 - _vertex;
    // A point on the vertex gives no direction, so the middle of the segment and the segment's own
    // vector stand in.
    if (w1.Norm() < tolerance1) {
        _p1 = Middle(_s1, _e1);
        w1 = _e1 - _s1;
    }
    if (w2.Norm() < tolerance1) {
        _p2 = Middle(_s2, _e2);
        w2 = _e2 - _s2;
    }
    // Puts the sides in the order that makes the signed angle between them positive or zero.
    if (_creationMode == 2 && w1.AngleTo(w2) < 0.0) {
        std::swap(w1, w2);
        ExchangeLines();
    }
    double c1 = w1.Dot(_d1);
    const double c2 = w2.Dot(_d2);
    if (_kind == 2 && EndsAllApart() && SameSide(w1, w2)) {
        // Subtracting the vector twice carries the point across the vertex, from 5 to -5 for a
        // vertex at 0, so that separate collinear segments span a half turn.
        _p1 = _p1 - w1 * 2.0;
        c1 = (_p1 - _vertex).Dot(_d1);
    }
    // The signs tell whether each side runs along or against its line. The order matters for
    // zeros: c1 = 0 with c2 = -3 gives sector 2, not 5.
    if (c1 >= 0.0 && c2 >= 0.0)
        _computedSector = 0;
    else if (c1 <= 0.0 && c2 <= 0.0)
        _computedSector = 2;
    else if (c1 >= 0.0 && c2 <= 0.0)
        _computedSector = 5;
    else
        _computedSector = 7;
    return S_OK;
}

void KyrAnnAngLineLine::Anchor(const KyrAnnLine2D& line, const KyrMathPoint2D& point, KyrMathPoint2D& anchor,
                               int& kind) const {
    if (line.IsAxis()) {
        anchor = line.GetStart();
        return;
    }
    if (line.GetCharacteristics() == 2) {
        anchor = line.GetOriginPoint();
        return;
    }
    // For a line from 0 to 10, a point at 12 anchors at 10 and keeps the kind, and one at 4
    // anchors at 0 with kind 2. A point at 10 itself would leave no distance to the anchor, so the
    // far end 0 is taken. Equal distances choose the start.
    const KyrMathPoint2D& start = line.GetStart();
    const KyrMathPoint2D& end = line.GetEnd();
    const bool endNearer = point.DistanceTo(end) < point.DistanceTo(start);
    anchor = endNearer ? end : start;
    if (anchor.DistanceTo(point) < Tolerance(1)) {
        anchor = endNearer ? start : end;
        kind = 2;
    }
    if ((point - start).Dot(point - end) <= 0.0) kind = 2;
}

HRESULT KyrAnnAngLineLine::Compute(const int&, KyrAnnAssociativity* associativities, KyrAnnDescription& description) {
    // 1. Mode and associativities.
    description.SetMode(4);
    if (IsEmpty() || FAILED(CopyAssociativities(2, associativities))) return E_FAIL;

    // 2. The analysis.
    if (FAILED(Analyse())) return E_FAIL;
    description.SetPoint(3, _vertex);

    // 3. Directions of the two sides.
    const double tolerance1 = Tolerance(1);
    const KyrMathVector2D u1 = _p1 - _vertex, u2 = _p2 - _vertex;
    const double len1 = u1.Norm(), len2 = u2.Norm();
    // A side point on the vertex has no direction to normalise, so the line's own is used.
    _dir1 = len1 < tolerance1 ? KyrMathDirection2D(_l1->GetDirection()) : KyrMathDirection2D(u1);
    _dir2 = len2 < tolerance1 ? KyrMathDirection2D(_l2->GetDirection()) : KyrMathDirection2D(u2);

    // 4. The arc radius.
    if (_positioningPoint) {
        _radius = _vertex.DistanceTo(*_positioningPoint);
    } else if (_buildOrigin != 10 && _buildOrigin != 17) {
        // The arc passes the given radius beyond the nearest end of a side. An infinite end lies at the
        // coordinate bound, so anchoring there would put the arc out of bounds: such an end is no anchor.
        const KyrMathPoint2D* ends[4] = {&_s1, &_e1, &_s2, &_e2};
        const bool finite[4] = {_l1->GetPointCharacteristics(0) == 0, _l1->GetPointCharacteristics(1) == 0,
                                _l2->GetPointCharacteristics(0) == 0, _l2->GetPointCharacteristics(1) == 0};
        const double distances[4] = {_p1.DistanceTo(_s1), _p1.DistanceTo(_e1), _p2.DistanceTo(_s2),
                                     _p2.DistanceTo(_e2)};
        double smallest = Tolerance(0);
        for (int i = 0; i < 4; ++i)
            if (finite[i]) smallest = std::fmin(smallest, distances[i]);
        // The exact comparison works because smallest is a copy of one of the distances unless the
        // starting tolerance was lower; on a tie the first end wins.
        int found = -1;
        for (int i = 0; i < 4 && found < 0; ++i)
            if (finite[i] && distances[i] == smallest) found = i;
        const KyrMathPoint2D anchor = found >= 0 ? *ends[found] : KyrMathPoint2D();
        KyrMathVector2D direction;
        if (found == 0 || found == 1)
            direction = (anchor - _vertex).Norm() < tolerance1 ? _l1->GetDirection() : KyrMathDirection2D(u1);
        else
            direction = (anchor - _vertex).Norm() < tolerance1 ? _l2->GetDirection() : KyrMathDirection2D(u2);
        // With the vertex at 0, the nearest end at 8 and a given radius of 5, the arc radius
        // becomes 13. The constructor's value is overwritten here.
        _radius = _vertex.DistanceTo(anchor + direction * _radius);
    }
    // A radius too small to draw, as from a positioning point on the vertex, is replaced by the
    // length of the two side vectors' sum: about 14.14 for perpendicular sides of 10.
    if (_radius < 10.0 * tolerance1) _radius = (_dir1 * len1 + _dir2 * len2).Norm();

    // 5. The ends of the arc.
    const KyrMathPoint2D point1 = _vertex + _dir1 * _radius;
    const KyrMathPoint2D point2 = _vertex + _dir2 * _radius;
    description.SetPoint(1, point1);
    description.SetPoint(2, point2);

    // 6, 7. Anchors on the lines and the extension-line kinds.
    int left = 1, right = 1;
    // Read first because Anchor only ever changes a kind to 2 and otherwise leaves the
    // description's own.
    description.GetExtLineVisibility(left, right);
    KyrMathPoint2D anchor1, anchor2;
    Anchor(*_l1, point1, anchor1, left);
    Anchor(*_l2, point2, anchor2, right);
    description.SetPoint(4, anchor1);
    description.SetPoint(5, anchor2);
    description.SetExtLineVisibility(left, right);

    // 8. The sector indicator.
    if (_sector == 1 || _sector == 3 || _sector == 4 || _sector == 6) description.SetSectorIndicator(0);
    return S_OK;
}
