// Decoding of a pick on a drawn legacy annotation into the selection code the picking code uses.
#pragma once

class KyrPickPath;

// From the picked sub-element code.
int DecodeAnndSelection(int pickedCode);
// From a pick path: legacy annotation representations are decoded from their picked sub-element, any other
// representation by the host's dimension decoding.
int DecodeAnndSelection(KyrPickPath* path);
