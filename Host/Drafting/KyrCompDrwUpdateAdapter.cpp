#include "KyrCompDrwUpdateAdapter.h"

#include <algorithm>

#include "KyrDrwUpdateDependenciesServices.h"
#include "KyrDrwUpdateToolbox.h"

KyrImplementClass(KyrCompDrwUpdateAdapter, DataExtension, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrAnnDrwUpdateAdapter, DataExtension, KyrCompDrwUpdateAdapter, KyrNull);

namespace {
HRESULT Add(std::vector<KyrBaseUnknown*>& list, KyrBaseUnknown* object) {
    if (!object) return E_INVALIDARG;
    KyrBaseUnknown* impl = object->GetImpl();
    if (std::find(list.begin(), list.end(), impl) != list.end()) return S_FALSE;
    list.push_back(impl);
    return S_OK;
}
HRESULT Remove(std::vector<KyrBaseUnknown*>& list, KyrBaseUnknown* object) {
    if (!object) return E_INVALIDARG;
    auto found = std::find(list.begin(), list.end(), object->GetImpl());
    if (found == list.end()) return S_FALSE;
    list.erase(found);
    return S_OK;
}
}  // namespace

KyrListValKyrBaseUnknown_var KyrCompDrwUpdateAdapter::ListedDependencies() {
    KyrListValKyrBaseUnknown_var dependencies;
    KyrListValKyrISpecObject_var listed = GetListDependencies();
    for (int i = 1; i <= listed.Size(); ++i) dependencies.Append(KyrBaseUnknown_var(listed[i].get()));
    return dependencies;
}

unsigned char KyrCompDrwUpdateAdapter::StatusOf(const KyrListValKyrBaseUnknown_var& dependencies) {
    unsigned char status = 1;
    for (int i = 1; i <= dependencies.Size() && status == 1; ++i)
        if (KyrIDrwUpdateObservable_var observable = KyrIDrwUpdateObservable_var(dependencies[i].get()))
            status = observable->IsDrwUpToDate() == 1 ? 1 : 0;
    _status = status;
    _cached = IsCachePossible() == 1;
    return status;
}

void KyrCompDrwUpdateAdapter::Record(const KyrListValKyrBaseUnknown_var& dependencies) {
    for (int i = 1; i <= dependencies.Size(); ++i)
        KyrDrwUpdateToolbox::AddDependency(static_cast<KyrIDrwUpdateListener*>(this), dependencies[i].get());
}

unsigned char KyrCompDrwUpdateAdapter::IsDrwUpToDate() {
    if (HasCachedStatus()) return CachedStatus();
    return StatusOf(ListedDependencies());
}

KyrListValKyrBaseUnknown_var KyrAnnDrwUpdateAdapter::FilteredDependencies() {
    KyrListValKyrBaseUnknown_var dependencies = ListedDependencies();
    if (FAILED(FilterDependencies(dependencies))) dependencies = KyrListValKyrBaseUnknown_var();
    return dependencies;
}

unsigned char KyrAnnDrwUpdateAdapter::IsDrwUpToDate() {
    if (HasCachedStatus()) return CachedStatus();
    return StatusOf(FilteredDependencies());
}

HRESULT KyrAnnDrwUpdateAdapter::AddUpdateDependencies() {
    Record(FilteredDependencies());
    return S_OK;
}

HRESULT KyrCompDrwUpdateAdapter::AddUpdateImpact(KyrIDrwUpdateListener* listener) {
    return Add(_impacts, listener);
}

HRESULT KyrCompDrwUpdateAdapter::RemoveUpdateImpact(KyrIDrwUpdateListener* listener) {
    return Remove(_impacts, listener);
}

HRESULT KyrCompDrwUpdateAdapter::AddApplicativeUpdateListener(KyrBaseUnknown* listener) {
    return Add(_applicative, listener);
}

HRESULT KyrCompDrwUpdateAdapter::RemoveApplicativeUpdateListener(KyrBaseUnknown* listener) {
    return Remove(_applicative, listener);
}

HRESULT KyrCompDrwUpdateAdapter::InitDrwUpdateObservable() {
    _cached = false;
    return S_OK;
}

HRESULT KyrCompDrwUpdateAdapter::AddUpdateDependencies() {
    Record(ListedDependencies());
    return S_OK;
}

HRESULT KyrCompDrwUpdateAdapter::OnUpdateStatusChanged(KyrIDrwUpdateObservable* observable) {
    if (!observable) return E_INVALIDARG;
    _cached = false;
    // The listeners impacted by this feature hear the change in turn.
    const std::vector<KyrBaseUnknown*> impacts = _impacts;
    for (KyrBaseUnknown* impact : impacts)
        if (KyrIDrwUpdateListener_var listener = KyrIDrwUpdateListener_var(impact))
            listener->OnUpdateStatusChanged(this);
    return S_OK;
}

HRESULT KyrCompDrwUpdateAdapter::OnCacheInvalid(KyrIDrwUpdateObservable* observable) {
    if (!observable) return E_INVALIDARG;
    _cached = false;
    return S_OK;
}

HRESULT KyrCompDrwUpdateAdapter::_GetProtocol(int& protocol) {
    return KyrDrwUpdateDependenciesServices::GetDrwProtocol(GetImpl(), protocol);
}
