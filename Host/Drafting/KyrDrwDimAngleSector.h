// The angular sector an angle dimension measures between its two lines: 0 to 3 the four sectors round the
// vertex, 4 to 7 the reflex angles outside them (sector s + 4 is the rest of the turn beside sector s).
#pragma once

enum KyrDrwDimAngleSector : int {};
