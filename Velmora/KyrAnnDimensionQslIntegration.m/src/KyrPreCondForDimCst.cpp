/*
 * Answers 1 for a constrained dimension and 0 otherwise.
 */
#include "KyrPreCondForDimCst.h"

#include "KyrIAnnDimension.h"

int KyrPreCondForDimCst(KyrBaseUnknown* object) {
    KyrIAnnDimension_var dimension(object);
    return dimension && dimension->IsConstrained() ? 1 : 0;
}
