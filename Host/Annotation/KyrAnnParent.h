// The annotation parent of an element in a view: the element's geometry as an annotation sees it, under an
// annotation configuration: a view, an element and a record. Made of a connector's topology cells, it stands for
// the first cell, with the record given.
#pragma once
#include "KyrAnnAnnotable.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnVersionServices.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrLists.h"
#include "KyrMathPlane.h"

class KyrAnnParent : public KyrAnnAnnotable {
public:
    KyrAnnParent(KyrIAnnAnnotableElt* element, KyrIAnn2DPresentationContext* view,
                 const KyrAnnConfiguration& configuration);
    // An element in the view, under the current configuration.
    KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, KyrBaseUnknown* element);
    // The cells a connector points at, with the record of how the annotation hangs on them.
    KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, const KyrListValKyrBaseUnknown_var& cells,
                 const KyrAnnAssociativity& associativity, const KyrAnnConfiguration& configuration);

    // The plane of the view (the XY plane when the view gives none).
    KyrMathPlane GetViewPlane() const;
    const KyrAnnConfiguration& GetConfiguration() const { return _configuration; }
    // The view the parent lies in (null when made without; no reference added).
    KyrIAnn2DPresentationContext* GetView() const { return _view.get(); }

private:
    KyrIAnn2DPresentationContext_var _view;
    KyrAnnConfiguration _configuration;
};
