// The paste of a view text: the drafting annotations' adapter unchanged.
#pragma once
#include "KyrDrwTextDrwElementAdapter.h"

class KyrEAnnViewTextDrwElement : public KyrDrwTextDrwElementAdapter {
    KyrDeclareClass;
};
