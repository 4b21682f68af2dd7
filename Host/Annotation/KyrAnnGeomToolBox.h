// Geometry services of the annotation modeler.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnVersionServices.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

class KyrGeoFactory;

class KyrAnnGeomToolBox {
public:
    // The geometry factory of the drawing that holds the feature (the factory its container's access answers for
    // IID_KyrGeoFactory). S_OK with it; E_INVALIDARG, null, for null; E_FAIL, null, when the feature has no such
    // container.
    static HRESULT GetGkxOrLgcContFromFeature(KyrBaseUnknown* feature, KyrGeoFactory*& factory);
    // The 2D and 3D annotation geometry of an element under the configuration (the flag selects nothing here):
    // a connector's are those of the first cell it points at unless it has its own. Both outputs are reset
    // first; E_FAIL when the element gives none, E_INVALIDARG for null.
    static HRESULT Get2DElem(KyrBaseUnknown* element, const KyrAnnConfiguration& configuration,
                             KyrAnn2DGeometry& geometry2D, KyrAnn3DGeometry& geometry3D, int flag);
    // The 2D annotation geometry of a sketcher element under the configuration: a point; a line segment; a
    // circle or an ellipse over its arc (closed when the arc goes all round); another curve as the polyline
    // through its points at 64 even parameter steps. E_FAIL, geometry untouched, for an element of no such kind
    // or one that fails to answer; E_INVALIDARG for null.
    static HRESULT Build2DGeometry(KyrBaseUnknown* element, const KyrAnnConfiguration& configuration,
                                   KyrAnn2DGeometry& geometry);
    // A new transformation (the caller frees it) that unfolds the geometry of the source: the one a test set for it
    // (SetUnfoldTransform, for the session); S_OK with it, E_FAIL and null for none or no source.
    static HRESULT GetUnfoldTransform(KyrBaseUnknown* source, KyrMathTransformation*& transformation);
    static void SetUnfoldTransform(KyrBaseUnknown* source, const KyrMathTransformation& transformation);
};
