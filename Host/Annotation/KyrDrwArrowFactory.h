// The annotation modeler's factory of arrows ("DftArrow") in a view (KyrAnnTypedFeatureFactory).
#pragma once
#include "KyrAnnTypedFeatureFactory.h"
#include "KyrIDftArrow.h"

class KyrDrwArrowFactory : public KyrAnnTypedFeatureFactory {
public:
    explicit KyrDrwArrowFactory(KyrBaseUnknown* object)
        : KyrAnnTypedFeatureFactory("KyrDrwArrowFactory", "DftArrow", object) {}
    // Numbers recorded: the first point, the second, the kind, the integer; pointers: both points, c1, c2.
    HRESULT CreateDftArrow(double* first, double* second, KyrIDftArrow** made, int kind, int value, KyrBaseUnknown* c1,
                           KyrBaseUnknown* c2) {
        KyrISpecObject_var feature = Make({first ? first[0] : 0.0, first ? first[1] : 0.0, second ? second[0] : 0.0,
                                           second ? second[1] : 0.0, double(kind), double(value)},
                                          {first, second, c1, c2});
        return Answer(feature.get(), made);
    }
};
