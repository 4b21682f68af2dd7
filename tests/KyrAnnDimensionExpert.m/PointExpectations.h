// Expectations on the computed 2D points and extension-line kinds of a dimension.
#pragma once
#include <gtest/gtest.h>

#include "KyrAnnDescription.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

// Compares computed points, vectors and extension-line kinds with the expected ones through
// non-fatal checks that carry the caller's label. Points are reduced to their differences from a
// default-constructed point, so both overloads share one tolerance of 1e-9 per component.
inline void ExpectNear(const KyrMathVector2D& expected, const KyrMathVector2D& actual, const char* what) {
    EXPECT_NEAR(expected.GetX(), actual.GetX(), 1e-9) << what;
    EXPECT_NEAR(expected.GetY(), actual.GetY(), 1e-9) << what;
}

inline void ExpectNear(const KyrMathPoint2D& expected, const KyrMathPoint2D& actual, const char* what) {
    ExpectNear(expected - KyrMathPoint2D(), actual - KyrMathPoint2D(), what);
}

inline void ExpectKinds(const KyrAnnDescription& description, int left, int right, const char* what) {
    int l = 0, r = 0;
    description.GetExtLineVisibility(l, r);
    EXPECT_EQ(left, l) << what;
    EXPECT_EQ(right, r) << what;
}
