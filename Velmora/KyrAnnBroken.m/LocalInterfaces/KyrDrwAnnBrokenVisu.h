// The 2D display of annotation breaks: the break's legacy element drawn by its annotation representation, with
// the legacy visualisation set to the view's angle and the annotation scale, placed in the view by the break's
// position, orientation, scale and mirroring through a bag.
#pragma once
#include "KyrExtIVisu.h"

class KyrDrwAnnBrokenVisu : public KyrExtIVisu {
    KyrDeclareClass;

public:
    KyrDrwAnnBrokenVisu();

    // The bag holding the placed representation; the representation alone for a break without a visual scale.
    // Early stops answer the empty bag, or nothing once the bag was dropped.
    KyrRep* BuildRep() override;
    // A status-colour change recolours the annotation representation held, alone or inside its bag (1); any
    // other notification goes to the base (0).
    int ModifyRep(KyrNotification* notification) override;
};
