// The annotation modeler's factory of datum targets ("DftDatumTarget") in a view (KyrAnnTypedFeatureFactory).
#pragma once
#include "KyrAnnTypedFeatureFactory.h"
#include "KyrIDftDatumTarget.h"

class KyrDftDatumTargetFactory : public KyrAnnTypedFeatureFactory {
public:
    explicit KyrDftDatumTargetFactory(KyrBaseUnknown* object)
        : KyrAnnTypedFeatureFactory("KyrDftDatumTargetFactory", "DftDatumTarget", object) {}
    // Numbers recorded: p1, p2.
    HRESULT CreateDftDatumTarget(double* p1, double* p2, KyrIDftDatumTarget** made) {
        KyrISpecObject_var feature =
            Make({p1 ? p1[0] : 0.0, p1 ? p1[1] : 0.0, p2 ? p2[0] : 0.0, p2 ? p2[1] : 0.0}, {p1, p2});
        return Answer(feature.get(), made);
    }
};
