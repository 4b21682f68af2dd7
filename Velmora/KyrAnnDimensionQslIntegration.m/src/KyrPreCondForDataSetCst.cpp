#include "KyrPreCondForDataSetCst.h"

#include "KyrIAnnDimension.h"
#include "KyrISpecObject.h"

namespace {
// The data set's owning annotation dimension: its father's father, when an annotation dimension.
KyrIAnnDimension_var OwningDimension(KyrBaseUnknown* object) {
    KyrISpecObject_var dataSet(object);
    if (!dataSet) return nullptr;
    KyrISpecObject_var father = KyrAdopt(dataSet->GetFather());
    if (!father) return nullptr;
    KyrISpecObject_var grandparent = KyrAdopt(father->GetFather());
    return grandparent ? KyrIAnnDimension_var(grandparent.get()) : nullptr;
}
}  // namespace

int KyrPreCondForDataSetCst(KyrBaseUnknown* object) {
    KyrIAnnDimension_var dimension = OwningDimension(object);
    return dimension && dimension->IsConstrained() ? 1 : 0;
}

int KyrPreCondForDataSetCst2(KyrBaseUnknown* object) {
    return OwningDimension(object) ? 1 : 0;
}
