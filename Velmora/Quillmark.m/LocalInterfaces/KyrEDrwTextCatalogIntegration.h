// Texts are publishable into a catalogue: answering the mark is the whole behaviour.
#pragma once
#include "PLMICatalogIntegration.h"

class KyrEDrwTextCatalogIntegration : public PLMICatalogIntegration {
    KyrDeclareClass;
};
