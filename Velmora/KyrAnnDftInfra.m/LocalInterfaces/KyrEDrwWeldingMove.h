// The 2D move and explode of welding symbols ("DrwWelding").
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEDrwWeldingMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;
};
