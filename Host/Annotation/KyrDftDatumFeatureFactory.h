// The annotation modeler's factory of datum features ("DftDatumFeature") in a view (KyrAnnTypedFeatureFactory).
#pragma once
#include "KyrAnnTypedFeatureFactory.h"
#include "KyrIDftDatumFeature.h"

class KyrDftDatumFeatureFactory : public KyrAnnTypedFeatureFactory {
public:
    explicit KyrDftDatumFeatureFactory(KyrBaseUnknown* object)
        : KyrAnnTypedFeatureFactory("KyrDftDatumFeatureFactory", "DftDatumFeature", object) {}
    // Numbers recorded: p1, p2.
    HRESULT CreateDftDatumFeature(double* p1, double* p2, KyrIDftDatumFeature** made) {
        KyrISpecObject_var feature =
            Make({p1 ? p1[0] : 0.0, p1 ? p1[1] : 0.0, p2 ? p2[0] : 0.0, p2 ? p2[1] : 0.0}, {p1, p2});
        return Answer(feature.get(), made);
    }
};
