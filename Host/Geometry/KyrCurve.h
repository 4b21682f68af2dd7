// A curve of the geometric modeler: the kind callers tell curves from other geometry by ("KyrCurve"); the
// stand-in's curves are its p-curves.
#pragma once
#include "KyrGkxObject.h"

class KyrCurve : public KyrGkxObject {
    KyrDeclareClass;
};
