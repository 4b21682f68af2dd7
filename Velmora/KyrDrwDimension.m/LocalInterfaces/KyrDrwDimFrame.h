// The frame around the value of a dimension: the three octets of DimValueStyle.FrameDescription of the value
// early object, common to the main and the dual value.
#pragma once
#include "KyrIDrwDimFrame.h"

class KyrDrwDimFrame : public KyrIDrwDimFrame {
    KyrDeclareClass;

public:
    HRESULT Refresh() override;
    int GetFrameDescription1() override;
    int GetFrameDescription2() override;
    int GetFrameDescription3() override;
    double GetFrameDouble() override;
    void SetFrameDescription1(int description) override;
    void SetFrameDescription2(int description) override;
    void SetFrameDescription3(int description) override;
    void SetFrameDouble(double value) override;

private:
    int GetElement(int element);
    void SetElement(int element, int description);
};
