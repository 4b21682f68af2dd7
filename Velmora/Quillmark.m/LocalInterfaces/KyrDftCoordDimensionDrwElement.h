// The paste of a coordinate dimension: the drafting annotations' adapter unchanged.
#pragma once
#include "KyrDrwAnnotationElementAdapter.h"

class KyrDftCoordDimensionDrwElement : public KyrDrwAnnotationElementAdapter {
    KyrDeclareClass;
};
