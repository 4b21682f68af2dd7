// The drafting update dependencies: which listener follows which observable, recorded for the session.
#pragma once
#include <utility>
#include <vector>

#include "KyrSmartPtr.h"

class KyrDrwUpdateToolbox {
public:
    // Makes the listener depend on the observable: 0; 1 for a null one (nothing recorded).
    static int AddDependency(KyrBaseUnknown* listener, KyrBaseUnknown* observable);
    // Session setting: from the given count of added dependencies on, each further one is refused (2, nothing
    // recorded); a negative count refuses none.
    static void RefuseFrom(int count);
    // The drafting update of a dimension: when its geometry connection (its constraint or parameter) takes part in
    // drafting updates (KyrIDrwUpdateObservable) and is not up to date, the dimension is marked for rebuild and
    // updated as a feature: 1; 0 when it is up to date (nothing done); -1 for an object that is no dimension or a
    // dimension without connection.
    static int UpdateDimension(KyrBaseUnknown* dimension);
    // The (listener, observable) dependencies added in this session, in order (not held).
    static const std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>& Dependencies();
};
