// A selection of 3D geometry seen in a view: besides what every selection holds, the geometry as the view
// shows it (2D), the 3D wireframe geometry it comes from, the view plane and the two placements between the
// product and the view (the aligned transformation of the view, the assembly transformation of the instance).
// The stand-in holds what a test gives it; a transformation not given is the identity.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnSelection.h"
#include "KyrMathPlane.h"
#include "KyrMathTransformation.h"

class KyrAnn3D2DSelection : public KyrAnnSelection {
public:
    // The geometry in the view (index 0: all of it); E_FAIL, untouched, when none was given.
    HRESULT Get2DGeometry(KyrAnn2DGeometry& geometry, int index) const override;
    void Set2DGeometry(const KyrAnn2DGeometry& geometry) { _geometry2D = geometry; }
    // The 3D wireframe geometry; E_FAIL, untouched, when none was given.
    HRESULT Get3DWireframeGeometry(KyrAnn3DGeometry& geometry) const;
    void Set3DWireframeGeometry(const KyrAnn3DGeometry& geometry) { _geometry3D = geometry; }

    // The plane of the view (the XY plane until set).
    HRESULT GetViewPlane(KyrMathPlane& plane) const {
        plane = _plane;
        return S_OK;
    }
    void SetViewPlane(const KyrMathPlane& plane) { _plane = plane; }
    HRESULT GetAlignedTransformation(KyrMathTransformation& transformation) const {
        transformation = _aligned;
        return S_OK;
    }
    void SetAlignedTransformation(const KyrMathTransformation& transformation) { _aligned = transformation; }
    HRESULT GetAssemblyTransformation(KyrMathTransformation& transformation) const {
        transformation = _assembly;
        return S_OK;
    }
    void SetAssemblyTransformation(const KyrMathTransformation& transformation) { _assembly = transformation; }

private:
    KyrAnn2DGeometry _geometry2D;
    KyrAnn3DGeometry _geometry3D;
    KyrMathPlane _plane;
    KyrMathTransformation _aligned, _assembly;
};
