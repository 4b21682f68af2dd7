// The annotation modeler's factory of welding symbols ("DrwWelding") in a view (KyrAnnTypedFeatureFactory).
#pragma once
#include "KyrAnnTypedFeatureFactory.h"
#include "KyrIDftWelding.h"

class KyrDftWeldingFactoryImpl : public KyrAnnTypedFeatureFactory {
public:
    explicit KyrDftWeldingFactoryImpl(KyrBaseUnknown* object)
        : KyrAnnTypedFeatureFactory("KyrDftWeldingFactoryImpl", "DrwWelding", object) {}
    // Numbers recorded: the point; pointers: the point, c1, c2.
    HRESULT CreateDrwWelding(double* point, KyrIDftWelding** made, KyrBaseUnknown* c1, KyrBaseUnknown* c2) {
        AnswerOn<KyrIDftWelding>("DrwWelding");
        KyrISpecObject_var feature = Make({point ? point[0] : 0.0, point ? point[1] : 0.0}, {point, c1, c2});
        return Answer(feature.get(), made);
    }
};
