// Static services on the early objects of a dimension.
#pragma once
#include "KyrSmartPtr.h"

class KyrIEarlySpec;

class KyrDrwEarlyServices {
public:
    KyrDrwEarlyServices() = delete;
    // The dimension early object of a dimension feature, or null (a null argument, a feature without attribute
    // access or without a dimension early object is reported).
    static KyrSmartPtr<KyrIEarlySpec> GetDimensionEarly(KyrBaseUnknown* dimension);
};
