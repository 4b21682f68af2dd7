// A drawn distance dimension, as the demonstration host and the tests make one through the library: a dimension
// dressed by the dimension factory's dressing step, its reference holder a geometry connection of the drawing,
// its points stored (measuring (0, 0) to (100, 0) with its dimension line at y = 10), its value 100 placed at
// (45, 11), built by its model from the stored points, so that its legacy element and end symbols come from the
// build and the legacy bridge; then drawn through the dimension's 2D visualisation (KyrI2DGeoVisu).
#pragma once
#include "DimensionBuilder.h"
#include "KyrRep.h"
#include "TestDrawing.h"

namespace DrawnDimension {
// The dimension in the drawing, built and linked to its legacy element; the drawing's legacy model becomes the
// current one. The feature is null when the dimension cannot be made or its build fails (the impossible-update
// state included).
TestDimension MakeDistance(TestDrawing& drawing);
// A new representation of the dimension drawn through its 2D visualisation (the caller destroys it); null when
// the dimension answers no 2D visualisation or draws nothing.
KyrRep* Draw(KyrBaseUnknown* dimension);
}  // namespace DrawnDimension
