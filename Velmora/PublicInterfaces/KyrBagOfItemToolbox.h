// The draw items of a view that trace the 3D element behind an annotation's drafting connector. For now: what
// kind of annotation owns an associative reference.
#pragma once
#include "KyrSmartPtr.h"

class KyrBagOfItemToolbox {
public:
    // 1 for a reference owned by a balloon, 2 for one owned by a leader of a balloon, else 0 (a null reference,
    // one that is no feature or has no father included).
    static int IsABalloonAssoc(KyrBaseUnknown* reference);
    // The same for a roughness symbol.
    static int IsARoughnessAssoc(KyrBaseUnknown* reference);
    KyrBagOfItemToolbox() = delete;
};
