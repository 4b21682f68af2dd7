// The 2D move and explode of geometric tolerances ("DftGDT").
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEDftGDTMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;
};
