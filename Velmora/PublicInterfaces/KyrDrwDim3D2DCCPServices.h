// The mark of dimensions pasted from a 2D layout into a drawing: their owner text is "AnnotFromWqsView".
#pragma once
#include "KyrIOwner.h"

class KyrDrwDim3D2DCCPServices {
public:
    // 1 when the owner's text is "AnnotFromWqsView", else 0 (also, after a report, for a null owner).
    static unsigned char HasTlvDRWStatus(const KyrIOwner_var& owner);
    // Gives the owner the text "AnnotFromWqsView"; a null owner is reported and nothing changes.
    static void SetTlvDRWStatus(const KyrIOwner_var& owner);

    KyrDrwDim3D2DCCPServices() = delete;
};
