// An observer of the views of a sheet: told when a view is added, about to be deleted, deleted, detached,
// activated, or when the views are reordered.
#pragma once
#include "KyrIView.h"

extern const KyrIID IID_KyrISheetViewsObserver;

class KyrISheetViewsObserver : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void OnViewAdded(KyrBaseUnknown* sheet, KyrIView* view, int flag) = 0;
    virtual void OnBeforeViewDeleted(KyrBaseUnknown* sheet, KyrIView* view, int flag) = 0;
    virtual void OnAfterViewDeleted(KyrBaseUnknown* sheet, KyrIView* view, int flag) = 0;
    virtual void OnViewDetached(KyrBaseUnknown* sheet, KyrIView* view, int flag) = 0;
    virtual void OnViewActivated(KyrBaseUnknown* sheet, KyrIView* view, int flag) = 0;
    virtual void OnViewsReordered(KyrBaseUnknown* sheet, KyrIView* view, int flag) = 0;
};
typedef KyrSmartPtr<KyrISheetViewsObserver> KyrISheetViewsObserver_var;

// The host's adapter of the observer: every notification does nothing.
class KyrESheetViewsObserverAdapter : public KyrISheetViewsObserver {
    KyrDeclareClass;

public:
    void OnViewAdded(KyrBaseUnknown*, KyrIView*, int) override {}
    void OnBeforeViewDeleted(KyrBaseUnknown*, KyrIView*, int) override {}
    void OnAfterViewDeleted(KyrBaseUnknown*, KyrIView*, int) override {}
    void OnViewDetached(KyrBaseUnknown*, KyrIView*, int) override {}
    void OnViewActivated(KyrBaseUnknown*, KyrIView*, int) override {}
    void OnViewsReordered(KyrBaseUnknown*, KyrIView*, int) override {}
};
