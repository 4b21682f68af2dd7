// Connects a drafting element to the visualisation of whatever shows it (its views), as after a paste without a
// given parent. Recorded for the session.
#pragma once
#include <vector>

#include "KyrSmartPtr.h"

// E_INVALIDARG for null; S_OK once recorded.
HRESULT KyrDoVisuConnections(KyrBaseUnknown* object);
// The objects connected so in this session, in order (not held).
const std::vector<KyrBaseUnknown*>& KyrDoneVisuConnections();
