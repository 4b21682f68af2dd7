// Services on the associative references of annotations.
#pragma once
#include "KyrAnnVersionServices.h"
#include "KyrSmartPtr.h"

class KyrAssocPosToolbox {
public:
    // Fills the configuration of the annotation geometry the reference is computed with: the version of its data
    // (an associative position's or orientation's, else unchanged), scale 1. 0 on success; 1 for a null reference
    // or one the session refuses.
    static int DoGetAssociatedAnnGeometryConfiguration(KyrBaseUnknown* reference, KyrAnnConfiguration& configuration);
    // Test hook: the references refused in this session.
    static void Refuse(KyrBaseUnknown* reference);
};
