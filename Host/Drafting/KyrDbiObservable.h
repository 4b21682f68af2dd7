// An observable of the drafting model: the observers to notify together, held (one reference each) in the order
// they were added.
#pragma once
#include <string>

#include "KyrLists.h"

class KyrDbiInvokeOperation;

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
    // Runs the operation once for each observer, in order, over the observers there were when it began (an
    // observer removed meanwhile keeps its reference until the run ends): S_OK, or the first failure an
    // invocation answered once all have run; E_INVALIDARG for a null operation.
    HRESULT Invoke(KyrDbiInvokeOperation* operation);

    // The status every add of the session answers before adding (S_OK, the default, lets adds happen).
    static void SetAddStatus(HRESULT status);

private:
    std::string _name;
    KyrListValKyrBaseUnknown_var _observers;
};
