// The thread standard of a 3D part feature: the feature itself, or the one output of a user feature; null when
// neither is one.
#pragma once
#include "KyrPrtThread.h"

KyrIPrtThreadStandard_var KyrDrwThreadStandardOf(KyrBaseUnknown* feature);
