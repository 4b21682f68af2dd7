// The annotation modeler's factory of view texts ("AnnViewText") in a view (KyrAnnTypedFeatureFactory).
#pragma once
#include "KyrAnnTypedFeatureFactory.h"

class KyrAnnViewTextFactory : public KyrAnnTypedFeatureFactory {
public:
    explicit KyrAnnViewTextFactory(KyrBaseUnknown* object)
        : KyrAnnTypedFeatureFactory("KyrAnnViewTextFactory", "AnnViewText", object) {}
    // Numbers recorded: the kind; pointers: the second argument, c1, c2. The text made, or E_FAIL.
    HRESULT CreateViewText(int kind, const void* second, KyrBaseUnknown* c1, KyrBaseUnknown* c2,
                           KyrBaseUnknown_var& made) {
        KyrISpecObject_var feature = Make({double(kind)}, {second, c1, c2});
        made = feature;
        return made ? S_OK : E_FAIL;
    }
};
