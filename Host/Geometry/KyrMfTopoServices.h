// Topology services of the geometric modeler.
#pragma once
#include "KyrLists.h"

class KyrMfTopoServices {
public:
    // The edges bounding the faces, face after face in list order (emptied first). The stand-in's faces are
    // elements with 3D data (KyrAnn3DElement): each boundary edge is a new edge cell on its curve, a circle
    // (KyrCircle) for a circular edge, an ellipse (KyrEllipse, no circle) for an elliptic one, none for any other.
    // S_OK with at least one edge; E_FAIL with none.
    static HRESULT GetBoundaryCells(const KyrListValKyrBaseUnknown_var& faces, KyrListValKyrBaseUnknown_var& edges);
};
