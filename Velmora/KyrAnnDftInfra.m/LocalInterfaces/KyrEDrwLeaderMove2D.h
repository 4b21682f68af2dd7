// The 2D move of leaders ("DrwLeader"): points that move by at least the resolution are written, the first
// through the release rule of its association, and what the leader is attached to is refreshed after each.
#pragma once
#include "KyrIMove2D.h"

class KyrEDrwLeaderMove2D : public KyrIMove2D {
    KyrDeclareClass;

public:
    KYR_MOVE2D_OPERATIONS(, override)
};
