// The paste of a text: the drafting annotations' adapter unchanged.
#pragma once
#include "KyrDrwTextDrwElementAdapter.h"

class KyrEDrwTextDrwElement : public KyrDrwTextDrwElementAdapter {
    KyrDeclareClass;
};
