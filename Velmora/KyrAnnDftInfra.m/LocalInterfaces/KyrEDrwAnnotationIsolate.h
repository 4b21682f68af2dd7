// The isolation of a drafting annotation or leader: handed to the element's own annotation isolation.
#pragma once
#include "KyrIIsolate.h"

class KyrEDrwAnnotationIsolate : public KyrIIsolate {
    KyrDeclareClass;

public:
    HRESULT Isolate(int mode) override;
};
