// Undo and redo of annotations drawn through a legacy element: the link is dropped and the feature built again.
#pragma once
#include "KyrIDrwUndoRedo.h"

class KyrDrwLgcUndoRedo : public KyrIDrwUndoRedo {
    KyrDeclareClass;

public:
    void UndoRedo() override;
};
