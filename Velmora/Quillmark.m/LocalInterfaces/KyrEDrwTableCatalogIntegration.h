// Tables are publishable into a catalogue: answering the mark is the whole behaviour.
#pragma once
#include "PLMICatalogIntegration.h"

class KyrEDrwTableCatalogIntegration : public PLMICatalogIntegration {
    KyrDeclareClass;
};
