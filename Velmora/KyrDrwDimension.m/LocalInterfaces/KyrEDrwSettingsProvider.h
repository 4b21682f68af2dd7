// The annotation settings of drawing, 2D-layout and part containers: the host adapter answers every query; this
// class sets the starting values and leaves the refresh empty.
#pragma once
#include "KyrAnnSettingsProviderAdapter.h"

class KyrEDrwSettingsProvider : public KyrAnnSettingsProviderAdapter {
    KyrDeclareClass;

public:
    KyrEDrwSettingsProvider();
    void RefreshSettings() override {}
};
