// A line a sketch's factory drew: a 2D line whose visual properties record what they were set to, in order.
#pragma once
#include <vector>

#include "KyrDMGeometry2D.h"
#include "KyrIVisProperties.h"

class KyrDrwFactoryLine : public KyrDMLine2D, public KyrIVisProperties {
public:
    using KyrDMLine2D::KyrDMLine2D;
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int a, unsigned int b,
                             int c) override;
    // Nothing is read back: E_FAIL.
    HRESULT GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type) override;
    HRESULT IsGeomTypeDefined(int& type) override;

    struct PropertySet {
        KyrVisPropertyType type;
        int a;
        unsigned int b;
        int c;
        bool operator==(const PropertySet&) const = default;
    };
    std::vector<PropertySet> propertySets;
};
