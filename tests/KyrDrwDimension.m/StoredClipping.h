// The clipping a dimension stores: a test clips the dimension, then sees whether an operation removed it.
#pragma once
#include <gtest/gtest.h>

#include "KyrIDrwDimClipping.h"

// Clips the dimension at a point, on one side.
inline void Clip(KyrBaseUnknown* dimension) {
    KyrIDrwDimClipping_var clipping(dimension);
    ASSERT_TRUE(clipping);
    const double point[2] = {1.0, 1.0};
    ASSERT_EQ(S_OK, clipping->SetClipping(point, 1));
    ASSERT_NE(0, clipping->GetStoredClippingMode());
}

// Whether the dimension stores a clipping.
inline bool IsClipped(KyrBaseUnknown* dimension) {
    KyrIDrwDimClipping_var clipping(dimension);
    return clipping && clipping->GetStoredClippingMode() != 0;
}
