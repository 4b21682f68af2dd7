// The display's line thicknesses: one increasing table of 63 thicknesses in millimetres, numbered 1 to 63,
// shared with the drafting standard's "LineThickness.mm" values.
#pragma once

constexpr int KyrThicknessCount = 63;

// The thickness of that index (single precision); 0 outside 1..63. The mode is accepted for the callers'
// sake; every mode answers the same table.
float KyrGetMMThickness(int index, int mode);
