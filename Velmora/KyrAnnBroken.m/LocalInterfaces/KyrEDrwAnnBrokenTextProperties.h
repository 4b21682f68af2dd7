// The text properties of annotation breaks: the host's text properties of annotation components.
#pragma once
#include "KyrDrwExtITextProperties.h"

class KyrEDrwAnnBrokenTextProperties : public KyrDrwExtITextProperties {
    KyrDeclareClass;
};
