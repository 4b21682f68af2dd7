// The expert toolbox on the road of dimension creation: the geometry connection of a new dimension, checked by
// a second run of its expert, and the default position of its value.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "KyrAnn2DElement.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnExpert.h"
#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAnnPartialDimManager.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrDftGVSToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDimDefinition.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDftDimChamfer.h"
#include "KyrISketchEditor.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"
#include "KyrSysLog.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox");

using Direction = std::optional<std::array<double, 2>>;

// The view's sketch, put into edition for the time the connection is made when it was not in edition, and
// taken out again on every way out, a host error passing through included.
class SketchEdition {
public:
    // The edition is opened only when the view gives a sketch whose state is 0. A sketch already
    // in edition, or one whose BeginEdition fails, leaves _began false, so Leave() does not close
    // an edition that was opened elsewhere.
    explicit SketchEdition(KyrBaseUnknown* view) : _sketch(view) {
        if (_sketch && _sketch->GetEditionState() == 0) _began = SUCCEEDED(_sketch->BeginEdition());
    }
    ~SketchEdition() { Leave(); }
    // Two copies would both hold _began as true and end the same edition twice.
    SketchEdition(const SketchEdition&) = delete;
    SketchEdition& operator=(const SketchEdition&) = delete;
    void Leave() {
        if (!_began) return;
        // The flag is cleared before EndEdition is called, so a later Leave(), the destructor's
        // included, does nothing.
        _began = false;
        _sketch->EndEdition(0);
    }

private:
    KyrISketchEditor_var _sketch;
    bool _began = false;
};

// The plane the expert works in: the first selection's view plane.
KyrMathPlane ViewPlaneOf(KyrAnnSelection* selection) {
    KyrMathPlane plane;
    // A 3D-to-2D selection carries its own view plane; for other selections the plane comes from
    // the presentation context of their view. The selection must not be null, which CreateExpert
    // checks before it calls here.
    if (auto* seen = dynamic_cast<KyrAnn3D2DSelection*>(selection))
        seen->GetViewPlane(plane);
    else
        KyrAnnGeomPrivateToolBox::GetMathPlane(KyrIAnn2DPresentationContext_var(selection->GetView()), plane);
    return plane;
}

// The settings an expert takes before it runs: the chamfer representation (type 14), the modes and direction,
// the limiting points.
void Prepare(KyrAnnExpert& expert, KyrDrwDimType type, int measuringMode, int representationMode,
             const Direction& direction, int chamferRepresentation, const KyrAnnLimitingPoints* limits) {
    if (type == 14) expert.SetChamferRepType(chamferRepresentation);
    // The direction is empty unless the measuring mode is 4 and its coordinates could be read; the
    // expert is then given null.
    expert.SetLineDirection(measuringMode, representationMode, direction ? direction->data() : nullptr, nullptr);
    expert.SetLimitingPoints(limits);
}

// The expert of the type on the selections, prepared with the modes, direction and limiting points; null when
// none can be made.
std::unique_ptr<KyrAnnExpert> CreateExpert(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                           const double* positioningPoint, int measuringMode,
                                           int representationMode, const Direction& direction, double offset,
                                           int chamferRepresentation, const KyrAnnLimitingPoints* limits,
                                           bool zeroValue) {
    const int count = selections.Size();
    if (count < 1) return nullptr;
    if (!KyrCheckPointer(selections[1], "")) return nullptr;
    std::vector<KyrAnnAnnotable*> annotables;
    // The list counts from 1 and the vector from 0, so selection i becomes annotables[i - 1].
    for (int i = 1; i <= count; ++i) annotables.push_back(selections[i]);
    const KyrMathPlane plane = ViewPlaneOf(selections[1]);
    const KyrAnnConfiguration& configuration =
        zeroValue ? KyrAnnConfiguration::ZeroValueDefault : KyrAnnConfiguration::Default;
    // With a positioning point the expert places the value there. Without one it uses the offset
    // in domain 1, the same pair that CreateGeomCnxStructure has already put in its outputs.
    std::unique_ptr<KyrAnnExpert> expert(
        positioningPoint
            ? KyrAnnExpert::Create(type, plane, count, annotables.data(),
                                   KyrMathPoint2D(positioningPoint[0], positioningPoint[1]), AnnPositioningMode(1),
                                   configuration)
            : KyrAnnExpert::Create(type, plane, count, annotables.data(), offset, KyrDimPositioningDomain(1),
                                   AnnPositioningMode(1), configuration));
    if (!expert) return nullptr;
    Prepare(*expert, type, measuringMode, representationMode, direction, chamferRepresentation, limits);
    return expert;
}

// What the check of a new connection compares it with: the creation's settings and the first run's results.
struct FirstRun {
    KyrBaseUnknown* view = nullptr;
    int count = 0;  // the working selections
    int measuringMode = 0, representationMode = 0;
    // The pointers here are borrowed from CreateGeomCnxStructure, so its description, limiting
    // points and positioning point must outlive the check.
    const KyrAnnDescription* description = nullptr;
    // Handed to the second run for type 4 only.
    int angleSector = -1;
    KyrDimPositioningDomain domain{};
    double offset = 0.0;
    const double* positioningPoint = nullptr;
    Direction direction;
    const KyrAnnLimitingPoints* limits = nullptr;
    KyrDrwDimType typeMade{};
    int chamferRepresentation = 0;
};

// Angles, radii, diameters and fillets are placed by a point: the one given, else their default point from the
// first run's description.
bool PlacedByPoint(int type) { return type == 4 || type == 5 || type == 9 || type == 23; }

// Gives the second run a point to place the value by. The description fills seven points, of which
// the first six go to ComputeDefaultPositioningPoint. The types that PlacedByPoint lets through
// are all handled there: 4 takes the bisector point, while 5, 9 and 23 take the second point.
KyrMathPoint2D PlacingPoint(const FirstRun& first) {
    if (first.positioningPoint) return KyrMathPoint2D(first.positioningPoint[0], first.positioningPoint[1]);
    KyrMathPoint2D points[7];
    first.description->GetPoints(points);
    double p[6][2];
    for (int i = 0; i < 6; ++i) {
        p[i][0] = points[i].GetX();
        p[i][1] = points[i].GetY();
    }
    double at[2] = {0.0, 0.0};
    KyrDrwDimExpertToolbox::ComputeDefaultPositioningPoint(p[0], p[1], p[2], p[3], p[4], p[5], first.typeMade, at,
                                                           nullptr);
    return KyrMathPoint2D(at[0], at[1]);
}

// Whether the new connection gives back the dimension the expert computed: S_OK, else E_FAIL. A connection of
// kind 1 or 2 is proved by a second run of the expert on the parents its handler gives back, which must find
// the first run's description again (a weld-extraction view takes any description the run finds).
HRESULT CheckGeomCnxAgainstExpert(int connectionKind, const FirstRun& first, KyrIAnnGeometryConnection* connection,
                                  const KyrIDrwConnector_var connectors[3]) {
    // -1 is the value CreateGeomCnxStructure resets the kind to, so a kind that was not set since
    // is refused.
    if (connectionKind == -1) return E_FAIL;
    // Mode 4 measures along a direction. When GetDirection failed, the first run went ahead
    // without one, and its connection is refused here.
    if (first.measuringMode == 4 && !first.direction) return E_FAIL;
    // One connector supplied by the caller is enough to accept the connection without a second
    // run; the array itself may be null.
    for (int i = 0; i < 3 && connectors; ++i)
        if (connectors[i]) return S_OK;
    // Without a handler there are no parents to read back, so there is nothing to compare.
    if (!KyrIAnnDimConstraintGeomHandler_var(connection)) return S_OK;
    if ((connectionKind != 1 && connectionKind != 2) || first.measuringMode == 5)
        return KyrDrwDimExpertToolbox::AreParentsAvailable(connection, 0) >= 2 ? S_OK : E_FAIL;

    const KyrAnnConfiguration& configuration = KyrAnnConfiguration::ZeroValueDefault;
    KyrMathPlane plane;
    KyrAnnGeomPrivateToolBox::GetMathPlane(KyrIAnn2DPresentationContext_var(first.view), plane);
    KyrDimDefinition definition;
    definition.type = first.typeMade;
    // The x axis (1, 0) stands in when no direction was given.
    const double along[2] = {first.direction ? (*first.direction)[0] : 1.0,
                             first.direction ? (*first.direction)[1] : 0.0};
    KyrAnnAnnotable* rebuilt[3] = {nullptr, nullptr, nullptr};
    int count = 0;
    // No points are passed, which makes GetFurtiveParentElement fail. A parent the handler cannot
    // give therefore fails the check, instead of being rebuilt from the very dimension that is
    // being proved.
    const HRESULT read = KyrDrwDimExpertToolbox::GetAnnParentsFromGeomHandler(
        connection, first.view, &definition, first.measuringMode, first.description->GetValue(), count, rebuilt,
        configuration, along, nullptr);
    // The raw parents are taken over before the result is tested, so the early returns free them
    // too. The vector is declared before the expert, so the expert built on these parents is
    // destroyed first.
    std::vector<std::unique_ptr<KyrAnnAnnotable>> parents;
    for (int i = 0; i < count && i < 3; ++i) parents.emplace_back(rebuilt[i]);
    // The number of parents must match the working selections: a partial dimension counts one,
    // since its limiting selections are not among them.
    if (FAILED(read) || count != first.count) return E_FAIL;

    const KyrDrwDimType type = first.typeMade;
    // Types not placed by a point reuse the offset and domain of the first run, so that both runs
    // work from the same placement.
    std::unique_ptr<KyrAnnExpert> expert(
        PlacedByPoint(type)
            ? KyrAnnExpert::Create(type, plane, count, rebuilt, PlacingPoint(first), AnnPositioningMode(0),
                                   configuration)
            : KyrAnnExpert::Create(type, plane, count, rebuilt, first.offset, first.domain, AnnPositioningMode(1),
                                   configuration));
    if (!expert) return E_FAIL;
    Prepare(*expert, type, first.measuringMode, first.representationMode, first.direction,
            first.chamferRepresentation, first.limits);
    // The sector found by the first run is imposed here, so the second run measures the same angle
    // and not another one between the same sides.
    if (type == 4) expert->SetAngleCreationMode(first.angleSector);
    if (expert->Run() != 1) return E_FAIL;
    KyrAnnDescription again(20, configuration);
    expert->GetDescription(again);
    unsigned char weld = 0;
    if (SUCCEEDED(KyrDftGVSToolbox::GetWeldExtractionContext(first.view, weld)) && weld) return S_OK;
    return KyrDrwDimExpertToolbox::CompareDescriptions(type, *first.description, again);
}

// Kinds other than 0, 4 and 5 share strength 3, which is also the value CreateGeomCnxStructure
// starts from.
int StrengthOfKind(int kind) {
    switch (kind) {
        case 0: return 1;
        case 4: return 8;
        case 5: return 7;
        default: return 3;
    }
}
// The type a chamfer is positioned as: a distance for representation 3, else a radius; 14 when the dimension
// gives no chamfer representation.
int PositionedType(int type, KyrBaseUnknown* dimension) {
    // A type 14 returned unchanged has no case in ComputeDefaultPositioningPoint, so the caller's
    // point is left as it was. Once the representation is read, 3 leads to the midpoint of P1 and
    // P2 (type 0) and other values lead to P2 (type 5).
    if (type != 14 || !dimension) return type;
    KyrIDftDimChamfer_var chamfer(dimension);
    int representation = 0;
    if (!chamfer || FAILED(chamfer->GetRepresentationType(&representation))) return type;
    return representation == 3 ? 0 : 5;
}

// The point on the bisector of the angle at the vertex P3, at the distance of P1 from it; straight along the
// view's +y when the sides are opposite.
KyrMathPoint2D BisectorPoint(const KyrMathPoint2D& p1, const KyrMathPoint2D& p2, const KyrMathPoint2D& p3) {
    // The two side vectors are added and the sum is scaled to the length of the first. With P3 at
    // (0, 0), P1 at (10, 0) and P2 at (0, 10), the sum (10, 10) is normalized to about (0.707,
    // 0.707), and the result is about (7.07, 7.07).
    const KyrMathVector2D u = p1 - p3;
    KyrMathVector2D w = (p2 - p3) + u;
    // Opposite sides cancel out and leave no direction to normalize. With P1 at (10, 0), P2 at
    // (-10, 0) and P3 at (0, 0), the result is (0, 10).
    if (w.Norm() < KyrDibTolerances::GetTolerance(1))
        w = KyrMathVector2D(0.0, 1.0);
    else
        w.Normalize();
    return p3 + w * u.Norm();
}

// Compares the straight distance between the points, not each coordinate; a distance equal to the
// resolution still counts as the same point.
bool Within(const KyrMathPoint2D& a, const KyrMathPoint2D& b, double resolution) {
    const KyrAnnPoint2D first(a), second(b);
    return first.GetPoint().DistanceTo(second.GetPoint()) <= resolution;
}

// For these types CompareDescriptions leaves the points at index 3 and 4 out of the comparison.
bool OnlyTwoPointsCompared(int type) { return type == 5 || type == 9 || type == 23; }
}  // namespace

// Picks the default place of the value from the first three points; the last three are not read.
// P1 to P3 must be valid for every type, because they are read before the type is looked at. For
// linear types the result is a midpoint: (0, 0) and (10, 4) give (5, 2).
void KyrDrwDimExpertToolbox::ComputeDefaultPositioningPoint(const double p1[2], const double p2[2],
                                                            const double p3[2], const double[2], const double[2],
                                                            const double[2], int type, double point[2],
                                                            KyrBaseUnknown* dimension) {
    if (!point) return;
    const KyrMathPoint2D first(p1[0], p1[1]), second(p2[0], p2[1]), vertex(p3[0], p3[1]);
    KyrMathPoint2D result;
    switch (PositionedType(type, dimension)) {
        case 0: case 1: case 2: case 6: case 7: case 8: case 10: case 11: case 12: case 24: case 25: case 26:
            result = KyrMathPoint2D((first.GetX() + second.GetX()) / 2.0, (first.GetY() + second.GetY()) / 2.0);
            break;
        case 3: case 22:
            result = first;
            break;
        case 4:
            result = BisectorPoint(first, second, vertex);
            break;
        case 5: case 9: case 23:
            result = second;
            break;
        default:
            // A type without a default place leaves the point untouched, so callers must give it a
            // value beforehand, as PlacingPoint does with (0, 0).
            return;
    }
    point[0] = result.GetX();
    point[1] = result.GetY();
}

// Two descriptions agree when their points match within tolerance, either in the same order or
// with the two ends exchanged, since the second run may meet the parents the other way round. Ends
// (0, 0), (10, 0) against (10, 0), (0, 0) fail the first test and pass the second.
HRESULT KyrDrwDimExpertToolbox::CompareDescriptions(int type, const KyrAnnDescription& first,
                                                    const KyrAnnDescription& second) {
    const double resolution = KyrDibTolerances::GetTolerance(1);
    KyrMathPoint2D p[7], q[7];
    first.GetPoints(p);
    second.GetPoints(q);
    if (Within(p[0], q[0], resolution) && Within(p[1], q[1], resolution)) {
        if (OnlyTwoPointsCompared(type)) return S_OK;
        return Within(p[3], q[3], resolution) && Within(p[4], q[4], resolution) ? S_OK : E_FAIL;
    }
    if (Within(p[0], q[1], resolution) && Within(p[1], q[0], resolution)) {
        if (OnlyTwoPointsCompared(type)) return S_OK;
        // With the ends exchanged, the points at index 3 and 4 are exchanged as well, so they are
        // compared crosswise.
        return Within(p[3], q[4], resolution) && Within(p[4], q[3], resolution) ? S_OK : E_FAIL;
    }
    return E_FAIL;
}

// Runs the expert on the selections, has the selection-set facade build a geometry connection from
// the resulting description, and keeps that connection only if CheckGeomCnxAgainstExpert accepts
// it. On S_OK the connection is set and updated; on failure it is null, though other outputs may
// already hold results of the first run. The caller's selections are changed on the way, because
// the expert's associativities are written into them.
HRESULT KyrDrwDimExpertToolbox::CreateGeomCnxStructure(
    KyrDrwDimType type, KyrBaseUnknown* view, const KyrListPtrKyrAnnSelection& selections,
    const double* positioningPoint, KyrDrwDimMeasuringMode measuringMode,
    KyrDrwDimRepresentationMode representationMode, KyrDrwDimDirection* direction, double offset,
    int chamferRepresentation, int associativityMode, const KyrIDrwConnector_var connectors[3],
    KyrDrwDimType& typeMade, int& connectionKind, int& strength, KyrIAnnGeometryConnection_var& connection,
    KyrListValKyrBaseUnknown_var& limitingElements, KyrAnnDescription& description, KyrDimPositioningDomain& domain,
    double& positioningOffset, KyrDrwDimAngleSector& angleSector, bool zeroValue) {
    // The outputs are reset before the first check, so that an early return leaves defined values
    // in them.
    typeMade = KyrDrwDimType(20);
    connectionKind = -1;
    strength = 3;
    connection = nullptr;
    limitingElements = KyrListValKyrBaseUnknown_var();
    description = KyrAnnDescription(20, KyrAnnConfiguration::Default);
    domain = KyrDimPositioningDomain(1);
    positioningOffset = offset;
    angleSector = KyrDrwDimAngleSector(-1);

    if (!KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(KyrIView_var(view), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // A partial dimension: the first selection is measured, the others limit it.
    KyrListPtrKyrAnnSelection working;
    // Owns the limiting points for the rest of the method: both the first expert and the one in
    // the check are given the bare pointer.
    std::unique_ptr<KyrAnnLimitingPoints> limits;
    // With three selections of type 3, for example, working holds only the first, and the check
    // later expects a single parent.
    if (selections.Size() > 1 && (type == 2 || type == 3 || type == 22)) {
        KyrAnnPartialDimManager manager(type, selections, KyrAnnConfiguration::Default,
                                        static_cast<unsigned char>(associativityMode & 0xFF));
        if (!manager.IsAValidPartialDim(view))
            KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Unexpected situation", kyrCheckSource, __LINE__);
        // Two selections, or measuring mode 5, are accepted only while this setting is active;
        // three selections in another mode do not depend on it.
        if ((selections.Size() == 2 || measuringMode == 5) &&
            !KyrDrwDimServices::CheckVariableActivation("Kyr_TDE_LA"))
            return E_FAIL;
        working.Append(selections[1]);
        // The manager hands back a bare pointer, which limits takes over at once.
        KyrAnnLimitingPoints* points = nullptr;
        manager.GetLimitingPoints(view, &points);
        limits.reset(points);
        manager.GetSpecElts(view, limitingElements);
    } else {
        working = selections;
    }

    // Stays empty outside mode 4 and also when GetDirection fails; in the latter case the check
    // refuses the connection later.
    Direction coordinates;
    if (direction && measuringMode == 4) {
        direction->SetAssociativityMode(associativityMode);
        KyrMathVector2D along;
        if (SUCCEEDED(direction->GetDirection(along))) coordinates = std::array<double, 2>{along.GetX(), along.GetY()};
    }

    // The expert's run, inside the geometric compatibility context: a host error raised there fails the
    // creation; one raised while the context opens passes on.
    {
        GkxTkCompatCtx compatibility;
        (void)compatibility;
        // The guarded body returns nothing, so an ordinary failure is carried out in made, while
        // run tells of a host error. Both have to be tested afterwards.
        HRESULT made = S_OK;
        const HRESULT run = KyrGuarded([&] {
            std::unique_ptr<KyrAnnExpert> expert =
                CreateExpert(type, working, positioningPoint, measuringMode, representationMode, coordinates, offset,
                             chamferRepresentation, limits.get(), zeroValue);
            // The expert must hold as many selections as working, because the associativities are
            // copied back by index below.
            if (!expert || expert->GetNbSelection() != working.Size() || expert->Run() != 1) {
                made = E_FAIL;
                return;
            }
            for (int i = 1; i <= working.Size(); ++i) {
                KyrAnnAssociativity associativity;
                expert->GetAssociativity(i, associativity);
                if (!KyrCheckPointer(working[i], "")) continue;
                // Has to happen before the facade is created from working, so that the connection
                // is built on selections carrying the expert's associativities.
                working[i]->SetAssociativity(associativity);
            }
            angleSector = KyrDrwDimAngleSector(expert->GetComputedAngleSector());
            expert->GetDescription(description);
            // The type is read back from the description and may differ from the one asked for;
            // the connection and its check go by this one.
            typeMade = KyrDrwDimType(description.GetMode());
            // Without a positioning point the offset and domain keep their reset values, which are
            // the ones the expert was created with.
            if (positioningPoint) expert->GetPositioningData(positioningOffset, domain);
        });
        if (FAILED(run) || FAILED(made)) return E_FAIL;
    }

    // Starts as a failure, so a missing facade or a failed creation goes the same way as a refused
    // check.
    HRESULT checked = E_FAIL;
    {
        // The edition spans both the creation and the check, and ends with this block, before the
        // connection is deleted or updated.
        SketchEdition edition(view);
        KyrIAnnSelectionSetFacade_var facade = KyrAdopt(KyrAnnSelectionSetFacade::s_CreateInstance(working));
        if (facade && SUCCEEDED(facade->CreateGeometryConnection(typeMade, connectors, description, connectionKind,
                                                                   connection))) {
            FirstRun first;
            first.view = view;
            first.count = working.Size();
            first.measuringMode = measuringMode;
            first.representationMode = representationMode;
            first.description = &description;
            first.angleSector = angleSector;
            first.domain = domain;
            // Offset and domain are those after the first run, not the caller's, so the second run
            // starts from the placement actually computed.
            first.offset = positioningOffset;
            first.positioningPoint = positioningPoint;
            first.direction = coordinates;
            first.limits = limits.get();
            first.typeMade = typeMade;
            first.chamferRepresentation = chamferRepresentation;
            checked = CheckGeomCnxAgainstExpert(connectionKind, first, connection.get(), connectors);
        }
    }
    if (!connection) return E_FAIL;
    if (FAILED(checked)) {
        // The refused connection is deleted from the model before the handle is dropped; clearing
        // the handle alone would leave its feature behind.
        KyrAnnModelToolbox::DeleteSpec(connection.get());
        connection = nullptr;
        return E_FAIL;
    }
    // Set only once the connection is accepted; a failed creation leaves the strength at 3.
    strength = StrengthOfKind(connectionKind);
    KyrISpecObject_var feature(connection.get());
    if (!feature) KyrFatalError("NULL_var != dimCstcso", __FILE__, __LINE__);
    feature->Update();
    return S_OK;
}
