// A cylinder face seen in a plane (an annotable whose element is a cylinder face, KyrAnn3DElement): its axis,
// radius and the two generators on its outline. Looking along the view normal n with the axis a, the right edge
// lies at +r·(a × n)/|a × n| from the axis, the left edge at −r·(a × n)/|a × n|.
#pragma once
#include "KyrAnn3DElement.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnLine.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint2D.h"

class KyrAnnWCyl {
public:
    // The annotable's cylinder face in the plane, picked at the point (none: no pick).
    KyrAnnWCyl(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable, const KyrMathPoint2D* pick = nullptr);

    // The axis from the base centre to the top centre; E_FAIL, line untouched, for an element that is no
    // cylinder face.
    HRESULT GetAxisLine(KyrAnnLine& axis) const;
    // The radius; 0 for no cylinder face.
    double GetRadius() const;
    // The right and left generators (lines base to top); E_FAIL, untouched, for no cylinder face or an axis
    // along the view normal.
    HRESULT GetRightEdge(KyrAnn3DGeometry& edge) const;
    HRESULT GetLeftEdge(KyrAnn3DGeometry& edge) const;
    // What the face gives as seen: the generator nearest the pick (the right one without pick), its record's
    // word 1 being 0 for the left edge and 1 for the right one; seen along its axis, the end circle facing the
    // view, word 1 being 2 for the base and 3 for the top; word 6 is the face's cell index.
    // E_FAIL, outputs untouched, for no cylinder face.
    HRESULT Extract(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity) const;

private:
    KyrMathPlane _plane;
    const KyrAnn3DElement* _face = nullptr;
    bool _hasPick = false;
    KyrMathPoint2D _pick;
};
