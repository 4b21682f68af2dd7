/*
 * Climbs from a data set to its father and then its grandfather and answers the latter as a
 * dimension, or null after telling the optional handler which link, 1 to 3, failed.
 */
#include "KyrDataSetOwner.h"

#include "KyrISpecObject.h"

KyrIAnnDimension_var KyrDataSetOwningDimension(KyrBaseUnknown* dataSet, const std::function<void(int)>& missing) {
    auto fail = [&](int link) -> KyrIAnnDimension_var {
        if (missing) missing(link);
        return nullptr;
    };
    KyrISpecObject_var feature(dataSet);
    if (!feature) return fail(1);
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (!father) return fail(2);
    KyrISpecObject_var grandparent = KyrAdopt(father->GetFather());
    KyrIAnnDimension_var dimension(grandparent.get());
    if (!dimension) return fail(3);
    return dimension;
}
