// The annotation parent of an element in a view: the element's geometry as an annotation sees it, under an
// annotation configuration: a view, an element and a record. Made of a connector's topology cells, it stands for
// the first cell, with the record given; made of a drafting connector, it has the connector's record.
#pragma once
#include <optional>

#include "KyrAnnAnnotable.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnVersionServices.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrLists.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint2D.h"
#include "KyrMathTransformation.h"

class KyrGeoFactory;

class KyrAnnParent : public KyrAnnAnnotable {
public:
    KyrAnnParent(KyrIAnnAnnotableElt* element, KyrIAnn2DPresentationContext* view,
                 const KyrAnnConfiguration& configuration);
    // An element in the view, under the current configuration.
    KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, KyrBaseUnknown* element);
    // The cells a connector points at, with the record of how the annotation hangs on them.
    KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, const KyrListValKyrBaseUnknown_var& cells,
                 const KyrAnnAssociativity& associativity, const KyrAnnConfiguration& configuration);
    // The components an applicative connector ties (its connector data), with a record coding nothing.
    KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, const KyrListValKyrBaseUnknown_var& components,
                 const KyrAnnConfiguration& configuration)
        : KyrAnnParent(view, components, KyrAnnAssociativity(), configuration) {}
    // The geometry factory of its view's drawing (the flag selects nothing here); null without a view or when the
    // view's container gives none.
    KyrGeoFactory* GetGeoFactory(int flag) const;

    // The plane of the view (the XY plane when the view gives none).
    KyrMathPlane GetViewPlane() const;
    const KyrAnnConfiguration& GetConfiguration() const { return _configuration; }
    // The view the parent lies in (null when made without; no reference added).
    KyrIAnn2DPresentationContext* GetView() const { return _view.get(); }

    // Computes the parent's 2D data from its 3D element: the element seen in the view plane and projected there
    // (answered from then on by Get2DGeometry in the view and by Get3DWFGeometry). A 2D element has them already:
    // S_OK, nothing computed. E_FAIL, nothing computed, for a 3D element whose projection fails.
    HRESULT Compute2DDataFor3DParent();
    HRESULT Get2DGeometry(KyrAnn2DGeometry& geometry, int flag) const override;
    HRESULT Get3DWFGeometry(KyrAnn3DGeometry& geometry) const override;

    // The faces the parent's edge bounds in its body (KyrEdge::GetBoundedCells with the body given by
    // SetBody), emptied first: S_OK with at least one; E_FAIL with none (no edge, no body).
    // Once faces are given (SetBoundedFaces), those faces.
    HRESULT GetBoundedFaces(KyrListValKyrBaseUnknown_var& faces) const;
    void SetBoundedFaces(const KyrListValKyrBaseUnknown_var& faces) { _boundedFaces = faces; }
    void SetBody(KyrBaseUnknown* body) { _body = body; }
    // The point of the view the parent was indicated at (none until set); the experts take it as the point the
    // element was selected at.
    void SetIndicationPoint(const KyrMathPoint2D& point) { _indicationPoint = point; }
    const std::optional<KyrMathPoint2D>& GetIndicationPoint() const { return _indicationPoint; }
    // The transformations that place the parent's element in the view's assembly and align it (an unfolded
    // element); none until set.
    void SetAssemblyTransformation(const KyrMathTransformation& transformation) { _assembly = transformation; }
    void SetAlignedTransformation(const KyrMathTransformation& transformation) { _aligned = transformation; }
    const std::optional<KyrMathTransformation>& GetAssemblyTransformation() const { return _assembly; }
    const std::optional<KyrMathTransformation>& GetAlignedTransformation() const { return _aligned; }
    // The cells the parent is made of (0 when none). S_OK.
    HRESULT GetGeomListSize(int& size) const override {
        size = _cellCount;
        return S_OK;
    }

protected:
    KyrMathPlane GetSeeingPlane() const override { return GetViewPlane(); }

private:
    int _cellCount = 0;
    KyrBaseUnknown_var _body;
    std::optional<KyrListValKyrBaseUnknown_var> _boundedFaces;
    std::optional<KyrAnn2DGeometry> _computed2D;
    std::optional<KyrAnn3DGeometry> _computed3D;
    std::optional<KyrMathPoint2D> _indicationPoint;
    std::optional<KyrMathTransformation> _assembly, _aligned;
    KyrIAnn2DPresentationContext_var _view;
    KyrAnnConfiguration _configuration;
};
