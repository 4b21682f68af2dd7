#include "KyrAnnPartialDimManager.h"

#include "KyrAnnGeomToolBox.h"
#include "KyrDibTolerances.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnPartialDimManager");

constexpr int kPoint = 1;

// The 3D annotation geometry of an element (none when it gives none).
KyrAnn3DGeometry Geometry3D(const KyrBaseUnknown_var& element) {
    KyrAnn2DGeometry geometry2D;
    KyrAnn3DGeometry geometry3D;
    const KyrAnnConfiguration configuration(KyrAnnConfiguration::GetCurrentAnnVersion(), 0, 1.0, 0);
    if (FAILED(KyrAnnGeomToolBox::Get2DElem(element.get(), configuration, geometry2D, geometry3D, 0))) return {};
    return geometry3D;
}

// The distance from a limit's 3D point to the measured geometry; -1 when the limit is no point or the distance
// cannot be measured.
double DistanceOfLimit(const KyrAnn3DGeometry& measured, const KyrBaseUnknown_var& limit) {
    KyrAnn3DGeometry geometry = Geometry3D(limit);
    if (geometry.GetGeometryType() != kPoint || geometry.GetPoints().empty()) return -1.0;
    return measured.DistanceToPoint(geometry.GetPoints().front());
}
}  // namespace

HRESULT KyrAnnPartialDimManager::CheckPartialPointsForTrueDim(const KyrBaseUnknown_var& element,
                                                              const KyrBaseUnknown_var& limit1,
                                                              const KyrBaseUnknown_var& limit2) {
    const double resolution = KyrDibTolerances().GetDibTolerance(1);
    if (!KyrCheckPointer(element && limit1, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const KyrAnn3DGeometry measured = Geometry3D(element);
    HRESULT answer = S_FALSE;
    const double first = DistanceOfLimit(measured, limit1);
    if (first >= 0.0 && first < resolution) answer = S_OK;
    if (answer == S_OK && limit2) {
        const double second = DistanceOfLimit(measured, limit2);
        if (second > resolution) answer = S_FALSE;
    }
    return answer;
}
