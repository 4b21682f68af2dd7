// Small services of the 2D annotation representation's builders: legacy geometric data as float polylines in
// view coordinates, 2D lines on the support plane, the names of the legacy element types in traces.
#pragma once

class KyrGeoFactory;
class KyrPlane;
class KyrPLine;

namespace Kyr2DAnnotationRepToolkit {
// Legacy data of a kind (1 polyline: x, y pairs; 2 circle or arc: centre x, centre y, radius, start and end
// angle; 4 curve to discretise) as a new float array (new[], freed by the caller) in view coordinates; the
// count becomes the number of points (kind 1 and 4) or stays 5 (kind 2). Null after a failed check for no data,
// another kind, or a curve with no point.
float* ConvertToPolylineData(const int* kind, const double* data, int* count);
// The 2D line between two points on the plane, or null without plane or factory or when both points have the
// same surface parameters.
KyrPLine* CreateLineOnPlane(float x1, float y1, float x2, float y2, KyrPlane* plane, KyrGeoFactory* factory);
// "taTXT", "taCCV", "taPOLY", "taFOND", "taCONT" for the element types 1 to 5, "Unknown" otherwise.
const char* GetElementTypeName(int type);
}  // namespace Kyr2DAnnotationRepToolkit
