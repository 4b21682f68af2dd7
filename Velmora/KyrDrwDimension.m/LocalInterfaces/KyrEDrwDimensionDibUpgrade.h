// The upgrade of a dimension's data: the current annotation version stamped on it and, behind the switch
// "UPGR_BREAK_DIM", the break step of a non-driving distance in a broken view.
#pragma once
#include "KyrIDibUpgrade.h"

class KyrEDrwDimensionDibUpgrade : public KyrIDibUpgrade {
    KyrDeclareClass;

public:
    HRESULT Upgrade() override;
};
