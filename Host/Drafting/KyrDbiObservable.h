// An observable of the drafting model: the observers to notify together, held (one reference each) in the order
// they were added.
#pragma once
#include <string>

#include "KyrLists.h"

class KyrDbiObservable {
public:
    // An observable with that name (none when null).
    explicit KyrDbiObservable(const char* name = nullptr);
    ~KyrDbiObservable();
    KyrDbiObservable(const KyrDbiObservable&) = delete;
    KyrDbiObservable& operator=(const KyrDbiObservable&) = delete;

    const std::string& GetName() const { return _name; }
    // Adds the observer (compared as components) with a reference of its own: S_OK; S_FALSE when it is already
    // there; E_INVALIDARG for null; the session's add status (SetAddStatus) when that is a failure, nothing added.
    HRESULT AddObserver(KyrBaseUnknown* observer);
    // Removes the observer and its reference: S_OK; S_FALSE when it is not there; E_INVALIDARG for null.
    HRESULT RemoveObserver(KyrBaseUnknown* observer);
    // Whether observers remain.
    int HasObservers() const { return _observers.Size() > 0 ? 1 : 0; }
    int GetObserverCount() const { return _observers.Size(); }
    // The observers, in the order they were added.
    const KyrListValKyrBaseUnknown_var& GetObservers() const { return _observers; }

    // The status every add of the session answers before adding (S_OK, the default, lets adds happen).
    static void SetAddStatus(HRESULT status);

private:
    std::string _name;
    KyrListValKyrBaseUnknown_var _observers;
};
