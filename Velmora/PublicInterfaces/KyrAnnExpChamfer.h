// The chamfer expert (dimension type 14): two or three lines of the view, line 1 the chamfer, lines 2 and 3 the
// edges it cuts (with two, the second edge is the perpendicular to line 2 through the far end of line 1). It
// finds the corners of the chamfer on the edges and dimensions it in one of two representation types: 2 across
// line 1 towards the meeting point of the edges (no value), 3 by a length expert run along line 2.
#pragma once
#include "KyrAnnExpert.h"
#include "KyrAnnLine2D.h"
#include "KyrMathLine2D.h"

class KyrAnnExpChamfer : public KyrAnnExpert {
public:
    KyrAnnExpChamfer(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                     KyrDimPositioningDomain domain, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    KyrAnnExpChamfer(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                     const KyrMathPoint2D& point, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    ~KyrAnnExpChamfer() override;

    // Stores the representation type in the expert and its description. S_OK.
    HRESULT SetChamferRepType(int type) override;

protected:
    HRESULT DispatchOperator3D2D() override;
    HRESULT Compute2DPoints() override;
    // A chamfer's value comes from its length expert (type 3) or is none (type 2).
    HRESULT ComputeValue() override;
    HRESULT CheckLocalRules() override;
    HRESULT CheckLocal2DRules() override;

    // The lines of the selections and the corners of the chamfer, as Compute2DPoints prepares them.
    struct Lines {
        int count = 0;
        KyrMathPoint2D s[3], e[3];
        KyrMathVector2D d[3];
        KyrMathLine2D l[3];
        const KyrAnnLine2D* line[3] = {nullptr, nullptr, nullptr};
        KyrMathPoint2D x0, x1;
    };

private:
    void Initialize();
    // The ambiguity points of the selections: where the lines after the first, as their draw items give them,
    // meet line 1. S_OK when one was set.
    HRESULT SetAmbiguityPoints();
    HRESULT Prepare(Lines& lines);
    HRESULT ComputeAcross(const Lines& lines);
    HRESULT ComputeAlong(const Lines& lines, KyrMathVector2D d1, KyrMathVector2D d2);

    int _chamferRepType = 3;
};
