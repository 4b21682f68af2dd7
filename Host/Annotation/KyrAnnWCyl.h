// A cylinder or cone face seen in a plane (an annotable whose element is such a face, KyrAnn3DElement): its axis,
// radius and the two generators on its outline. Looking along the view normal n with the axis a and
// s = (n × a)/|n × a|, the left edge lies at +r·s from the axis, the right edge at −r·s.
#pragma once
#include "KyrAnn3DElement.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnLine.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint2D.h"

// What the cylinder and the cone share: a face of revolution of one surface type seen in a plane.
class KyrAnnWRevolution {
public:
    // The axis from the base centre to the top centre; E_FAIL, line untouched, for an element of another kind.
    HRESULT GetAxisLine(KyrAnnLine& axis) const;
    // The base radius; 0 for an element of another kind.
    double GetRadius() const;
    // The right and left generators (lines base to top); E_FAIL, untouched, for another kind or an axis along
    // the view normal.
    HRESULT GetRightEdge(KyrAnn3DGeometry& edge) const;
    HRESULT GetLeftEdge(KyrAnn3DGeometry& edge) const;
    // What the face gives as seen: the generator nearest the pick (a selection's own pick when none is given),
    // its record's word 1 being 0 for the left edge and 1 for the right one; without pick, the generator a
    // parent's stored record (real 1 above 0) names in word 1 (0 or 1), else the right one, a stored record's
    // other word 1 (2 both generators) being kept; seen along its axis, the end circle facing the view, word 1
    // being 2 for the base and 3 for the top; word 6 is the face's cell index. E_FAIL, outputs untouched, for an
    // element of another kind.
    HRESULT Extract(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity) const;

protected:
    KyrAnnWRevolution(int surfaceType, const KyrMathPlane& plane, const KyrAnnAnnotable& annotable,
                      const KyrMathPoint2D* pick);

    KyrMathPlane _plane;
    const KyrAnn3DElement* _face = nullptr;
    bool _hasPick = false;
    KyrMathPoint2D _pick;
    bool _hasRecord = false;
    int _recorded = 0;
};

class KyrAnnWCyl : public KyrAnnWRevolution {
public:
    // The annotable's cylinder face in the plane, picked at the point (none: the selection's own pick, if any).
    KyrAnnWCyl(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable, const KyrMathPoint2D* pick = nullptr)
        : KyrAnnWRevolution(2, plane, annotable, pick) {}
};

// A cone face (apex, axis a, half-angle α): its generators run from the apex along a·cos α ± s·sin α (the left
// one with +), between its base and top circles.
class KyrAnnWCone : public KyrAnnWRevolution {
public:
    KyrAnnWCone(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable, const KyrMathPoint2D* pick = nullptr)
        : KyrAnnWRevolution(3, plane, annotable, pick) {}
    // The half-angle α (radians) and the apex: S_OK; E_FAIL, untouched, for no cone face or a cone of equal
    // radii (a cylinder: no apex).
    HRESULT GetHalfAngle(double& angle) const;
    HRESULT GetApex(KyrMathPoint& apex) const;
};
