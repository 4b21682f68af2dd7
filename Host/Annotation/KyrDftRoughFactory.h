// The annotation modeler's factory of roughness symbols ("DftRough") in a view (KyrAnnTypedFeatureFactory).
#pragma once
#include "KyrAnnTypedFeatureFactory.h"
#include "KyrIDftRough.h"

class KyrDftRoughFactory : public KyrAnnTypedFeatureFactory {
public:
    explicit KyrDftRoughFactory(KyrBaseUnknown* object)
        : KyrAnnTypedFeatureFactory("KyrDftRoughFactory", "DftRough", object) {}
    // Numbers recorded: the point.
    HRESULT CreateDftRoughness(double* point, KyrIDftRough** made) {
        AnswerOn<KyrIDftRough>("DftRough");
        KyrISpecObject_var feature = Make({point ? point[0] : 0.0, point ? point[1] : 0.0}, {point});
        return Answer(feature.get(), made);
    }
};
