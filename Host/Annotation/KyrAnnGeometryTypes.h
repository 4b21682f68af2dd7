// The kinds of annotation geometry, by value: 2D kinds (1 point, 2 line, 3 to 5 curves that may be closed, 3 the
// circle) and 3D kinds (2 line, 3 circle, 5 a kind lying in a support plane); the surface types of faces (1 plane,
// 2 cylinder, 3 cone, 4 sphere, 5 torus) and the edge types of body edges (1 line, 2 circle, 3 arc, 4 other).
#pragma once

enum KyrAnn2DType : int {};
enum KyrAnn3DType : int {};
enum KyrAnnSurfType : int {};
enum KyrAnnEdgeType : int {};
