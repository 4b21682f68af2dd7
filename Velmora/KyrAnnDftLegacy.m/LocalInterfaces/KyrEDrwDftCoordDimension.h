// The host's coordinate dimension ("DftCoordDimension") through the drafting coordinate-dimension interface: the
// lines of its text as sub-texts 1 to 3, and its coordinates and type from the feature.
#pragma once
#include "KyrDrwSimpleTextDummyAdapter.h"
#include "KyrIDrwCoordDimension.h"

class KyrEDrwDftCoordDimension : public KyrDrwSimpleTextDummyAdapter, public KyrIDrwCoordDimension {
    KyrDeclareClass;

public:
    // Sub-texts 1 to 3: the text cut at its line feeds.
    KyrIDrwSubText_var GetSubText(int index) override;
    void GetCoordinates3D(double& x, double& y, double& z) override;
    void GetCoordinates2D(double& x, double& y) override;
    // S_OK; E_UNEXPECTED, the type untouched, when the feature gives no coordinates.
    HRESULT IsType3D(bool& is3D) override;
};
