// The host's copy-and-paste implementation of early objects, which library extensions derive from: the feature
// implementation's defaults, an early object's creation, update and removal boundary answering as a feature's.
#pragma once
#include "ObjectCCP_SPEC.h"

class ObjectCCP_EARLYSPEC : public ObjectCCP_SPEC {
    KyrDeclareClass;

public:
    ObjectCCP_EARLYSPEC() = default;
};
