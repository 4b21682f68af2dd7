// The graphic properties of a dimension: one colour and one line width over its value text, dimension line, two
// symbols and extension lines. A read answers a value only when every part agrees (0x40202 otherwise, the values
// left as the base put them); a write sets every part. Widths are exchanged as indices into the line-thickness
// list ("LineThickness.mm") of the drawing's standard. Property types: 0 colour, 4 width, 12 both; 3 is never
// defined. Geometry types 0 and 3 are accepted.
#pragma once
#include "KyrExtIVisProperties.h"

class KyrIDrwDimDimension;

class KyrDimExtIVisProperties : public KyrExtIVisProperties {
    KyrDeclareClass;

public:
    // The status of a read whose parts disagree.
    static constexpr HRESULT NoCommonValue = 0x40202;

    HRESULT SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int geomType, unsigned int number,
                             int last) override;
    using KyrExtIVisProperties::GetPropertiesAtt;
    HRESULT GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int geomType, unsigned int number,
                             int last) override;
    HRESULT GetSubTypeFromPath(KyrPathElement& path, KyrVisPropertyType type, int& subType,
                               unsigned int& number) override;
    HRESULT CheckGeomType(int& geomType) override;

protected:
    HRESULT IsPropertyDefined(int geomType, KyrVisPropertyType type) override;

private:
    HRESULT ReadColor(KyrIDrwDimDimension* dimension, KyrVisPropertiesValues& values);
    HRESULT ReadWidth(KyrIDrwDimDimension* dimension, KyrVisPropertiesValues& values);
    HRESULT WriteColor(KyrIDrwDimDimension* dimension, int color);
    HRESULT WriteWidth(KyrIDrwDimDimension* dimension, int width);
};
