// A ditto as the annotation modeler sees it: a detail (no operations) and a ditto whose placement is its own.
#pragma once
#include "KyrIAnnDitto.h"

class KyrEDrwDetailAnnDetail : public KyrIAnnDetail {
    KyrDeclareClass;
};

class KyrEDrwDetailAnnDitto : public KyrIAnnDitto {
    KyrDeclareClass;

public:
    // The ditto's placement query's answer; E_UNEXPECTED for a ditto without placement.
    HRESULT GetPlacement(double* placement) override;
};
