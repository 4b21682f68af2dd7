// The update state of drafting views: the update status a view is in, as the host's update machinery reads it.
// The stand-in keeps a status per view a test sets (per session); a view without one has no status.
#pragma once
#include "KyrSmartPtr.h"

class KyrDbiUpdateToolbox {
public:
    // The view's update status (the flag selects nothing here): S_OK with the one set; E_FAIL, status untouched,
    // for a null view or one without a status.
    static HRESULT GetViewUpdateStatus(KyrBaseUnknown* view, int& status, int flag);
    // Test hook: sets the view's update status for the session.
    static void SetViewUpdateStatus(KyrBaseUnknown* view, int status);
};
