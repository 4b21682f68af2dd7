/*
 * Answers queries for the two constraint interfaces itself, leaves the others to the base class,
 * and makes the internal feature on demand.
 */
#include "KyrDimCstStandIn.h"

void* KyrDimCstStandIn::QueryOwnInterface(const KyrIID& iid) {
    // The cast must come before the conversion to void*, since each base may sit at a different
    // address.
    if (iid == IID_KyrIDimCst) return static_cast<KyrIDimCst*>(this);
    if (iid == IID_KyrICstInternal) return static_cast<KyrICstInternal*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

void KyrDimCstStandIn::ReleaseContents() {
    value = nullptr;
    for (KyrBaseUnknown_var& element : elements) element = nullptr;
    style = nullptr;
    _feature = nullptr;
    KyrSpecObject::ReleaseContents();
}

KyrBaseUnknown_var KyrDimCstStandIn::GetCstObjectType() {
    if (featureType.empty()) return nullptr;
    // The feature is kept while featureType stays the same, so repeated calls return one object; a
    // changed name replaces it.
    if (!_feature || _feature->GetType() != KyrUnicodeString(featureType))
        _feature = KyrAdopt(static_cast<KyrISpecObject*>(new KyrSpecObject(featureType.c_str(), "CstFeature")));
    return _feature;
}
