// Services on dittos: their true children (the components of the detail they show).
#pragma once
#include <vector>

#include "KyrI2DDitto.h"
#include "KyrIUnknownList.h"

class KyrDfsDittoServices {
public:
    // Adds the ditto's true children to the list and answers the status set for the ditto (S_OK when none was
    // set); E_INVALIDARG for a null ditto or list. A failing status adds nothing.
    static HRESULT GetTrueDittoChildrenList(KyrI2DDitto* ditto, KyrIUnknownList* children);

    // The children and status a test gives a ditto, for the session.
    static void SetTrueDittoChildren(KyrBaseUnknown* ditto, const std::vector<KyrBaseUnknown_var>& children,
                                     HRESULT status = S_OK);

    // Whether a ditto is being exploded: the status a test set for the session (SetExplodeContext), E_FAIL
    // (no explode running) until then.
    static HRESULT ExplodeContext();
    static void SetExplodeContext(HRESULT status);
};
