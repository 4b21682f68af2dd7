// The measuring mode of a drafting dimension: 1 and 2 along the horizontal and the vertical axis of the view,
// 3 the true value in the view, 4 along a given 2D direction, 5 the true 3D value.
#pragma once

enum KyrDrwDimMeasuringMode : int {};
