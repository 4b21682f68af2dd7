// The status colour of a dimension: its analysis codes named as statuses, the clipped status last, coloured by
// the dimension statuses of its drawing container.
#pragma once
#include "KyrIAnnStatusProperties.h"

class KyrEDrwDimensionStatusProperties : public KyrIAnnStatusProperties {
    KyrDeclareClass;

public:
    // Tells the dimension's views to redraw it in its status colour.
    HRESULT NotifyStatusColorChanged() override;
    // S_OK with the colour (black when the container keeps no status colours), else S_FALSE with black.
    HRESULT GetStatusColor(int& red, int& green, int& blue) override;
};
