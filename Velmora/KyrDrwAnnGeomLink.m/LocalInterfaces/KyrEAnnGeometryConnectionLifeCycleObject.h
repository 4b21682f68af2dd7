// The removal of a geometry connection: a connection that has left its father cuts its proxy link first.
#pragma once
#include "KyrSpecLifeCycleObjectExt.h"

class KyrEAnnGeometryConnectionLifeCycleObject : public KyrSpecLifeCycleObjectExt {
    KyrDeclareClass;

public:
    void remove(int forCloseContext) override;
};
