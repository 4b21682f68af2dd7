// Doubles of what a dimension on "DrwDimension" asks beside its own dimension object, model and feature: the
// drafting standard of its drawing.
#pragma once
#include "KyrBaseUnknown.h"

namespace TestDimensionObjects {
// Makes the session's dimensions answer the drafting standard of their drawing.
void Attach();
// Makes the session's dimensions answer no local model, for the roads that must do without their values.
void WithoutLocalModel();
}  // namespace TestDimensionObjects
