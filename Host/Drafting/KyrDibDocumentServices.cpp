#include "KyrDibDocumentServices.h"

#include "KyrISpecObject.h"

namespace {
KyrBaseUnknown_var ContainerOf(KyrBaseUnknown* object) {
    KyrISpecObject_var feature(object);
    return feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
}
}  // namespace

bool KyrDibDocumentServices::AreInSameContainer(KyrBaseUnknown* first, KyrBaseUnknown* second) {
    KyrBaseUnknown_var a = ContainerOf(first), b = ContainerOf(second);
    return a && b && KyrOmxAreCOMEqual(a.get(), b.get());
}
