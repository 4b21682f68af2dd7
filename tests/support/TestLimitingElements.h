// Elements that limit partial dimensions, as features of a drawing: 2D points with the coordinates a test gives
// them, and drafting connectors that are no connector feature, that point at their geometry, or that point at
// nothing; and 2D points of the legacy 2D modeler that tell the view they lie in as their presentation context.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

namespace TestLimitingElements {
// The late types of the limiting features.
inline const char* const kPoint = "TestLimitingPoint";
inline const char* const kUnboundConnector = "TestUnboundConnector";
inline const char* const kBoundConnector = "TestBoundConnector";
inline const char* const kDanglingConnector = "TestDanglingConnector";

// Makes the limiting features (and the legacy 2D points) answer in this session; the first failure is answered.
HRESULT Attach();
// The coordinates a 2D point feature answers (E_FAIL until set).
void SetCoordinates(KyrBaseUnknown* point, const KyrMathPoint2D& coordinates);
// A 2D point answering no presentation context, its coordinates unset.
KyrBaseUnknown_var NewLoosePoint();
}  // namespace TestLimitingElements
