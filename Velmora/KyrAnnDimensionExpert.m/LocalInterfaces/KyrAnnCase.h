// Case analysers: the geometric core that computes the points of one radius, diameter or angle dimension from
// the 2D geometry of its selections. An expert makes one as a local object, configures it, calls Compute, reads
// back what it needs and destroys it.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnVersionServices.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"
#include "KyrTypes.h"

class KyrAnnCase {
public:
    // count geometries and associativities are copied, and a copy of every non-null given point (points holds
    // count pointers). A count below 1 or a missing array is a failed check: the analyser is left empty and its
    // Compute answers E_FAIL.
    KyrAnnCase(const int& count, const KyrAnn2DGeometry* geometries, const KyrMathPoint2D* const* points,
               const KyrAnnAssociativity* associativities, const KyrAnnConfiguration& configuration);
    virtual ~KyrAnnCase();
    KyrAnnCase(const KyrAnnCase&) = delete;
    KyrAnnCase& operator=(const KyrAnnCase&) = delete;

    // Keeps a copy of the point (replacing a previous one).
    virtual void SetPositioningPoint(const KyrMathPoint2D& point);
    // Stores both modes; measuring mode 4 also takes the vector as the measuring direction.
    virtual void SetMeasuringMode(int measuringMode, int representationMode, const KyrMathVector2D& direction);
    // Fills the description and copies the analyser's own count of associativities into associativities.
    virtual HRESULT Compute(const int& count, KyrAnnAssociativity* associativities, KyrAnnDescription& description) = 0;

    void SetPositioningMode(int mode) { _positioningMode = mode; }

protected:
    // The tolerance of kind k of the configuration's drafting tolerances.
    double Tolerance(int kind) const;
    // The analyser holds its geometries (a valid count and arrays were given).
    bool IsEmpty() const { return _geometries.empty(); }
    // Copies the first n held associativities into the output; E_FAIL for a null output or fewer held.
    HRESULT CopyAssociativities(int n, KyrAnnAssociativity* associativities) const;

    int _count = 0;
    std::optional<KyrMathPoint2D> _positioningPoint;
    KyrMathVector2D _measuringDirection;
    int _measuringMode = 3;
    int _representationMode = 3;
    std::vector<KyrAnn2DGeometry> _geometries;
    std::vector<KyrAnnAssociativity> _associativities;
    std::vector<KyrMathPoint2D> _givenPoints;
    KyrAnnConfiguration _configuration;
    int _positioningMode = 0;
};
