// The dimension mode a creation command works in: which dimension types it lets the user make (0, 5 and 6 every
// type; 1, 3 and 4 distances, offset distances and angles; 2 the types a driving dimension may take).
#pragma once

enum KyrDrwDimMode : int {};
