// Deletes a callout ("AnnCallout") when the view it refers to, or the view holding the feature it refers to,
// is deleted or detached.
#pragma once
#include "KyrISheetViewsObserver.h"

class KyrEAnnCalloutSheetViewsObserver : public KyrESheetViewsObserverAdapter {
    KyrDeclareClass;

public:
    void OnBeforeViewDeleted(KyrBaseUnknown* sheet, KyrIView* view, int flag) override;
    void OnViewDetached(KyrBaseUnknown* sheet, KyrIView* view, int flag) override;

private:
    // Deletes the callout when it refers to the view or to a feature directly in it: S_OK, else S_FALSE.
    HRESULT CheckView(KyrBaseUnknown* callout, KyrIView* view);
};
