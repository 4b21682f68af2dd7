/*
 * Answers whether a drawing object is up to date, computing the status through the derived class
 * and reusing it while caching is allowed. Two separate lists record who is to be told of updates,
 * and both go through the same pair of helpers. Nothing here calls the listeners.
 */
#include "KyrCompLeafDrwUpdateAdapter.h"

#include <algorithm>

KyrImplementClass(KyrCompLeafDrwUpdateAdapter, DataExtension, KyrBaseUnknown, KyrNull);

namespace {
HRESULT Add(std::vector<KyrBaseUnknown*>& list, KyrBaseUnknown* object) {
    if (!object) return E_INVALIDARG;
    // The implementation object is the key, so adding one object through two of its interfaces
    // stores it once and answers S_FALSE the second time.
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

unsigned char KyrCompLeafDrwUpdateAdapter::IsDrwUpToDate() {
    if (IsCachePossible() != 1) {
        // Dropping the flag forces a fresh computation once caching is possible again.
        _cached = false;
        return GetDrwUpdateStatus();
    }
    if (!_cached) {
        _status = GetDrwUpdateStatus();
        _cached = true;
    }
    return _status;
}

HRESULT KyrCompLeafDrwUpdateAdapter::AddUpdateImpact(KyrIDrwUpdateListener* listener) {
    return Add(_impacts, listener);
}

HRESULT KyrCompLeafDrwUpdateAdapter::RemoveUpdateImpact(KyrIDrwUpdateListener* listener) {
    return Remove(_impacts, listener);
}

HRESULT KyrCompLeafDrwUpdateAdapter::AddApplicativeUpdateListener(KyrBaseUnknown* listener) {
    return Add(_applicative, listener);
}

HRESULT KyrCompLeafDrwUpdateAdapter::RemoveApplicativeUpdateListener(KyrBaseUnknown* listener) {
    return Remove(_applicative, listener);
}

HRESULT KyrCompLeafDrwUpdateAdapter::InitDrwUpdateObservable() {
    // _status keeps its old value, but it is not read until recomputed.
    _cached = false;
    return S_OK;
}
