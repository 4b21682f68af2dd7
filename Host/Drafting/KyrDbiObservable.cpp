/*
 * Keeps an ordered list of distinct observers and runs an operation over a snapshot of it. Adding
 * and removing share one search that compares component identity. The status that can block adds
 * belongs to the session, so it applies to each observable in it.
 */
#include "KyrDbiObservable.h"

#include "KyrDbiInvokeOperation.h"
#include "KyrHostSession.h"

namespace {
struct ObservableState : KyrSessionState {
    HRESULT addStatus = S_OK;
};

// Positions start at 1, which leaves 0 free to mean absent.
int PositionOf(const KyrListValKyrBaseUnknown_var& observers, KyrBaseUnknown* observer) {
    for (int position = 1; position <= observers.Size(); ++position)
        if (KyrOmxAreCOMEqual(observers[position].get(), observer)) return position;
    return 0;
}
}  // namespace

KyrDbiObservable::KyrDbiObservable(const char* name) : _name(name ? name : "") {}

KyrDbiObservable::~KyrDbiObservable() = default;

HRESULT KyrDbiObservable::AddObserver(KyrBaseUnknown* observer) {
    if (!observer) return E_INVALIDARG;
    const HRESULT status = KyrHostSession::State<ObservableState>().addStatus;
    // Comes before the duplicate test, so a failing status is answered even for an observer
    // already listed.
    if (FAILED(status)) return status;
    if (PositionOf(_observers, observer)) return S_FALSE;
    _observers.Append(KyrBaseUnknown_var(observer));
    return S_OK;
}

HRESULT KyrDbiObservable::RemoveObserver(KyrBaseUnknown* observer) {
    if (!observer) return E_INVALIDARG;
    const int position = PositionOf(_observers, observer);
    if (!position) return S_FALSE;
    _observers.RemovePosition(position);
    return S_OK;
}

void KyrDbiObservable::SetAddStatus(HRESULT status) {
    KyrHostSession::State<ObservableState>().addStatus = status;
}

HRESULT KyrDbiObservable::Invoke(KyrDbiInvokeOperation* operation) {
    if (!operation) return E_INVALIDARG;
    const KyrListValKyrBaseUnknown_var observers = _observers;
    HRESULT result = S_OK;
    for (int position = 1; position <= observers.Size(); ++position) {
        const HRESULT status = operation->Invoke(observers[position].get());
        // A failure does not stop the run. With answers S_OK, E_FAIL, E_INVALIDARG, the result is
        // E_FAIL.
        if (FAILED(status) && SUCCEEDED(result)) result = status;
    }
    return result;
}
