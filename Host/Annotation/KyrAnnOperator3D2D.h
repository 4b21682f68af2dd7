// Sees the 3D geometry of an annotation parent in a view plane and projects it into the view.
#pragma once
#include <optional>

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnParent.h"
#include "KyrMathPlane.h"

class KyrAnnOperator3D2D {
public:
    // A parent, under its configuration.
    KyrAnnOperator3D2D(const KyrMathPlane& plane, const KyrAnnParent& parent)
        : KyrAnnOperator3D2D(plane, parent, parent.GetConfiguration()) {}
    // Any annotable (a selection sees from its pick) under the configuration.
    KyrAnnOperator3D2D(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable,
                       const KyrAnnConfiguration& configuration)
        : _plane(plane), _annotable(annotable), _configuration(configuration) {}

    // The annotable's 3D geometry as seen in the plane (a cylinder face: the silhouette nearest a selection's
    // pick, the right one without pick, or the end circle when the axis runs along the plane's normal; a torus
    // face of a selection of second information 1, or of a parent whose record names one in word 4, its equator
    // circle (KyrAnn3DElement::Equator), word 4 of the record saying which), with its
    // associativity (word 6 the cell index of the element, real 1 the annotation version of the configuration)
    // and its cell (the element). E_FAIL when it has no 3D geometry; an element made to raise host errors raises
    // one.
    HRESULT View(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity, KyrBaseUnknown_var& cell);
    // Takes the 3D geometry as the one the operator sees from now on (a relimited line, say): View answers it.
    // S_OK; E_FAIL, nothing taken, for a geometry of no kind.
    HRESULT UpdateGeom3D(const KyrAnn3DGeometry& geometry);
    // The 3D geometry projected into the plane's coordinates (KyrAnn3DGeometry::ProjectOnPlane). E_FAIL for a
    // geometry of no kind.
    HRESULT Project(const KyrAnn3DGeometry& geometry, KyrAnn2DGeometry& projected) const;

private:
    KyrMathPlane _plane;
    const KyrAnnAnnotable& _annotable;
    KyrAnnConfiguration _configuration;
    std::optional<KyrAnn3DGeometry> _updated;
};
