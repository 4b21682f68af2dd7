// The drafting update dependencies: which listener follows which observable, recorded for the session.
#pragma once
#include <utility>
#include <vector>

#include "KyrSmartPtr.h"

class KyrDrwUpdateToolbox {
public:
    // Makes the listener depend on the observable: 0; 1 for a null one (nothing recorded).
    static int AddDependency(KyrBaseUnknown* listener, KyrBaseUnknown* observable);
    // The (listener, observable) dependencies added in this session, in order (not held).
    static const std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>& Dependencies();
};
