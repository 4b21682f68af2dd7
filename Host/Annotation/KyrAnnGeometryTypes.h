// The kinds of annotation geometry, by value: 2D kinds (1 point, 2 line, 3 circle, 4 ellipse, 5 curve; the
// curves may be closed) and 3D kinds (2 line, 3 circle, 5 a kind lying in a support plane); what a pick means
// (KyrAnnInfo: 0 nothing said, 1 the centre or axis, 2 the element); the characteristics of a line
// (KyrAnnLineCharacteristics: 0 segment, 1 one end infinite, 2 infinite through an origin).
#pragma once

enum KyrAnn2DType : int {};
enum KyrAnn3DType : int {};
enum KyrAnnInfo : int {};
enum KyrAnnLineCharacteristics : int {};
