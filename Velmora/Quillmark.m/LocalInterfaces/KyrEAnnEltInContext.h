// An element placed in a view (a connector, a bag of items, a path object, sketch geometry, a constraint ...) as
// annotations see it: the presentation context of its view.
#pragma once
#include "KyrIAnnEltInContext.h"

class KyrEAnnEltInContext : public KyrIAnnEltInContext {
    KyrDeclareClass;

public:
    // E_UNEXPECTED when the element answers no view; E_FAIL when its view is no presentation context.
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override;
};
