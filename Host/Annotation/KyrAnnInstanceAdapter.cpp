/*
 * Forwards the instance calls to virtual hooks, so a derived class overrides only the ones it can
 * fill. The default read hooks succeed and leave their output alone, so an adapter with no
 * overrides reads as empty; the default write hook refuses.
 */
#include "KyrAnnInstanceAdapter.h"

KyrImplementClass(KyrAnnInstanceAdapter, DataExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrAnnInstanceAdapter::GetType(KyrString& typeName) {
    typeName = KyrString();
    return GetSpecificTypeName(typeName);
}

HRESULT KyrAnnInstanceAdapter::GetValue(const KyrString& name, KyrBaseUnknown_var& value) {
    // Cleared before the hook runs, so a hook that ignores the name yields null, not the caller's
    // old value.
    value = nullptr;
    return DoGetSpecificValue(name, value);
}

HRESULT KyrAnnInstanceAdapter::VisitChildren(KyrListValKyrBaseUnknown_var& children) {
    return DoVisitSpecific(children);
}

HRESULT KyrAnnInstanceAdapter::DoVisitSpecific(KyrListValKyrBaseUnknown_var&) {
    return S_OK;
}

HRESULT KyrAnnInstanceAdapter::GetSpecificTypeName(KyrString&) {
    return S_OK;
}

HRESULT KyrAnnInstanceAdapter::DoGetSpecificValue(const KyrString&, KyrBaseUnknown_var&) {
    return S_OK;
}

HRESULT KyrAnnInstanceAdapter::SetValue(const KyrString& name, const KyrBaseUnknown_var& value) {
    return DoSetSpecificValue(name, value);
}

HRESULT KyrAnnInstanceAdapter::DoSetSpecificValue(const KyrString&, const KyrBaseUnknown_var&) {
    return E_NOTIMPL;
}
