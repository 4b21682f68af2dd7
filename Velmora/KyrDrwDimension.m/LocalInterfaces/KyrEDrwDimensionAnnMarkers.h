// The end markers of a dimension for the host's annotation commands: one marker per symbol the legacy element
// draws, one less for representations 2 and 3, never more than two.
#pragma once
#include "KyrIAnnMarkers.h"

class KyrEDrwDimensionAnnMarkers : public KyrIAnnMarkers {
    KyrDeclareClass;

public:
    HRESULT GetMarkers(KyrRawCollPV& markers) override;
};
