/*
 * Forwards the element query on an AnnDimension to the constraint of its data set, reached through
 * the data set holder. When a link is missing, Target gives null and the outputs keep the caller's
 * values.
 */
#include "KyrEDimensionICst.h"

#include "KyrExtensionClass.h"
#include "KyrIAnnDimension.h"

KyrImplementExtension(KyrEDimensionICst, CacheExtension, KyrBaseUnknown, "AnnDimension");

KyrICst_var KyrEDimensionICst::Target() {
    KyrIAnnDimension_var dimension(GetImpl());
    if (!dimension) return nullptr;
    KyrBaseUnknown_var holder;
    dimension->GetDataSetHolder(holder);
    KyrIAnnDataSetHolder_var asHolder(holder.get());
    if (!asHolder) return nullptr;
    KyrBaseUnknown_var dataSet;
    asHolder->GetDataSet(dataSet);
    return KyrICst_var(dataSet.get());
}

void KyrEDimensionICst::GetCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3) {
    if (KyrICst_var cst = Target()) cst->GetCstElements(e1, e2, e3);
}
