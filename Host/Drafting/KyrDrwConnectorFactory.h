// The drafting connector factory: copies of connectors for another annotation.
#pragma once
#include "KyrIConnector.h"
#include "KyrSmartPtr.h"

class KyrDrwConnectorFactory {
public:
    // A new connector with the elements of the given one (type, elements, pointed elements, associativity);
    // placed in the view when one is given (a 2D presentation context). E_INVALIDARG with null for a null
    // connector, E_FAIL with null when it is no drafting connector or the factory refuses (SetRefuses).
    static HRESULT DuplicateDrwConnector(KyrIConnector* connector, KyrBaseUnknown_var& duplicate, KyrBaseUnknown* view);
    // Test hook: the session's next duplications fail.
    static void SetRefuses(bool refuses);
};
