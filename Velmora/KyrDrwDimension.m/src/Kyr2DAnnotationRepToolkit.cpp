/*
 * Converts legacy curve data to float arrays, creates a line on a plane and names element types.
 * ConvertToPolylineData copies or discretises its input according to the kind, then applies the
 * legacy view axis transform to the result. The functions keep no state between calls, and those
 * that return an object or array answer null when they cannot make one.
 */
#include "Kyr2DAnnotationRepToolkit.h"

#include <algorithm>
#include <new>

#include "KyrGeoFactory.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcViewAxisTransform.h"
#include "KyrPLine.h"
#include "KyrPlane.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationRepToolkit");

namespace Kyr2DAnnotationRepToolkit {
namespace {
// The array comes from new[] and belongs to the caller. Null means a count below 1 or no memory.
float* Narrow(const double* data, int count) {
    if (count < 1) return nullptr;
    float* values = new (std::nothrow) float[count];
    if (!values) return nullptr;
    for (int i = 0; i < count; ++i) values[i] = static_cast<float>(data[i]);
    return values;
}
}  // namespace

float* ConvertToPolylineData(const int* kind, const double* data, int* count) {
    if (!KyrCheckPointer(data && kind && count, "")) return nullptr;
    const KyrLgcViewAxisTransform axis;
    float* values = nullptr;
    switch (*kind) {
        case 1:
            // The count goes in as a number of values and comes out as a number of points: 6
            // values become 3 points.
            values = Narrow(data, *count);
            *count /= 2;
            break;
        case 2:
            values = Narrow(data, *count);
            break;
        case 4: {
            // The legacy library discretises the curve: first the number of points, then the points.
            int mode = 1, precision = 10, points = 0;
            tcvcos(&mode, data + 3, data, &precision, count, &points, nullptr);
            if (!KyrCheckBool(points >= 1, "")) return nullptr;
            values = new (std::nothrow) float[2 * points];
            if (!values) return nullptr;
            // The second call gets points by address and may change it, so the reported count is
            // capped at the number allocated for.
            const int allocated = points;
            mode = 2;
            tcvcos(&mode, data + 3, data, &precision, count, &points, values);
            *count = std::min(points, allocated);
            break;
        }
        default:
            KyrReportInternalCheck("", "Invalid entry to __ConvertToPolylineData", kyrCheckSource, __LINE__);
            return nullptr;
    }
    if (!values) return nullptr;
    if (*kind == 2) {
        // An arc with fewer than five values is returned narrowed but not transformed.
        if (*count >= 5) axis.TransformArc(values);
    } else {
        axis.TransformPoints(*count, values);
    }
    return values;
}

KyrPLine* CreateLineOnPlane(float x1, float y1, float x2, float y2, KyrPlane* plane, KyrGeoFactory* factory) {
    if (!plane || !factory) return nullptr;
    KyrSurParam start, end;
    plane->GetParam(KyrMathPoint(x1, y1, 0.0), start);
    plane->GetParam(KyrMathPoint(x2, y2, 0.0), end);
    // Ends that fall on equal plane parameters give null instead of a line without length.
    if (start.IsEqual(end)) return nullptr;
    return factory->CreatePLine(start, end, plane);
}

const char* GetElementTypeName(int type) {
    switch (type) {
        case 1:
            return "taTXT";
        case 2:
            return "taCCV";
        case 3:
            return "taPOLY";
        case 4:
            return "taFOND";
        case 5:
            return "taCONT";
        default:
            return "Unknown";
    }
}
}  // namespace Kyr2DAnnotationRepToolkit
