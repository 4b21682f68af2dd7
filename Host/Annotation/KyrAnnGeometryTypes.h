// The kinds of annotation geometry, by value: 2D kinds (1 point, 2 line, 3 circle, 4 ellipse, 5 curve; the
// curves may be closed) and 3D kinds (the same; a 3D curve may lie in a support plane); what a pick means
// (KyrAnnInfo: 0 nothing said, 1 the centre or axis, 2 the element); the characteristics of a line
// (KyrAnnLineCharacteristics: 0 segment, 1 one end infinite, 2 infinite through an origin); the surface types of
// faces (1 plane, 2 cylinder, 3 cone, 4 sphere, 5 torus) and the edge types of body edges (1 line, 2 circle, 3
// arc, 4 other).
#pragma once

enum KyrAnn2DType : int {};
enum KyrAnn3DType : int {};
enum KyrAnnInfo : int {};
enum KyrAnnLineCharacteristics : int {};
enum KyrAnnSurfType : int {};
enum KyrAnnEdgeType : int {};
