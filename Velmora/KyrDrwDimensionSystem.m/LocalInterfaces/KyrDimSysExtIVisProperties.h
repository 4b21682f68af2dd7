// The graphic properties of a dimension system ("DrwDimSystem"): colour, width, layer, show and pick are its
// members'. A read answers the first member's values, reset and marked 0x40202 when the others differ; a write sets
// every member that differs. Show goes to the system itself for members of a style version below 51500; pick is
// read from the members but written on the system itself.
#pragma once
#include "KyrExtIVisProperties.h"

class KyrDimSysExtIVisProperties : public KyrExtIVisProperties {
    KyrDeclareClass;

  public:
    KyrDimSysExtIVisProperties() = default;

    HRESULT SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int geomType, unsigned int subType,
                             int flag) override;
    using KyrExtIVisProperties::GetPropertiesAtt;
    HRESULT GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int geomType,
                             unsigned int subType, int flag) override;
    // Colour and width: geometry type 3; layer, show and pick: geometry type 0; sub-type 0. E_FAIL for the others.
    HRESULT GetSubTypeFromPath(KyrPathElement& path, KyrVisPropertyType type, int& geomType,
                               unsigned int& subType) override;
    // Geometry types 0 and 3.
    HRESULT IsGeomTypeDefined(int& geomType) override;

    static constexpr HRESULT MixedValues = 0x40202;
    // The style version from which the members' show is their own.
    static constexpr int ShowStyleVersion = 51500;

  protected:
    // Line type (3) and pick (8) are not defined for the system; the others as the base.
    HRESULT IsPropertyDefined(int geomType, KyrVisPropertyType type) override;

  private:
    // 1 when the values of the property type differ, 0 when equal.
    static int DiffersFrom(KyrVisPropertyType type, const KyrVisPropertiesValues& a, const KyrVisPropertiesValues& b);
};
