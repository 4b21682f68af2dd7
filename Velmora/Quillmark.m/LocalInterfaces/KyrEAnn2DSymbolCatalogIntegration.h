// Labels and callout symbols are publishable into a catalogue: answering the mark is the whole behaviour.
#pragma once
#include "PLMICatalogIntegration.h"

class KyrEAnn2DSymbolCatalogIntegration : public PLMICatalogIntegration {
    KyrDeclareClass;
};
