// Visualisation events of drafting elements: what is dispatched is recorded for the session.
#pragma once
#include <vector>

#include "KyrSmartPtr.h"

class KyrDibVisuEventsToolbox {
  public:
    // Tells the visualisation that the object changed (for the interface given); E_INVALIDARG for null.
    static HRESULT DispatchModify(KyrBaseUnknown* object, const KyrIID& iid);
    // The objects a modification was dispatched for in this session, in order (not held).
    static const std::vector<KyrBaseUnknown*>& Modified();
};
