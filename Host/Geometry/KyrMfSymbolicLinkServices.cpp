/*
 * Passes a scope query on to the given access, after clearing the output list and refusing a null
 * access.
 */
#include "KyrMfSymbolicLinkServices.h"

HRESULT KyrMfSymbolicLinkServices::GetFinalScopeAccess(KyrIBRepAccess* access, int filter,
                                                       KyrListValKyrBaseUnknown_var& cells) {
    cells = KyrListValKyrBaseUnknown_var();
    if (!access) return E_INVALIDARG;
    return access->GetFinalScopeCells(filter, cells);
}
