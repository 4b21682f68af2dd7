// The preconditions of the begin-point reference marker, looked up by name by the host: a path of 2D elements
// may carry a begin point when it ends on an axis line or a centre line, a surface reference when it designates
// one planar face. Each answers 1 when the marker applies to the object, else 0.
#pragma once

class KyrBaseUnknown;

extern "C" {
int KyrPreCondForPath2DLineFSBeginingPoint(KyrBaseUnknown* object);
int KyrPreCondForRSurFSBeginingPoint(KyrBaseUnknown* object);
}
