// Product components: the component of a product structure each document is placed under. A document not
// placed is a component of its own.
#pragma once
#include "KyrSmartPtr.h"

class KyrPrdComponents {
public:
    // Places the document under the component (per session); a null component takes it out again.
    static void Place(KyrBaseUnknown* document, KyrBaseUnknown* component);
    // The component of an object: of its document (the object itself when it is a document in no feature
    // sense); null for null.
    static KyrBaseUnknown_var ComponentOf(KyrBaseUnknown* object);

    KyrPrdComponents() = delete;
};
