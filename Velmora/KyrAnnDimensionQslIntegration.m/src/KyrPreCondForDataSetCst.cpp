/*
 * Two tests answering 1 or 0: one wants a constrained owning dimension, the other just an owning
 * dimension.
 */
#include "KyrPreCondForDataSetCst.h"

#include "KyrDataSetOwner.h"

int KyrPreCondForDataSetCst(KyrBaseUnknown* object) {
    KyrIAnnDimension_var dimension = KyrDataSetOwningDimension(object);
    return dimension && dimension->IsConstrained() ? 1 : 0;
}

int KyrPreCondForDataSetCst2(KyrBaseUnknown* object) {
    return KyrDataSetOwningDimension(object) ? 1 : 0;
}
