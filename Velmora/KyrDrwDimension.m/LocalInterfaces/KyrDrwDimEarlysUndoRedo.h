// Undo and redo of a dimension's lines and value early objects ("KyrDrwDimLinesEarly", "KyrDrwDimValueEarly"):
// handed on to the dimension that owns them.
#pragma once
#include "KyrIDrwUndoRedo.h"

class KyrDrwDimEarlysUndoRedo : public KyrIDrwUndoRedo {
    KyrDeclareClass;

public:
    void UndoRedo() override;
};
