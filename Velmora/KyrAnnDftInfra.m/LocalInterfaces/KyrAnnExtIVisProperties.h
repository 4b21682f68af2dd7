// Graphic properties of simple texts, geometric tolerances and text breaks: components older than 51300 get
// line type 1 and width 1 once, at their first line-type or width request.
#pragma once
#include "KyrDrwIVisPropertiesAdapter.h"

class KyrAnnExtIVisProperties : public KyrDrwIVisPropertiesAdapter {
    KyrDeclareClass;

protected:
    void UpgradeLineTypeAndWidth(KyrVisPropertiesValues& values, KyrVisPropertyType type, int a, unsigned int b,
                                 int c) override;
};
