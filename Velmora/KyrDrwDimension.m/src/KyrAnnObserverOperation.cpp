/*
 * Run on one item of an observer collection, it obtains the item's KyrIAnnObserver interface and
 * hands it the strategy, a borrowed pointer that the destructor does not delete.
 */
#include "KyrAnnObserverOperation.h"

#include "KyrIAnnObserver.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrAnnObserverOperation");
}  // namespace

KyrAnnObserverOperation::~KyrAnnObserverOperation() {
    _strategy = nullptr;
}

HRESULT KyrAnnObserverOperation::Invoke(KyrBaseUnknown* item) {
    if (!KyrCheckPointer(item, "")) return E_INVALIDARG;
    KyrIAnnObserver_var observer(item);
    if (!KyrCheckPointer(observer.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return observer->Notify(_strategy);
}
