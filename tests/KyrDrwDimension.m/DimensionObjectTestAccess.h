// Reaches the private operations of the dimension object from the tests.
#pragma once
#include "KyrDrwDimDimension.h"

struct KyrDrwDimDimensionTestAccess {
    static KyrIAnnotationStandard_var GetAnnotationStandard(KyrBaseUnknown* object) {
        return KyrDrwDimDimension::GetAnnotationStandard(object);
    }
};
