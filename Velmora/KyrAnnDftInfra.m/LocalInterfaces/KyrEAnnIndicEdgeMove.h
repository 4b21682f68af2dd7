// The 2D move and explode of indicator edges ("AnnIndicatorEdge").
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEAnnIndicEdgeMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;
};
