// An applicative connector wrapping an element, or none (null).
#pragma once
#include "KyrIAnnApplicativeConnector.h"

// Holds its own smart-pointer reference to the element, which may be null. GetWrappedElement
// assigns the result before it chooses the status, so a null element clears the caller's variable
// and returns E_FAIL.
class TestWrappingConnector : public KyrIAnnApplicativeConnector {
public:
    explicit TestWrappingConnector(KyrBaseUnknown* wrapped) : _wrapped(wrapped) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIAnnApplicativeConnector ? static_cast<KyrIAnnApplicativeConnector*>(this)
                                                      : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetWrappedElement(KyrBaseUnknown_var& element) override {
        element = _wrapped;
        return _wrapped ? S_OK : E_FAIL;
    }

private:
    KyrBaseUnknown_var _wrapped;
};
