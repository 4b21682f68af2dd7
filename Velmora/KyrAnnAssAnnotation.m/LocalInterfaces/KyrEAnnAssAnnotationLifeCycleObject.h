// The removal of a 3D annotation unlinks its geometry first, unless its document is being closed.
#pragma once
#include "KyrSpecLifeCycleObjectExt.h"

class KyrEAnnAssAnnotationLifeCycleObject : public KyrSpecLifeCycleObjectExt {
    KyrDeclareClass;

public:
    void remove(int closing) override;
};
