#include "KyrOmbLinkApplicativeServices.h"

#include "PLMContextualLinkServices.h"

HRESULT KyrOmbLinkApplicativeServices::FindPointingObjectsInSessionV2(KyrILinkableObject* target,
                                                                      const KyrOmbFilterOnInverseLink& filter,
                                                                      KyrListValKyrBaseUnknown_var& pointing) {
    if (!target) return E_INVALIDARG;
    // Contextual links are the only links of the stand-in of another type than 0; a name other than the role they
    // are kept under keeps none.
    if (filter.LinkType() != 0) return S_OK;
    const char* role = filter.HasName() ? filter.Name().c_str() : nullptr;
    for (const KyrBaseUnknown_var& link : PLMContextualLinks::LinksPointingAt(target, role)) pointing.Append(link);
    return S_OK;
}
