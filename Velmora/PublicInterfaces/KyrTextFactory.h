// Creates leader features ("DrwLeader" of "DraftCatalog.feat") in a container, with their settings and points.
#pragma once
#include "KyrIDrwLeader.h"
#include "KyrIDrwSubText.h"
#include "KyrMathPointLists.h"

class KyrTextFactory {
public:
    // A leader with the settings a and b and the points of the list (a point's index on the leader is its list
    // position minus 1; null points are skipped). The list's points are freed. Null when no leader is made.
    static KyrIDrwLeader_var CreateLeader(int a, KyrListPtrKyrMathPoint2D points, int b, KyrBaseUnknown* container);
    // Creates nothing: always a null handle.
    static KyrIDrwSubText_var CreateSubText(KyrBaseUnknown* container);

private:
    // The bare leader, stamped with the current leader version.
    static KyrIDrwLeader_var CreateLeader(KyrBaseUnknown* container);
};
