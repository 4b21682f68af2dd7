// The type preconditions of dimension systems, looked up by name by the host: 1 for a dimension system of the
// named type (chained, cumulated, stacked), else 0 (also for a null object, an object that is no system and a
// system whose type cannot be read).
#pragma once

class KyrBaseUnknown;

extern "C" {
int KyrAnnChainedDimSystPreCond(KyrBaseUnknown* object);
int KyrAnnCumulatedDimSystPreCond(KyrBaseUnknown* object);
int KyrAnnStackedDimSystPreCond(KyrBaseUnknown* object);
}
