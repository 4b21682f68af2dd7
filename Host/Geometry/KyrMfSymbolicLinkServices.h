// Symbolic-link services of the part modeler: the cells a boundary-representation access reaches in the final
// scope of its part.
#pragma once
#include "KyrIBRepAccess.h"

class KyrMfSymbolicLinkServices {
public:
    // The access's cells within its final scope under the filter (KyrIBRepAccess::GetFinalScopeCells), emptied
    // first; E_INVALIDARG for no access.
    static HRESULT GetFinalScopeAccess(KyrIBRepAccess* access, int filter, KyrListValKyrBaseUnknown_var& cells);

    KyrMfSymbolicLinkServices() = delete;
};
