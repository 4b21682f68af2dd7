// The curve ends of a partial dimension from a selection whose geometry, view plane and placements come from
// outside (any kind, any number of points, any coordinates, singular placements): never a crash; S_OK gives
// the view curve's first and last points outside true 3D, E_UNEXPECTED leaves the outputs as they were before
// the view curve was read.
#include <cstring>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrDrwDimServices.h"

namespace {
// Compares bit patterns instead of using ==, since the coordinates come straight from input bytes:
// a NaN then matches the same NaN, while 0.0 and -0.0 count as different.
bool Same(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// An even first byte gives the default transformation and reads nothing more. An odd one takes
// twelve doubles unfiltered, so the matrix may be singular or hold NaN and infinities.
KyrMathTransformation Placement(FuzzInput& input) {
    if (!(input.Take<uint8_t>() & 1)) return KyrMathTransformation();
    double matrix[9];
    for (double& coefficient : matrix) coefficient = input.Take<double>();
    const double x = input.Take<double>(), y = input.Take<double>(), z = input.Take<double>();
    return KyrMathTransformation(matrix, KyrMathVector(x, y, z));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    // Declared outside the inner block, so the selection and its geometry are destroyed before the
    // session ends.
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const int mode = input.Take<uint8_t>() % 7;
        const int type2D = input.Take<uint8_t>() % 6;
        // Zero to four points, drawn independently of the type, so a curve type may come with too
        // few points.
        std::vector<KyrMathPoint2D> points2D(input.Take<uint8_t>() % 5);
        for (KyrMathPoint2D& point : points2D) point = KyrMathPoint2D(input.Take<double>(), input.Take<double>());
        const int type3D = input.Take<uint8_t>() % 6;
        std::vector<KyrMathPoint> points3D(input.Take<uint8_t>() % 5);
        for (KyrMathPoint& point : points3D)
            point = KyrMathPoint(input.Take<double>(), input.Take<double>(), input.Take<double>());
        KyrAnn3D2DSelection selection;
        selection.Set2DGeometry(KyrAnn2DGeometry(type2D, points2D));
        selection.Set3DWireframeGeometry(KyrAnn3DGeometry(type3D, points3D));
        selection.SetAlignedTransformation(Placement(input));
        selection.SetAssemblyTransformation(Placement(input));
        if (input.Take<uint8_t>() & 1) {
            KyrMathVector axes[2];
            KyrMathPoint origin(input.Take<double>(), input.Take<double>(), input.Take<double>());
            for (KyrMathVector& axis : axes)
                axis = KyrMathVector(input.Take<double>(), input.Take<double>(), input.Take<double>());
            selection.SetViewPlane(KyrMathPlane(origin, axes[0], axes[1]));
        }

        // Both outputs start at a known value, so that a write to them shows when no curve is
        // given.
        KyrMathPoint2D start(-7.5, -7.5), end(-7.5, -7.5);
        const HRESULT answer = KyrDrwDimServices::GetCurvesExtremitiesForPartialDim(
            &selection, static_cast<KyrDrwDimMeasuringMode>(mode), start, end);
        // Only types 2 and 4 with two points or more have ends: type 2 with one point must answer
        // E_UNEXPECTED and leave -7.5 everywhere.
        const bool curve = (type2D == 2 || type2D == 4) && points2D.size() >= 2;
        FUZZ_REQUIRE(answer == S_OK || answer == E_UNEXPECTED);
        FUZZ_REQUIRE(curve || answer == E_UNEXPECTED);
        if (!curve) {
            FUZZ_REQUIRE(Same(start.GetX(), -7.5) && Same(start.GetY(), -7.5));
            FUZZ_REQUIRE(Same(end.GetX(), -7.5) && Same(end.GetY(), -7.5));
        } else if (mode != 5 || answer != S_OK) {
            // Success in mode 5 may give other ends and goes unchecked here. A refusal in mode 5
            // must still leave the view curve's ends in the outputs.
            FUZZ_REQUIRE(Same(start.GetX(), points2D.front().GetX()) && Same(start.GetY(), points2D.front().GetY()));
            FUZZ_REQUIRE(Same(end.GetX(), points2D.back().GetX()) && Same(end.GetY(), points2D.back().GetY()));
        }
        // In mode 5 a curve may get either answer, so the exact status is required only in the
        // other modes.
        if (mode != 5) FUZZ_REQUIRE(answer == (curve ? S_OK : E_UNEXPECTED));
    }
    return 0;
}
