// Copy and paste of drafting annotations, leaders and 3D leaders: the common adapter as it is.
#pragma once
#include "KyrDrwAnnotationCCPAdapter.h"

class KyrEDrwAnnotationCCP : public KyrDrwAnnotationCCPAdapter {
    KyrDeclareClass;
};
