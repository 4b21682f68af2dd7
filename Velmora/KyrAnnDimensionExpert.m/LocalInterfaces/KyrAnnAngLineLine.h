// The case analyser of an angle between two 2D lines: vertex, sector, directions, arc radius and points.
#pragma once
#include <optional>

#include "KyrAnnCase.h"
#include "KyrAnnLine2D.h"
#include "KyrMathDirection2D.h"
#include "KyrMathLine2D.h"

class KyrAnnAngLineLine : public KyrAnnCase {
public:
    KyrAnnAngLineLine(const int& count, const KyrAnn2DGeometry* geometries, const KyrMathPoint2D* const* points,
                      const KyrAnnAssociativity* associativities, const KyrAnnConfiguration& configuration,
                      const double& radius, int buildOrigin);
    ~KyrAnnAngLineLine() override;

    HRESULT Compute(const int& count, KyrAnnAssociativity* associativities, KyrAnnDescription& description) override;

    // Creation mode 2 changes nothing; otherwise the creation mode, the sector (creation mode 0 only) and the
    // angle computation are stored. S_OK.
    HRESULT SetCreationMode(int creationMode, int sector, int angleComputation);
    // The vertex to take when the two lines are parallel and overlap (the centre of a half-turn arc between the
    // normals at its ends), instead of the middle of their nearest ends.
    void SetVertexOfParallelLines(const KyrMathPoint2D& vertex) { _parallelVertex = vertex; }
    void GetDirections(KyrMathDirection2D& dir1, KyrMathDirection2D& dir2) const {
        dir1 = _dir1;
        dir2 = _dir2;
    }
    int GetComputedSector() const { return _computedSector; }
    double GetRadius() const { return _radius; }
    int GetSector() const { return _sector; }
    const KyrMathPoint2D& GetVertex() const { return _vertex; }

private:
    HRESULT Analyse();
    // The angle of a sector between the directions of the two infinite lines, in [0, 2 pi).
    double SectorAngle(int sector) const;
    void MoveToOpposite();
    void MoveToAdjacent();
    void ExchangeLines();
    // Every pair of end points, one of each line, at least the annotation tolerance apart.
    bool EndsAllApart() const;
    // Point 4 or 5 and the extension-line kind of that side, from the line and the dimension point.
    void Anchor(const KyrAnnLine2D& line, const KyrMathPoint2D& point, KyrMathPoint2D& anchor, int& kind) const;

    int _creationMode = 2;
    int _sector = -1;
    int _angleComputation = 0;
    int _computedSector = -1;
    KyrMathPoint2D _s1, _e1, _s2, _e2;
    KyrMathPoint2D _p1, _p2;
    std::unique_ptr<KyrAnnLine2D> _l1, _l2;
    KyrMathLine2D _m1, _m2;
    KyrMathDirection2D _d1, _d2;
    int _kind = 0;
    KyrMathPoint2D _vertex;
    std::optional<KyrMathPoint2D> _parallelVertex;
    double _radius;
    int _buildOrigin;
    KyrMathDirection2D _dir1, _dir2;
};
