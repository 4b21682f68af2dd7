// Undo and redo of a dimension's early object ("KyrDrwDimensionEarly"): handed on to the dimension that owns it.
#pragma once
#include "KyrIDrwUndoRedo.h"

class KyrDrwLgcEarlyUndoRedo : public KyrIDrwUndoRedo {
    KyrDeclareClass;

public:
    void UndoRedo() override;
};
