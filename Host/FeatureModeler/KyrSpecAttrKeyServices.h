// Resolution of attribute keys described by catalogue, feature type and attribute name. A key set keeps one
// descriptor per key; the first resolution fills the descriptor's key, which its owner answers from then on.
#pragma once
#include <atomic>

#include "KyrISpecAttrAccess.h"

struct KyrSpecAttrKeyDescriptor {
    const char* catalogue;    // the catalogue's word ("KyrAnnotationModeler" names "KyrAnnotationModeler.feat")
    const char* featureType;  // a late type of the catalogue, or one its startups' types derive from
    const char* attribute;    // an attribute those startups define
    std::atomic<KyrISpecAttrKey*> key;  // null until resolved; keys live for the process (no reference)
};

class KyrSpecAttrKeyServices {
public:
    // Resolves the descriptor through the attribute access: the process key of the attribute when the catalogue
    // has a startup of the feature type defining it; the key is stored in the descriptor and returned. Null, the
    // descriptor left as it was, for a null access or descriptor word, or an unknown catalogue, type or attribute.
    static KyrISpecAttrKey* GetKey(KyrISpecAttrAccess* access, KyrSpecAttrKeyDescriptor& descriptor);
    // The resolutions asked so far in the process for those words (answered or not).
    static int CountResolutions(const char* catalogue, const char* featureType, const char* attribute);
};
