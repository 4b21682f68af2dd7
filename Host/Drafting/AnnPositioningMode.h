// How a dimension line is positioned by a dimension representation: 0 by the location point, otherwise by its
// offset and domain (3 for an angle dimension).
#pragma once

enum AnnPositioningMode : int {};
