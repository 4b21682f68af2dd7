// The host's factory of leaders: a leader feature ("DrwLeader" of the drafting catalogue) made in a container.
#pragma once
#include "KyrIDrwLeader.h"

class KyrAnnLeaderFactory {
public:
    // A leader in the container whose first point is (x, y) and whose first setting is the symbol; index is the
    // place the caller gives the leader on its element (not kept). Null when no leader could be made.
    static KyrIDrwLeader_var CreateLeader(KyrBaseUnknown* container, int index, double x, double y,
                                          KyrSymbolType symbol);
};
