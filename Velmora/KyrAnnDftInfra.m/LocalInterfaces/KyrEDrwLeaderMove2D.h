// The 2D move of leaders ("DrwLeader"): points that move by at least the resolution are written, the first
// through the release rule of its association, and what the leader is attached to is refreshed after each.
#pragma once
#include "KyrIMove2D.h"

class KyrEDrwLeaderMove2D : public KyrIMove2D {
    KyrDeclareClass;

public:
    HRESULT BeforeMove() override;
    void Move(const KyrMathTransformation2D& transformation) override;
    HRESULT AfterMove() override;
    KyrListValKyrBaseUnknown_var GetMovable() override;
};
