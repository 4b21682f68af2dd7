// The host's base of graphic-property extensions: every geometry type is defined.
#pragma once
#include "KyrIVisProperties.h"

class KyrExtIVisProperties : public KyrIVisProperties {
    KyrDeclareClass;

  public:
    HRESULT IsGeomTypeDefined(int& type) override;
};
