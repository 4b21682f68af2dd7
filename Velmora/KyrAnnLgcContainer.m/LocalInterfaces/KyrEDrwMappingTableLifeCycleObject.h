// The life cycle of the font mapping feature ("DrwMappingTable"): removing it resets the legacy annotation
// standard of its container.
#pragma once
#include "KyrSpecLifeCycleObjectExt.h"

class KyrEDrwMappingTableLifeCycleObject : public KyrSpecLifeCycleObjectExt {
    KyrDeclareClass;

public:
    void remove(int mode) override;
};
