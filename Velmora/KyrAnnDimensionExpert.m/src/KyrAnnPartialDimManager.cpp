/*
 * Manages the limiting elements of a partial dimension, taken from the selections for a new
 * dimension, from an existing dimension, or from two 2D point elements. The constructors only
 * gather the sources; ComputePoints turns them into points on the first call that needs them and
 * keeps the result in _points. Along the way _invalid is raised when the dimension is KO, and
 * nothing here lowers it again. The validity tests go through GetLimitingPoints, which also checks
 * the two points against each other, while GetSpecElts gives the elements that a new dimension
 * stores.
 */
#include "KyrAnnPartialDimManager.h"

#include <optional>

#include "IDMPoint2D.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrAnnSelection.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDrwConnector.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnPartialDimManager");

constexpr int kPoint = 1;
// The annotation version from which a partial dimension may have a single limiting element.
constexpr int kSingleLimitVersion = 51702;

// Lengths below it count as zero.
double Resolution() {
    return KyrDibTolerances::GetTolerance(1);
}

bool IsPartialType(KyrDrwDimType type) {
    // In the factory table these are KyrAnnExpDistance for one or three annotables (2) and
    // KyrAnnExpCurvilinear (3 and 22).
    return type == 2 || type == 3 || type == 22;
}

// The points one limiting element gives.
struct LimitPoints {
    // Each form may be missing without the other; a missing 2D point is what ComputePoints later
    // detects.
    std::optional<KyrMathPoint2D> point2D;
    std::optional<KyrMathPoint> point3D;
};

void TakePoints(const KyrAnn2DGeometry& geometry2D, const KyrAnn3DGeometry& geometry3D, LimitPoints& points) {
    // The point is copied because the geometry it lies in is a local of the callers. Geometry that
    // is no point leaves the fields empty without an error.
    if (const KyrMathPoint2D* point = geometry2D.AsPoint()) points.point2D = *point;
    if (geometry3D.GetGeometryType() == kPoint && !geometry3D.GetPoints().empty())
        points.point3D = geometry3D.GetPoints().front();
}

// A private copy of a selection, of its own class.
std::unique_ptr<KyrAnnSelection> CopyOf(const KyrAnnSelection& selection) {
    // The derived class is tested first, since copying it as a KyrAnnSelection would drop its
    // derived part.
    if (auto* seen = dynamic_cast<const KyrAnn3D2DSelection*>(&selection))
        return std::make_unique<KyrAnn3D2DSelection>(*seen);
    return std::make_unique<KyrAnnSelection>(selection);
}

// The 2D and 3D points of a limiting selection; a 3D element seen in a view is formatted first (as 2D data
// when the dimension is not associative).
HRESULT ComputePointsFromSelection(KyrAnnSelection* selection, unsigned char associativityMode, LimitPoints& points) {
    if (!KyrCheckPointer(selection, "")) return E_UNEXPECTED;
    // Formatting has to precede the two reads below. It changes the selection, which is why the
    // manager works on its own copies and not on the caller's selections. A nonzero mode passes 0
    // and a zero mode passes 1.
    if (auto* seen = dynamic_cast<KyrAnn3D2DSelection*>(selection))
        seen->FormatReliantData(4, associativityMode ? 0 : 1, KyrAnn3DType(0), 0, nullptr, 0);
    KyrAnn2DGeometry geometry2D;
    KyrAnn3DGeometry geometry3D;
    // The results of the reads are not tested: a failed read yields no point, and ComputePoints
    // notices that by counting.
    selection->Get2DGeometry(geometry2D, 0);
    selection->Get3DWFGeometry(geometry3D);
    TakePoints(geometry2D, geometry3D, points);
    return S_OK;
}

// The points of a limiting element of an existing dimension: a 2D point, or a connector whose parent is usable
// (otherwise the dimension is KO).
HRESULT ComputePointsFromElement(const KyrBaseUnknown_var& element, int& invalid,
                                 const KyrAnnConfiguration& configuration, LimitPoints& points) {
    if (!KyrCheckPointer(element, "")) return E_UNEXPECTED;
    // A 2D point never gives a 3D form, so such a limit cannot satisfy a dimension that requires
    // 3D points.
    if (IDMPoint2D_var point{element.get()}) {
        KyrMathPoint2D coordinates;
        if (SUCCEEDED(point->GetCoordinates(coordinates))) points.point2D = coordinates;
        return S_OK;
    }
    if (KyrIDrwConnector_var connector{element.get()}) {
        const int availability = KyrDrwDimServices::IsParentAvailable(element);
        // Only 1, 2 and 6 are usable. Any other value, 3 for example, raises the KO flag and
        // fails, so that ComputePoints stops before it builds _points.
        if (availability != 1 && availability != 2 && availability != 6) {
            invalid = 1;
            return E_FAIL;
        }
        KyrAnn2DGeometry geometry2D;
        KyrAnn3DGeometry geometry3D;
        KyrAnnGeomToolBox::Get2DElem(connector.get(), configuration, geometry2D, geometry3D, 0);
        TakePoints(geometry2D, geometry3D, points);
    }
    return S_OK;
}

// The element a new dimension stores for a limiting selection: the 2D point picked, or the selection's drafting
// connector (made in the view when the selection has none).
HRESULT GetSpecEltFromSelection(KyrAnnSelection* selection, KyrBaseUnknown* view, KyrBaseUnknown_var& element) {
    if (!KyrCheckPointer(selection, "")) return E_UNEXPECTED;
    KyrBaseUnknown_var geometry;
    selection->GetGeometry(geometry, -1);
    // Among 2D wireframe geometry only a point can be stored; a 2D line fails here and no
    // connector is made for it.
    if (KyrI2DWFGeometry_var(geometry.get())) {
        IDMPoint2D_var point(geometry.get());
        if (!point) return E_FAIL;
        element = KyrBaseUnknown_var(point.get());
        return S_OK;
    }
    KyrIDrwConnector_var connector;
    // An existing connector is reused. After an attempt to make one, the pointer alone decides,
    // whatever the call returned.
    if (FAILED(selection->GetDrwConnector(connector)) || !connector)
        KyrDrwDimServices::CreateConnectorFromSelection(view, selection, connector, 0, 1, 0, 0);
    if (!connector) return E_FAIL;
    element = KyrBaseUnknown_var(connector.get());
    return S_OK;
}
}  // namespace

KyrAnnPartialDimManager::KyrAnnPartialDimManager(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                                 const KyrAnnConfiguration& configuration,
                                                 unsigned char associativityMode)
    : _configuration(configuration), _associativityMode(associativityMode) {
    // The list is numbered from 1 and its first selection is not a limit. With 3 selections _count
    // becomes 2, and positions 2 and 3 are copied to _selection1 and _selection2.
    const int count = selections.Size();
    if (!KyrCheckBool(count == 2 || count == 3, "")) return;
    _count = count - 1;
    if (!KyrCheckBool(IsPartialType(type), "")) return;
    for (int position = 2; position <= count; ++position) {
        KyrAnnSelection* selection = selections[position];
        if (!KyrCheckPointer(selection, "")) return;
        (position == 2 ? _selection1 : _selection2) = CopyOf(*selection);
    }
}

KyrAnnPartialDimManager::KyrAnnPartialDimManager(const KyrIDrwDimDimension_var& dimension)
    : _configuration(-1, 0, 1.0, 0) {
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(dimension && model, KYR_CHECK_NULL_HANDLER)) return;
    _configuration = KyrAnnConfiguration(model->GetDimStyleVersion(), 0, 1.0, model->IsDimensionNull());
    if (!IsPartialType(KyrDrwDimType(dimension->GetDimType()))) return;

    KyrListValKyrBaseUnknown_var elements;
    const HRESULT read = model->GetLimitingElements(elements);
    // S_FALSE would pass a SUCCEEDED test, so it is compared by value: it marks the dimension KO,
    // whereas a real failure only ends the reading.
    if (read == S_FALSE) _invalid = 1;
    if (read != S_OK) return;
    _count = elements.Size();
    if (!KyrCheckBool(_count <= 2, "")) return;
    // With one limiting element, the dimension is KO if its style version predates
    // kSingleLimitVersion.
    if (_count == 1 && !_configuration.IsEffective(kSingleLimitVersion)) _invalid = 1;
    if (_count >= 1) _element1 = elements[1];
    if (_count == 2) _element2 = elements[2];

    int measuringMode = 0, representationMode = 0;
    // Measuring mode 5 makes 3D points compulsory: GetLimitingPoints then refuses limits known
    // only in 2D.
    if (SUCCEEDED(model->GetMeasuringRepresentationModes(measuringMode, representationMode)) && measuringMode == 5)
        _true3D = 1;
}

KyrAnnPartialDimManager::KyrAnnPartialDimManager(const KyrBaseUnknown_var& element1, const KyrBaseUnknown_var& element2,
                                                 const KyrAnnConfiguration& configuration)
    : _configuration(configuration) {
    if (!KyrCheckPointer(IDMPoint2D_var(element1.get()), KYR_CHECK_NULL_HANDLER)) return;
    // The first element must be a 2D point. The second is optional, and one that is null or no 2D
    // point is ignored, which leaves a count of 1.
    _count = IDMPoint2D_var(element2.get()) ? 2 : 1;
    for (int position = 1; position <= _count; ++position) {
        KyrBaseUnknown* element = (position == 1 ? element1 : element2).get();
        // Each point is wrapped in a selection made in its presentation context, so ComputePoints
        // handles it by the selection branch and _element1 and _element2 stay unset.
        KyrIAnnEltInContext_var inContext(element);
        if (!KyrCheckPointer(inContext, KYR_CHECK_NULL_HANDLER)) return;
        KyrIAnn2DPresentationContext_var context;
        inContext->GetPresentationContext(context);
        (position == 1 ? _selection1 : _selection2) =
            std::make_unique<KyrAnn3D2DSelection>(context.get(), element, nullptr, 2, _configuration);
    }
}

// Defined here because the unique_ptr members need the complete types of what they delete.
KyrAnnPartialDimManager::~KyrAnnPartialDimManager() = default;

// Selections take precedence over elements. If a step fails, the method returns with _points still
// null, and the next request computes again.
void KyrAnnPartialDimManager::ComputePoints() {
    LimitPoints first, second;
    if (_count >= 1) {
        if (_selection1) {
            if (!KyrCheckBool(SUCCEEDED(ComputePointsFromSelection(_selection1.get(), _associativityMode, first)), ""))
                return;
            if (_count == 2 && _selection2 &&
                !KyrCheckBool(SUCCEEDED(ComputePointsFromSelection(_selection2.get(), _associativityMode, second)), ""))
                return;
        } else if (_element1) {
            if (!KyrCheckBool(SUCCEEDED(ComputePointsFromElement(_element1, _invalid, _configuration, first)), ""))
                return;
            if (_count == 2 && _element2 &&
                !KyrCheckBool(SUCCEEDED(ComputePointsFromElement(_element2, _invalid, _configuration, second)), ""))
                return;
        }
    }
    // Counts the 2D forms alone. If _count is 2 and the second limit is a line, found is 1: the
    // dimension is KO, yet _points is still built with the one point. A count of 0 matches and
    // raises nothing.
    const int found = (first.point2D ? 1 : 0) + (second.point2D ? 1 : 0);
    if (found != _count) _invalid = 1;
    // The pointers lead into the locals above, which is enough because KyrAnnLimitingPoints copies
    // the values.
    auto pointer = [](const auto& held) { return held ? &*held : nullptr; };
    _points = std::make_unique<KyrAnnLimitingPoints>(pointer(first.point2D), pointer(first.point3D),
                                                     pointer(second.point2D), pointer(second.point3D));
}

HRESULT KyrAnnPartialDimManager::GetLimitingPoints(KyrBaseUnknown* view, KyrAnnLimitingPoints** points) {
    // The caller passes the address of a null pointer and, on success, owns the new object and
    // must delete it.
    if (!KyrCheckBool(points && !*points, "")) return E_UNEXPECTED;
    if (!_points) ComputePoints();
    // Without limiting elements there are no limiting points to give.
    if (!_points || _count == 0) return E_FAIL;

    if (_points->GetNbOfLimitingPoints() == 2) {
        KyrMathPoint first3D, second3D;
        // Coinciding 3D points leave nothing to measure between them. The comparison is skipped
        // unless both have a 3D form, and it needs no view.
        if (SUCCEEDED(_points->GetFirstLimitingPoint3D(first3D)) &&
            SUCCEEDED(_points->GetSecondLimitingPoint3D(second3D)) && first3D.DistanceTo(second3D) < Resolution()) {
            _invalid = 1;
            return E_FAIL;
        }
        KyrMathPoint2D first2D, second2D;
        if (!KyrCheckBool(SUCCEEDED(_points->GetFirstLimitingPoint2D(first2D)) &&
                              SUCCEEDED(_points->GetSecondLimitingPoint2D(second2D)),
                          ""))
            return E_UNEXPECTED;
        // The view matters only with two limiting points. A view without this interface fails the
        // call but does not make the dimension KO.
        KyrIAnnViewSpec_var viewSpec(view);
        if (!viewSpec) return E_FAIL;
        // Points that are distinct in 3D can still fall together in the view, so the 2D distance
        // is tested as well.
        if (first2D.DistanceTo(second2D) < Resolution() ||
            viewSpec->ArePointsSeparatedByBreak(first2D, second2D) == 1) {
            _invalid = 1;
            return E_FAIL;
        }
    }
    // The dimension is 2 as soon as one of the points lacks its 3D form.
    if (_true3D && _points->GetLimitingPointsDimension() == 2) {
        _invalid = 1;
        KyrReportInternalCheck("", "Unexpected Error in KyrAnnPartialDimManager::GetLimitingPoints", kyrCheckSource,
                               __LINE__);
        return E_FAIL;
    }
    *points = new KyrAnnLimitingPoints(*_points);
    return S_OK;
}

bool KyrAnnPartialDimManager::IsAValidPartialDim(KyrBaseUnknown* view) {
    if (_count == 0) return false;
    KyrAnnLimitingPoints* points = nullptr;
    if (FAILED(GetLimitingPoints(view, &points))) return false;
    delete points;
    // Read after GetLimitingPoints, which may raise the flag and still succeed, as when only one
    // of two limits gave a point.
    return _invalid == 0;
}

bool KyrAnnPartialDimManager::IsAKOPartialDim(KyrBaseUnknown* view) {
    // A flag raised earlier, for instance by the constructor that reads a dimension, answers at
    // once even if there are no limits.
    if (_invalid == 1) return true;
    if (_count == 0) return false;
    KyrAnnLimitingPoints* points = nullptr;
    if (FAILED(GetLimitingPoints(view, &points))) return false;
    delete points;
    return _invalid == 1;
}

bool KyrAnnPartialDimManager::IsAPartialDimOn2D() {
    // Looks at the elements read from an existing dimension only; a manager built from selections
    // or from two points answers false.
    return IDMPoint2D_var(_element1.get()) || IDMPoint2D_var(_element2.get());
}

// Has to be called before the points are first computed: the mode is read by ComputePoints, and
// points already held are not recomputed.
HRESULT KyrAnnPartialDimManager::SetAssociativityMode(unsigned char mode) {
    _associativityMode = mode;
    return S_OK;
}

HRESULT KyrAnnPartialDimManager::GetSpecElts(KyrBaseUnknown* view, KyrListValKyrBaseUnknown_var& elements) {
    // Emptied first, so every failure below leaves the caller with an empty list.
    elements = KyrListValKyrBaseUnknown_var();
    if (!_points) ComputePoints();
    if (!_points) return E_FAIL;
    KyrBaseUnknown_var first, second;
    // An element is made only for a limit that came from a selection. For a manager built from an
    // existing dimension, first stays null and the answer is E_FAIL.
    if (!_element1 && _count >= 1 && _selection1 &&
        !KyrCheckBool(SUCCEEDED(GetSpecEltFromSelection(_selection1.get(), view, first)), ""))
        return E_FAIL;
    if (!_element2 && _count == 2 && _selection2 &&
        !KyrCheckBool(SUCCEEDED(GetSpecEltFromSelection(_selection2.get(), view, second)), ""))
        return E_FAIL;
    // The second element may be missing only when one limit is expected. The list keeps the order
    // of the limits.
    if (!first || (!second && _count != 1)) return E_FAIL;
    elements.Append(first);
    if (second) elements.Append(second);
    return S_OK;
}

namespace {
// The 3D annotation geometry of an element (none when it gives none).
KyrAnn3DGeometry Geometry3D(const KyrBaseUnknown_var& element) {
    KyrAnn2DGeometry geometry2D;
    KyrAnn3DGeometry geometry3D;
    // On failure an empty geometry is returned, so nothing half filled gets out. The 2D result is
    // required by the call but dropped.
    if (FAILED(KyrAnnGeomToolBox::Get2DElem(element.get(), KyrAnnConfiguration::Default, geometry2D, geometry3D, 0)))
        return {};
    return geometry3D;
}

// The distance from a limit's 3D point to the measured geometry; -1 when the limit is no point or the distance
// cannot be measured.
double DistanceOfLimit(const KyrAnn3DGeometry& measured, const KyrBaseUnknown_var& limit) {
    KyrAnn3DGeometry geometry = Geometry3D(limit);
    // The value -1 cannot be mistaken for a distance, which is never negative. The test for
    // emptiness protects front().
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
    // The lower bound matters: without it the -1 of an unusable limit would pass as a distance
    // below the resolution. With a resolution of 0.001, a first limit at 0.0004 gives S_OK, and a
    // second one at 0.5 then turns the answer back to S_FALSE.
    if (first >= 0.0 && first < resolution) answer = S_OK;
    if (answer == S_OK && limit2) {
        const double second = DistanceOfLimit(measured, limit2);
        if (second > resolution) answer = S_FALSE;
    }
    return answer;
}
