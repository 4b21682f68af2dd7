// The funnel of a dimension: the accessor of the block "Funnel" of its lines early object. Whether the dimension
// has a funnel, and the block itself, belong to the extension lines.
#pragma once
#include "KyrIDrwDimFunnel.h"
#include "KyrMetaClass.h"

class KyrDrwDimFunnel : public KyrIDrwDimFunnel {
    KyrDeclareClass;

public:
    double GetAngle() override;
    double GetHeight() override;
    double GetWidth() override;
    int GetMode() override;
    int GetSide() override;
    void SetAngle(double angle) override;
    void SetHeight(double height) override;
    void SetWidth(double width) override;
    void SetMode(int mode) override;
    void SetSide(int side) override;
};
