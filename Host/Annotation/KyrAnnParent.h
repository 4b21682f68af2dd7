// The annotation parent of an annotable element in a view: the element's geometry as an annotation sees it,
// under an annotation configuration.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnVersionServices.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrMathPlane.h"

class KyrAnnParent {
public:
    KyrAnnParent(KyrIAnnAnnotableElt* element, KyrIAnn2DPresentationContext* view,
                 const KyrAnnConfiguration& configuration);

    // The plane of the view (the XY plane when the view gives none).
    KyrMathPlane GetViewPlane() const;
    // The element's 2D geometry in the view (index 0: all of it); E_FAIL, geometry untouched, when it has none.
    HRESULT Get2DGeometry(KyrAnn2DGeometry& geometry, int index) const;
    // The element's 3D geometry; E_FAIL, geometry untouched, when it has none.
    HRESULT Get3DGeometry(KyrAnn3DGeometry& geometry) const;
    const KyrAnnConfiguration& GetConfiguration() const { return _configuration; }
    KyrIAnnAnnotableElt* GetElement() const { return _element.get(); }

private:
    KyrIAnnAnnotableElt_var _element;
    KyrIAnn2DPresentationContext_var _view;
    KyrAnnConfiguration _configuration;
};
