// The annotation modeler's factory of geometrical tolerances ("DftGDT") in a view (KyrAnnTypedFeatureFactory):
// the tolerance answers both outputs, its leader and itself.
#pragma once
#include "KyrAnnTypedFeatureFactory.h"
#include "KyrIDftGDT.h"
#include "KyrIDftLeader.h"

class KyrDftGDTFactory : public KyrAnnTypedFeatureFactory {
public:
    explicit KyrDftGDTFactory(KyrBaseUnknown* object)
        : KyrAnnTypedFeatureFactory("KyrDftGDTFactory", "DftGDT", object) {}
    // Numbers recorded: the integer, p1, p2.
    HRESULT CreateDftGDT(int value, double* p1, double* p2, KyrIDftLeader** leader, KyrIDftGDT** gdt) {
        AnswerOn<KyrIDftGDT>("DftGDT");
        AnswerOn<KyrIDftLeader>("DftGDT");
        KyrISpecObject_var feature =
            Make({double(value), p1 ? p1[0] : 0.0, p1 ? p1[1] : 0.0, p2 ? p2[0] : 0.0, p2 ? p2[1] : 0.0}, {p1, p2});
        HRESULT hr = Answer(feature.get(), gdt);
        if (SUCCEEDED(hr)) hr = Answer(feature.get(), leader);
        return hr;
    }
};
