// The status colour of annotation breaks: the colour of "DimBroken" in the drawing's status colours.
#pragma once
#include "KyrIAnnStatusProperties.h"

class KyrEDrwAnnBrokenStatusProperties : public KyrIAnnStatusProperties {
    KyrDeclareClass;

public:
    // Tells the break's display that its status colour changed.
    HRESULT NotifyStatusColorChanged() override;
    // S_OK with the colour, else S_FALSE with (0, 0, 0).
    HRESULT GetStatusColor(int& red, int& green, int& blue) override;
};
