// A drawn distance dimension, as the demonstration host and the tests make one: a drawing with a dimension made
// by the tests' dimension builder, measuring (0, 0) to (100, 0) with its dimension line at y = 10 and its value
// "100" above the middle, its legacy element made from that description by the library's legacy factory and
// linked to it; then drawn through the dimension's 2D visualisation (KyrI2DGeoVisu).
#pragma once
#include "DimensionBuilder.h"
#include "KyrRep.h"
#include "TestDrawing.h"

namespace DrawnDimension {
// The dimension in the drawing, with its lines placed and its legacy element linked; the drawing's legacy model
// becomes the current one. The feature is null when the dimension cannot be made.
TestDimension MakeDistance(TestDrawing& drawing);
// A new representation of the dimension drawn through its 2D visualisation (the caller destroys it); null when
// the dimension answers no 2D visualisation or draws nothing.
KyrRep* Draw(KyrBaseUnknown* dimension);
}  // namespace DrawnDimension
