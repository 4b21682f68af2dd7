// Paste adapter with the settling of a pasted annotation in its target: check, aggregation in the target view,
// activation, creation dispatch and a family's own step after activation. A failure that must stop the paste is
// raised as a KyrAnnBaseError.
#pragma once
#include "KyrDrwElementAdapter.h"

class KyrAnnDrwElementAdapter : public KyrDrwElementAdapter {
public:
    void AdjustForPaste(KyrISpecObject_var& target) override;

protected:
    // Whether the element may live in the target view; non-zero refuses the paste.
    virtual HRESULT DoCheckValidityInNewContext(KyrBaseUnknown* view) = 0;
    // The family's own step once the element is active, given the paste target itself; non-zero refuses.
    virtual HRESULT DoSpecificAfterActivation(const KyrISpecObject_var& target) = 0;

private:
    // Adds the element to the view's annotation set; E_FAIL when the view has none or refuses the addition.
    HRESULT DoAggregateInTargetContext(KyrBaseUnknown* view);
};
