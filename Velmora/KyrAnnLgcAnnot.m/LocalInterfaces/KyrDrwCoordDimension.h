// The legacy coordinate dimension ("DrwCoordDimension"): a text showing the coordinates of a point, which the
// feature keeps as stored knowledge parameters "LitDimensionedX", "LitDimensionedY" and, in 3D, "LitDimensionedZ";
// and the numerical format and properties of dimensions, over one format of its own for every kind of value.
#pragma once
#include "KyrAnnFormatProperty.h"
#include "KyrDrwNumericalPropertiesAdpater.h"
#include "KyrDrwSimpleText.h"
#include "KyrIDrwCoordDimension.h"

class KyrDrwCoordDimension : public KyrDrwSimpleTextAdapter, public KyrIDrwCoordDimension {
    KyrDeclareClass;

public:
    // "AnnCoordDimension".
    KyrString GetType() override;
    void GetCoordinates3D(double& x, double& y, double& z) override;
    void GetCoordinates2D(double& x, double& y) override;
    HRESULT IsType3D(bool& is3D) override;
};

// The format of the coordinate dimension, kept in its property "DrwCoordDimFormatProperty".
class KyrDrwCoordDimensionFormat : public KyrAnnFormatProperty {
    KyrDeclareClass;

public:
    KyrDrwCoordDimensionFormat();
};

// Every kind of value rests on the coordinate dimension's own format, which takes descriptions of type 1 only.
class KyrDrwCoordDimensionNumProperties : public KyrDrwNumericalPropertiesAdpater {
    KyrDeclareClass;

public:
    HRESULT GetDimFormat(NumPropType kind, KyrIDrwDimFormat** format) override;
    int CheckDescriptionType(NumPropType kind, int displayType) override;
};
