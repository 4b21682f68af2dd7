// The isolation of a dimension system: every member dimension is isolated in turn.
#pragma once
#include "KyrIIsolate.h"

class KyrEDrwDimSystemIsolate : public KyrIIsolate {
    KyrDeclareClass;

public:
    HRESULT Isolate(int mode) override;
};
