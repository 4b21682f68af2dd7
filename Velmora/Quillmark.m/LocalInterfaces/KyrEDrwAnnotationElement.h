// The paste of a drafting annotation (GD&T, table, roughness, welding, break, balloon, datum, indicator edge, symbol):
// the drafting annotations' adapter unchanged.
#pragma once
#include "KyrDrwAnnotationElementAdapter.h"

class KyrEDrwAnnotationElement : public KyrDrwAnnotationElementAdapter {
    KyrDeclareClass;
};
