/*
 * Unwraps one level of applicative connector; a failed call and a success with a null element both
 * fall back to the item itself.
 */
#include "KyrAnnDimServices.h"

#include "KyrIAnnApplicativeConnector.h"

KyrBaseUnknown_var KyrAnnDimServices::GetReferencedElement(KyrBaseUnknown* item) {
    if (!item) return nullptr;
    if (KyrIAnnApplicativeConnector_var connector{item}) {
        KyrBaseUnknown_var wrapped;
        if (SUCCEEDED(connector->GetWrappedElement(wrapped)) && wrapped) return wrapped;
    }
    return KyrBaseUnknown_var(item);
}
