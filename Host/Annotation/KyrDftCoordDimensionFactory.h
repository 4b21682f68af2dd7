// The annotation modeler's factory of coordinate dimensions ("DftCoordDimension") in a view
// (KyrAnnTypedFeatureFactory).
#pragma once
#include "KyrAnnTypedFeatureFactory.h"
#include "KyrIDftCoordDimension.h"

class KyrDftCoordDimensionFactory : public KyrAnnTypedFeatureFactory {
public:
    explicit KyrDftCoordDimensionFactory(KyrBaseUnknown* object)
        : KyrAnnTypedFeatureFactory("KyrDftCoordDimensionFactory", "DftCoordDimension", object) {}
    // Numbers recorded: p1, p2, the flag; pointers: the component, p1, p2.
    HRESULT CreateDftCoordDimension(KyrBaseUnknown* component, double* p1, double* p2, unsigned char flag,
                                    KyrIDftCoordDimension** made) {
        KyrISpecObject_var feature =
            Make({p1 ? p1[0] : 0.0, p1 ? p1[1] : 0.0, p2 ? p2[0] : 0.0, p2 ? p2[1] : 0.0, double(flag)},
                 {component, p1, p2});
        return Answer(feature.get(), made);
    }
};
