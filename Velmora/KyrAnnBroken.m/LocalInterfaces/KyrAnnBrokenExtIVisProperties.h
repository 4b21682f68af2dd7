// The graphic properties of annotation breaks: only the geometry type 0 is defined.
#pragma once
#include "KyrExtIVisProperties.h"

class KyrAnnBrokenExtIVisProperties : public KyrExtIVisProperties {
    KyrDeclareClass;

public:
    HRESULT IsGeomTypeDefined(int& type) override;
};
