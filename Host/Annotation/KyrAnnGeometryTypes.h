// The kinds of annotation geometry, by value: 2D kinds (1 point, 2 line, 3 to 5 curves that may be closed, 3 the
// circle) and 3D kinds (2 line, 3 circle, 5 a kind lying in a support plane).
#pragma once

enum KyrAnn2DType : int {};
enum KyrAnn3DType : int {};
