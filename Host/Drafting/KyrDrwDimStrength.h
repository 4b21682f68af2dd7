// How a dimension was created (stored as its creation type): 3 from selections, 0 or 6 from a generated
// dimension, 1, 7 or 8 from the expert's connection status, 5 an isolated dimension.
#pragma once

enum KyrDrwDimStrength : int {};
