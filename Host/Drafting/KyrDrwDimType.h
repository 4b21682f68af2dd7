// The type of a drafting dimension (0 distance, 1 offset distance, 2 length, 3 curvilinear length, 4 angle,
// 5 radius, ... 14 chamfer, ... 22 arc length, ... 26); 20 stands for no dimension type.
#pragma once

enum KyrDrwDimType : int {};
