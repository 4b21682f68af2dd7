// A parent element of an annotation in a view: an element itself, or the topology cells of a connector (the
// first cell stands for the parent).
#pragma once
#include "KyrAnnAnnotable.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnVersionServices.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrLists.h"

class KyrAnnParent : public KyrAnnAnnotable {
public:
    KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, KyrBaseUnknown* element);
    KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, const KyrListValKyrBaseUnknown_var& cells,
                 const KyrAnnAssociativity& associativity, const KyrAnnConfiguration& configuration);

private:
    KyrIAnn2DPresentationContext_var _view;
};
