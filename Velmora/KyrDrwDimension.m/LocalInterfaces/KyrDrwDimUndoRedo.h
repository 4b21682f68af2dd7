// Undo and redo of a dimension ("DrwDimension"): the dimension is refreshed as a component, its legacy element
// destroyed, its multiple-tolerance state forgotten, and it is rebuilt.
#pragma once
#include "KyrIDrwUndoRedo.h"

class KyrDrwDimUndoRedo : public KyrIDrwUndoRedo {
    KyrDeclareClass;

public:
    void UndoRedo() override;
};
