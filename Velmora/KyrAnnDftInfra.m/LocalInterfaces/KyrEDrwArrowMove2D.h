// The 2D move of drafting arrows ("DrwArrow"): start and end point are transformed.
#pragma once
#include "KyrIMove2D.h"

class KyrEDrwArrowMove2D : public KyrIMove2D {
    KyrDeclareClass;

public:
    KYR_MOVE2D_OPERATIONS(, override)
};
