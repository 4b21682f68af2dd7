// The paste of a callout: refused in a view that does not accept callouts; marked out of date and updated once
// active; it hands over no pointed elements.
#pragma once
#include "KyrAnnDrwElementAdapter.h"

class KyrEAnnCalloutDrwElement : public KyrAnnDrwElementAdapter {
    KyrDeclareClass;

public:
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;

protected:
    HRESULT DoCheckValidityInNewContext(KyrBaseUnknown* view) override;
    HRESULT DoSpecificAfterActivation(const KyrISpecObject_var& target) override;
};
