// A dimension's status colour through its drawing's own status colours: the container's settings ("DimDesignMode"
// and a status key with its colour) and the analysis codes the dimension keeps in "StatusAttr".
#pragma once
#include <vector>

#include "KyrBaseUnknown.h"

namespace DimensionStatusColor {
// Stores the codes as the dimension's analysis (count first, then the codes), in place of any kept.
void StoreCodes(KyrBaseUnknown* dimension, const std::vector<int>& codes);
// Turns the design mode on and gives the status its colour in the drawing settings; read by a container the
// first time it is asked for its status colours.
void SetColor(const char* status, int red, int green, int blue);
// Gives the dimension the colour: its analysis lists the fake code (2) alone and "DimFake" takes the colour.
void Give(KyrBaseUnknown* dimension, int red, int green, int blue);
}  // namespace DimensionStatusColor
