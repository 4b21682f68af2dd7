// A selection of 3D geometry seen in a view: besides what every selection holds, the geometry as the view
// shows it (2D), the 3D wireframe geometry it comes from, the view plane and the two placements between the
// product and the view (the aligned transformation of the view, the assembly transformation of the instance).
// The stand-in holds what a test gives it; a transformation not given is the identity.
#pragma once
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnSelection.h"
#include "KyrAnnVersionServices.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrMathPlane.h"
#include "KyrMathTransformation.h"

class KyrAnn3D2DSelection : public KyrAnnSelection {
public:
    KyrAnn3D2DSelection() = default;
    // The element as the context shows it (a point picked on it, or none), under the configuration: its 2D and
    // 3D geometry are those scripted for the element and, for a 2D point without any, the point itself. A 3D
    // element (KyrAnn3DElement) is seen in the context's view plane from the pick (its view plane then), its 2D
    // geometry the projection of what is seen (a raising element raises here). The view, pick and information
    // code are those of the selection.
    KyrAnn3D2DSelection(KyrIAnn2DPresentationContext* context, KyrBaseUnknown* element, const KyrMathPoint2D* point,
                        int info, const KyrAnnConfiguration& configuration);

    // The class of the selection, by name (KyrAnnAnnotable::IsAKindOf).
    static const char* ClassName() { return "KyrAnn3D2DSelection"; }
    int IsAKindOf(const char* className) const override;

    // What a format of the reliant data was asked with.
    struct FormatRequest {
        int measuringMode = 0;
        unsigned char secondPass = 0;
        KyrAnn3DType hint{};
        unsigned char formatOption = 0;
        bool withPlane = false;
        unsigned char last = 0;
    };
    // Recomputes the data of the element for the measuring mode: records the request against the selected element
    // (per session, whichever copy of the selection is formatted), clears the pending-format mark and computes the
    // 2D data again from the 3D data, seen from the given plane or, without one, as Compute2DDataFor3DSelection
    // does (a selection without 3D data keeps the 2D data it was given). A second pass of 1 formats the data as
    // 2D only: the selection's type (GetType, flag 0) is 0 from then on, until a format with a second pass of 0.
    // S_OK.
    HRESULT FormatReliantData(int measuringMode, unsigned char secondPass, KyrAnn3DType hint,
                              unsigned char formatOption, const KyrMathPlane* plane, unsigned char last);
    // The requests made for selections of the element so far, oldest first.
    static std::vector<FormatRequest> GetFormatRequests(KyrBaseUnknown* element);
    // The presentation context the selection was made in (null when made without).
    KyrBaseUnknown* GetContext() const { return _context.get(); }

    // The 2D geometry computed again from the 3D data: a 3D element seen anew in the view plane carried by the
    // inverses of the aligned and assembly transformations, from the pick; otherwise the 3D wireframe geometry
    // projected so. E_FAIL, 2D geometry untouched, without 3D data or when the projection fails.
    HRESULT Compute2DDataFor3DSelection() override;
    // The geometry in the view (flag 0, or 1 without a true-dimension plane); with flag 1 and a true-dimension
    // plane, the wireframe geometry projected into it. E_FAIL, untouched, when none was given.
    HRESULT Get2DGeometry(KyrAnn2DGeometry& geometry, int flag) const override;
    void Set2DGeometry(const KyrAnn2DGeometry& geometry) { _geometry2D = geometry; }
    // The 3D wireframe geometry; E_FAIL, untouched, when none was given.
    HRESULT Get3DWireframeGeometry(KyrAnn3DGeometry& geometry) const;
    HRESULT Get3DWFGeometry(KyrAnn3DGeometry& geometry) const override {
        return Canonized(geometry) ? S_OK : Get3DWireframeGeometry(geometry);
    }
    void Set3DWireframeGeometry(const KyrAnn3DGeometry& geometry) { _geometry3D = geometry; }

    // The plane of the view (the XY plane until set).
    HRESULT GetViewPlane(KyrMathPlane& plane) const override {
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
    // The 3D data seen from the plane (a 3D element seen anew from the pick) and its projection as the 2D data:
    // S_OK; E_FAIL, both untouched, without 3D data or when the projection fails.
    HRESULT ComputeDataSeenFrom(const KyrMathPlane& plane);

    KyrAnn2DGeometry _geometry2D;
    KyrAnn3DGeometry _geometry3D;
    KyrMathPlane _plane;
    KyrMathTransformation _aligned, _assembly;
    KyrBaseUnknown_var _context;
};
