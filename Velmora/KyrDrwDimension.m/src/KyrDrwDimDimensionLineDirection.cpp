// The direction a dimension line measures along. It is kept in four places that the members below keep
// consistent: the representation of the representation word, the direction attribute of the dimension's
// constraint, the constraint's parents (the measured elements and a reference element) and the angle "RefAngle"
// of the line's "DimLine" (degrees).
#include <cmath>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMLine2D.h"
#include "KyrAnnDirection.h"
#include "KyrAnnExtLine2D.h"
#include "KyrAnnLine2D.h"
#include "KyrAnnMathToolbox.h"
#include "KyrAnnVersionServices.h"
#include "KyrCntrUtilities.h"
#include "KyrCstAttributes.h"
#include "KyrDibTolerances.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDimStoredWrites.h"
#include "KyrDrwDimDimensionLine.h"
#include "KyrDrwDimDimensionLineAccess.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrIDrivingDimServices.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwSubscriber.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrSpecKinds.h"
#include "LifeCycleObject.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLineDirection");

// _SetDirection takes a dimension found in mode 2 to mode 1 while its direction changes, and back
// to 2 afterwards if it can still drive.
constexpr int kConstrainedMode = 2;
constexpr int kMeasuredMode = 1;

// The configuration a dimension's direction is computed under: its style version (at least 51901 below 52000),
// scale 1 and its null-dimension flag.
KyrAnnConfiguration ConfigurationOf(KyrIDrwDimDimensionMdl* model) {
    int version = model->GetDimStyleVersion();
    // The whole range below 52000 is mapped to one value: 40000 and 51950 both become 51901, while
    // 52000 and above pass unchanged.
    if (version < 52000) version = 51901;
    return KyrAnnConfiguration(version, 0, 1.0, model->IsDimensionNull() ? 1 : 0);
}

// The constraint of the dimension seen as its constraint-geometry handler; null when it has none.
KyrIAnnDimConstraintGeomHandler_var ConstraintHandlerOf(KyrIDrwDimDimension* dimension) {
    if (!dimension) return nullptr;
    KyrBaseUnknown* holder = nullptr;
    const HRESULT status = dimension->GetConstraintOrParameter(holder);
    // Adopted before the status is tested, so a pointer handed back together with a failure is
    // held and released as well. An object without the handler interface gives null.
    KyrBaseUnknown_var held = KyrAdopt(holder);
    return SUCCEEDED(status) ? KyrIAnnDimConstraintGeomHandler_var(held.get()) : nullptr;
}

// Indexes count from 1: the measured elements come first and the reference element of a direction
// follows them. A null handler gives a null parent, so calls can be nested.
KyrBaseUnknown_var ParentOf(KyrIAnnDimConstraintGeomHandler* handler, int index) {
    return handler ? KyrAdopt(handler->GetConstrainedElement(index)) : nullptr;
}

KyrString DirectionAttributeOf(KyrIAnnDimConstraintGeomHandler* handler) {
    return handler ? handler->GetConstraintAttribute(KyrCstAttr_Direction) : KyrString();
}

// The handler must not be null here, unlike in the two readers above; _SetDirection tests it
// before each call.
void SetDirectionAttribute(KyrIAnnDimConstraintGeomHandler* handler, const char* value) {
    handler->SetConstraintAttribute(KyrCstAttr_Direction, value);
}

int DimTypeOf(KyrBaseUnknown* dimensionEarly) {
    KyrIEarlySpec_var early(dimensionEarly);
    // The value -1 is in none of the type lists of _SetDirection, so the steps that depend on a
    // type are skipped.
    if (!early) return -1;
    early->SelectBlock("DimInst");
    return early->GetInt(DimensionInstanceBlock.DimType().SlotIndex);
}

// P2 - P1 of a dimension line's stored points.
KyrMathVector2D LineVector(KyrIDrwDimDimensionLine* line) {
    // Starting from zeros makes a missing line give the zero vector. The third point is fetched
    // only because GetPoints delivers three.
    double p1[2] = {0.0, 0.0}, p2[2] = {0.0, 0.0}, p3[2] = {0.0, 0.0};
    if (line) line->GetPoints(p1, p2, p3);
    return KyrMathVector2D(p2[0] - p1[0], p2[1] - p1[1]);
}

// The curve of a parent for the parallel check: a 2D line itself, or the first element of a connector of a kind
// other than 1 when that element is a 2D line.
IDMCurve2D_var LineCurveOf(const KyrBaseUnknown_var& parent) {
    if (IDMLine2D_var(parent.get())) return IDMCurve2D_var(parent.get());
    KyrIDrwConnector_var connector(parent.get());
    int kind = 0;
    // Null means that there is no line to check. AcrossAxis lets such a parent pass, so a
    // connector that cannot be read does not block a projected direction.
    if (!connector || FAILED(connector->GetType(kind)) || kind == 1) return nullptr;
    KyrOmxBaseVector elements;
    if (FAILED(connector->GetElements(elements)) || elements.Size() == 0) return nullptr;
    return IDMLine2D_var(elements[0]) ? IDMCurve2D_var(elements[0]) : nullptr;
}

// Whether a line parent lies across the measuring axis of a projected representation (1 or 2): its unit
// direction has no component along the axis beyond the tolerance. A parent with no line curve passes. The line
// is taken unbounded through the curve's end points (an extended line, characteristics 2), as the rule reads it.
bool AcrossAxis(const KyrBaseUnknown_var& parent, KyrDrwDimRepresentation representation,
                const KyrAnnConfiguration& configuration, double tolerance) {
    IDMCurve2D_var curve = LineCurveOf(parent);
    KyrMathPoint2D start, end;
    if (!curve || FAILED(curve->GetEndPoints(start, end))) return true;
    const KyrAnnExtLine2D line(start, end, configuration);
    const KyrMathVector2D& d = line.GetDirection();
    // Representation 1 measures along X and 2 along Y. Under 1, a vertical line (0, 1) gives 0 and
    // passes; a line at 45 degrees gives about 0.707 and is rejected, provided its characteristics
    // are 2.
    const double along = representation == 1 ? d.GetX() : d.GetY();
    return !(line.GetCharacteristics() == 2 && std::fabs(along) >= tolerance);
}

void RemoveElement(KyrBaseUnknown* element) {
    // An object without the life cycle interface is left alone.
    if (LifeCycleObject_var life{element}) life->remove(0);
}

// The curve a parent stands for when points on curves are turned back into curves, and its kind (2 line, 3
// circle, 4 ellipse, 5 another curve, 0 none).
struct ParentCurve {
    // parent is the element as the constraint holds it, and curve is what it resolves to. For a
    // curve that is used directly both are the same object and onCurve stays false.
    KyrBaseUnknown_var parent;
    KyrBaseUnknown_var curve;
    bool onCurve = false;
    int kind = 0;
};

ParentCurve CurveOfParent(const KyrBaseUnknown_var& parent) {
    ParentCurve found;
    found.parent = parent;
    if (KyrI2DPointOnCurve_var point{parent.get()}) {
        found.onCurve = true;
        point->GetCurve(found.curve);
    } else if (IDMCurve2D_var(parent.get())) {
        found.curve = parent;
    }
    // Also catches a point whose curve could not be fetched: onCurve is then true while kind stays
    // 0, so CurvesBack, which resets only parents of kind 2, leaves it in place.
    if (!IDMCurve2D_var(found.curve.get())) return found;
    if (IDMLine2D_var(found.curve.get()))
        found.kind = 2;
    else if (IDMCircle2D_var(found.curve.get()))
        found.kind = 3;
    else if (IDMEllipse2D_var(found.curve.get()))
        found.kind = 4;
    else
        found.kind = 5;
    return found;
}

// Gives parent i its curve back, removing the point on the curve it was.
void ResetParent(KyrIAnnDimConstraintGeomHandler* handler, int index, const ParentCurve& parent) {
    // The curve goes into the constraint before the point is removed; in the other order the
    // constraint would for a moment hold a deleted element. When the parent was no point on a
    // curve, this sets the same element again.
    handler->SetConstrainedElement(index, parent.curve.get());
    if (parent.onCurve) RemoveElement(parent.parent.get());
}

// Projected representations: the line parents not across the axis become points on them at the end nearer to
// the extension line's anchor.
HRESULT PointsOnLineEnds(KyrIAnnDimConstraintGeomHandler* handler, KyrIDrwDimDimension* dimension,
                         KyrDrwDimRepresentation representation) {
    // Row 0 belongs to parent 1 and row 1 to parent 2. Without an extension line both anchors stay
    // at the origin, so the end nearer to the origin is chosen.
    double anchors[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    if (KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine())
        extension->GetPoints(anchors[0], anchors[1]);
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    const KyrMathVector2D axis = representation == 1 ? KyrMathVector2D(1.0, 0.0) : KyrMathVector2D(0.0, 1.0);
    HRESULT answer = S_OK;
    for (int i = 1; i <= 2; ++i) {
        KyrBaseUnknown_var parent = ParentOf(handler, i);
        IDMCurve2D_var curve(parent.get());
        // Parents that are not 2D lines, existing points on curves among them, keep their place in
        // the constraint.
        if (!IDMLine2D_var(parent.get()) || !curve) continue;
        KyrMathPoint2D e0, e1;
        double u0 = 0.0, u1 = 0.0;
        if (FAILED(curve->GetEndPoints(e0, e1)) || FAILED(curve->GetParamExtremities(u0, u1))) continue;
        const KyrMathDirection2D d(e1 - e0);
        // A line across the axis has no component along it and can be measured as it stands. Under
        // representation 1 a vertical line is skipped here, while a horizontal or slanted one goes
        // on to be replaced by a point.
        if (std::fabs(d.Dot(axis)) < tolerance) continue;
        KyrI2DWFGeometry_var wireframe(parent.get());
        if (!wireframe) continue;
        const KyrMathPoint2D anchor(anchors[i - 1][0], anchors[i - 1][1]);
        // With ends (0, 0) and (10, 0) and the anchor at (8, 3), the distances are about 8.54 and
        // 3.61, so the point is made at u1 with ratio 1. Equal distances choose e0. The code pairs
        // u0 with e0 and u1 with e1.
        const bool atEnd = e1.DistanceTo(anchor) < e0.DistanceTo(anchor);
        KyrBaseUnknown_var view;
        wireframe->GetView(view);
        KyrIAnnViewLegacyServices_var legacy(view.get());
        KyrISpecObject_var point = legacy ? legacy->CreatePointOnCurve(curve.get(), atEnd ? u1 : u0) : nullptr;
        if (!point) {
            // The failure is remembered, but the other parent still gets its turn; this parent
            // stays the line it was.
            answer = E_FAIL;
            continue;
        }
        if (KyrI2DPointOnCurve_var onCurve{point.get()}) onCurve->SetRatio(atEnd ? 1.0 : 0.0);
        handler->SetConstrainedElement(i, point.get());
    }
    return answer;
}

// The true value: points on curves become their curves again, where the measured pair still fits.
void CurvesBack(KyrIAnnDimConstraintGeomHandler* handler, KyrIDrwDimDimension* dimension,
                const KyrAnnConfiguration& configuration) {
    // Element 0 is unused, so the indexes match those of the constraint, 1 and 2.
    ParentCurve parents[3];
    int onCurves = 0;
    for (int i = 1; i <= 2; ++i) {
        parents[i] = CurveOfParent(ParentOf(handler, i));
        if (parents[i].onCurve) ++onCurves;
    }
    // With no point on a curve among the parents there is nothing to turn back.
    if (onCurves == 0) return;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    double shift = 0.0;
    KyrDimPositioningDomain domain{};
    // j is the parent treated first and k is the other one: 2 gives k = 1, and 1 gives k = 2.
    // Without a dimension line j is 1. The shift and the domain are only received, not used.
    const int j = line && line->GetPositioningInformations(shift, domain) == 2 ? 2 : 1;
    const int k = 3 - j;
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    if (parents[j].kind == 2 && parents[k].kind == 2) {
        // Both directions are read before either parent is reset, because the decision about k
        // depends on the pair.
        KyrMathDirection2D dj, dk;
        if (FAILED(IDMLine2D_var(parents[j].curve.get())->GetDirection(dj)) ||
            FAILED(IDMLine2D_var(parents[k].curve.get())->GetDirection(dk))) {
            // Without both directions nothing is reset.
            KyrReportInternalCheck("", "Failed to get line data", kyrCheckSource, __LINE__);
            return;
        }
        ResetParent(handler, j, parents[j]);
        // The cross product of two unit directions is the sine of their angle. For parallel lines
        // it is near 0 and k becomes its line again. For (1, 0) and (0, 1) it is 1 and k stays a
        // point, since lines that cross have no constant distance to measure.
        if (std::fabs(dj.Cross(dk)) < tolerance) ResetParent(handler, k, parents[k]);
    } else if (parents[j].kind == 2) {
        // Only j stands on a line, so only j is reset; k, on a curve of another kind or on none,
        // keeps its place.
        ResetParent(handler, j, parents[j]);
    } else if (parents[k].kind == 2) {
        // A connector standing on a line that crosses curve k keeps k as it is.
        KyrIDrwConnector_var connector(parents[j].parent.get());
        KyrAnn2DGeometry reference;
        // Three outcomes: without a connector k gets its line back, with a readable connector the
        // check below decides, and when the reference of the connector cannot be read nothing is
        // reset.
        if (!connector) {
            ResetParent(handler, k, parents[k]);
        } else if (SUCCEEDED(KyrCntrUtilities::GetReference(connector.get(), reference))) {
            // Becomes true only for a reference that is a line not parallel to curve k. If the
            // reference is something else, or the end points of k cannot be read, it stays false
            // and k is reset.
            bool keep = false;
            const KyrAnnLine2D* referenceLine = reference.AsLine();
            KyrMathPoint2D start, end;
            if (referenceLine && SUCCEEDED(IDMCurve2D_var(parents[k].curve.get())->GetEndPoints(start, end))) {
                const KyrAnnLine2D curveK(start, end, configuration);
                keep = !KyrAnnMathToolbox::AreVectorsParallel(referenceLine->GetDirection(), curveK.GetDirection(), 1);
            }
            if (!keep) ResetParent(handler, k, parents[k]);
        }
    }
}

// Makes the measured elements of the constraint fit a new representation.
HRESULT AdaptDirectionParents(KyrIAnnDimConstraintGeomHandler* handler, const KyrIDrwDimDimension_var& dimension,
                              KyrDrwDimRepresentation representation, const KyrAnnConfiguration& configuration) {
    // The checks below run before any parent is replaced, so a dimension that fails one of them
    // keeps its constraint unchanged.
    if (!dimension || !handler) return E_FAIL;
    // These dimensions have nothing to adapt, which counts as success and not as an error.
    if (dimension->GetDimType() == 26 || handler->GetConstraintType() != 2) return S_OK;
    if (!dimension->GetDimensionLine()) return E_FAIL;
    if (!ParentOf(handler, 1) || !ParentOf(handler, 2)) return E_FAIL;
    if (representation == 1 || representation == 2) return PointsOnLineEnds(handler, dimension.get(), representation);
    // CurvesBack has no status, so this answers S_OK even where it left parents as they were.
    // Representation 4 and the others not named here change nothing.
    if (representation == 3) CurvesBack(handler, dimension.get(), configuration);
    return S_OK;
}

// The reference element of a direction: parent 2 of a one-parent dimension, parent 3 of a two-parent one.
KyrBaseUnknown_var ReferenceElementOf(KyrIAnnDimConstraintGeomHandler* handler, KyrIDrwDimDimension* dimension) {
    // The reference sits right after the measured elements, at parents + 1. Both forms of
    // _SetDirection use the same position when they write or clear it, so the rule has to be
    // changed in all three places together.
    const int parents = KyrDrwDimServices::GetParentsNbr(dimension);
    if (parents == 1) return ParentOf(handler, 2);
    if (parents == 2) return ParentOf(handler, 3);
    return nullptr;
}

// The objects the setters reach from the line, in the order they are asked for; null members after a failed
// check when one is missing.
struct SetterChain {
    // dimensionEarly is the father of the line; dimension and model are two interfaces of its
    // grandfather. Callers test complete alone before they use the others.
    KyrBaseUnknown_var dimensionEarly;
    KyrIDrwDimDimension_var dimension;
    KyrIDrwDimDimensionMdl_var model;
    bool complete = false;
};

SetterChain ChainOf(KyrBaseUnknown* line) {
    // An early return hands back what was filled so far with complete still false. dimensionEarly
    // is set near the end, so it can be null although the father was found.
    SetterChain chain;
    KyrISpecObject_var spec(line);
    if (!KyrCheckPointer(spec.get(), KYR_CHECK_NULL_HANDLER)) return chain;
    KyrISpecObject_var father = KyrAdopt(spec->GetFather());
    if (!KyrCheckPointer(father.get(), KYR_CHECK_NULL_HANDLER)) return chain;
    KyrISpecObject_var grandfather = KyrAdopt(father->GetFather());
    if (!KyrCheckPointer(grandfather.get(), KYR_CHECK_NULL_HANDLER)) return chain;
    chain.dimension = KyrIDrwDimDimension_var(grandfather.get());
    if (!KyrCheckPointer(chain.dimension.get(), KYR_CHECK_NULL_HANDLER)) return chain;
    chain.model = KyrIDrwDimDimensionMdl_var(grandfather.get());
    if (!KyrCheckPointer(chain.model.get(), KYR_CHECK_NULL_HANDLER)) return chain;
    chain.dimensionEarly = KyrBaseUnknown_var(father.get());
    chain.complete = true;
    return chain;
}

// Suspends the subscription of the dimension early object while the constraint changes, and restores it on
// every way out.
class SuspendedSubscription {
public:
    // The state at the start is remembered: a dimension that was not subscribed is neither
    // unsubscribed here nor subscribed at the end.
    explicit SuspendedSubscription(KyrIDrwSubscriber* subscriber)
        : _subscriber(subscriber), _was(subscriber && subscriber->IsSubscribed()) {
        Suspend();
    }
    ~SuspendedSubscription() {
        if (_was) _subscriber->Subscribe();
    }
    // May be called again while the guard lives, as _SetDirection does after a mode change; the
    // destructor still subscribes once.
    void Suspend() {
        if (_was) _subscriber->Unsubscribe();
    }
    // Copying is ruled out because each copy would subscribe the dimension again in its own
    // destructor.
    SuspendedSubscription(const SuspendedSubscription&) = delete;
    SuspendedSubscription& operator=(const SuspendedSubscription&) = delete;

private:
    // Holds a reference of its own, so the subscriber is still alive when the destructor uses it.
    KyrIDrwSubscriber_var _subscriber;
    bool _was;
};

// A direction to write must be finite: an angle or vector of another value is refused before anything is
// written (a null vector is allowed: the vector form then writes no angle).
bool IsFinite(const double* vector) {
    return !vector || (std::isfinite(vector[0]) && std::isfinite(vector[1]));
}

bool IsAnyOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}
}  // namespace

HRESULT KyrDrwDimDimensionLine::GetDirection(KyrDrwDimRepresentation& representation, KyrBaseUnknown_var& element,
                                             double& angle) {
    return _GetDirection(representation, element, angle, nullptr);
}

HRESULT KyrDrwDimDimensionLine::GetDirection(KyrDrwDimRepresentation& representation, double* direction) {
    if (!KyrCheckPointer(direction, "")) return E_INVALIDARG;
    // The shared method fills an element and an angle as well; this form hands back only the
    // representation and the vector.
    KyrBaseUnknown_var element;
    double angle = 0.0;
    return _GetDirection(representation, element, angle, direction);
}

HRESULT KyrDrwDimDimensionLine::SetDirection(KyrDrwDimRepresentation representation, KyrBaseUnknown_var element,
                                             double angle) {
    if (!std::isfinite(angle)) return E_INVALIDARG;
    const HRESULT status = _SetDrwDimRepresentation(representation);
    if (FAILED(status)) return status;
    // Only S_OK counts as a change of representation. Another success code, such as S_FALSE, still
    // writes the direction but skips the adaptation of the measured elements.
    return _SetDirection(representation, element, angle, status == S_OK);
}

HRESULT KyrDrwDimDimensionLine::SetDirection(KyrDrwDimRepresentation representation, double* direction) {
    if (!IsFinite(direction)) return E_INVALIDARG;
    const HRESULT status = _SetDrwDimRepresentation(representation);
    if (FAILED(status)) return status;
    // The vector form of _SetDirection returns nothing, so the caller gets the status of the
    // representation. The element form above returns the status of the direction instead.
    _SetDirection(representation, direction, status == S_OK);
    return status;
}

HRESULT KyrDrwDimDimensionLine::GetDirection(KyrDrwDimMeasuringMode& measuringMode,
                                             KyrDrwDimRepresentationMode& representationMode,
                                             KyrBaseUnknown_var& element, double& angle) {
    // Keeps what was looked up while the modes were read (the dimension, the system and the
    // representation word), so that _GetDirection does not have to look it up again.
    ModeLookups kept;
    if (FAILED(ModesKeepingLookups(measuringMode, representationMode, &kept))) return E_FAIL;
    KyrDrwDimRepresentation representation{};
    return _GetDirection(representation, element, angle, nullptr, &kept);
}

HRESULT KyrDrwDimDimensionLine::GetDirection(KyrDrwDimMeasuringMode& measuringMode,
                                             KyrDrwDimRepresentationMode& representationMode, double* direction) {
    if (!KyrCheckPointer(direction, "")) return E_UNEXPECTED;
    ModeLookups kept;
    if (FAILED(ModesKeepingLookups(measuringMode, representationMode, &kept))) return E_FAIL;
    KyrDrwDimRepresentation representation{};
    KyrBaseUnknown_var element;
    double angle = 0.0;
    return _GetDirection(representation, element, angle, direction, &kept);
}

HRESULT KyrDrwDimDimensionLine::SetDirection(KyrDrwDimMeasuringMode measuringMode,
                                             KyrDrwDimRepresentationMode representationMode, double* direction) {
    if (!IsFinite(direction)) return E_INVALIDARG;
    // A representation mode of 0 means that the measuring mode is used: modes 4 and 0 give 4,
    // while modes 4 and 1 give 1. The resolved value is both stored as the mode and used to write
    // the direction.
    const int representation =
        representationMode != 0 ? static_cast<int>(representationMode) : static_cast<int>(measuringMode);
    const HRESULT status =
        SetMeasuringRepresentationModes(measuringMode, static_cast<KyrDrwDimRepresentationMode>(representation));
    if (FAILED(status)) return status;
    _SetDirection(static_cast<KyrDrwDimRepresentation>(representation), direction, status == S_OK);
    return status;
}

HRESULT KyrDrwDimDimensionLine::SetDirection(KyrDrwDimMeasuringMode measuringMode,
                                             KyrDrwDimRepresentationMode representationMode, KyrBaseUnknown_var element,
                                             double angle) {
    if (!std::isfinite(angle)) return E_INVALIDARG;
    // The same rule as in the vector form: representation mode 0 takes over the measuring mode,
    // and the two forms have to stay alike.
    const int representation =
        representationMode != 0 ? static_cast<int>(representationMode) : static_cast<int>(measuringMode);
    const HRESULT status =
        SetMeasuringRepresentationModes(measuringMode, static_cast<KyrDrwDimRepresentationMode>(representation));
    if (FAILED(status)) return status;
    return _SetDirection(static_cast<KyrDrwDimRepresentation>(representation), element, angle, status == S_OK);
}

HRESULT KyrDrwDimDimensionLine::_GetDirection(KyrDrwDimRepresentation& representation, KyrBaseUnknown_var& element,
                                              double& angle, double* vector) {
    return _GetDirection(representation, element, angle, vector, nullptr);
}

HRESULT KyrDrwDimDimensionLine::_GetDirection(KyrDrwDimRepresentation& representation, KyrBaseUnknown_var& element,
                                              double& angle, double* vector, const ModeLookups* kept) {
    // The outputs start as representation 3, angle 0, no element and a zero vector, so a return
    // before a direction was found still leaves them defined.
    representation = static_cast<KyrDrwDimRepresentation>(3);
    angle = 0.0;
    element = nullptr;
    auto setVector = [vector](double x, double y) {
        // The element forms pass no vector, and this test lets both kinds of caller share the code
        // below.
        if (!vector) return;
        vector[0] = x;
        vector[1] = y;
    };
    setVector(0.0, 0.0);

    KyrIDrwDimDimension_var dimension = kept ? kept->dimension : GetDimensionOfDimLine(AsLineComponent(this));
    if (!dimension) return S_OK;
    KyrIDrwDimDimensionLine_var line(AsLineComponent(this));
    bool followFirst = false;
    if (KyrIDrwDimSystem_var system = kept ? kept->system : KyrDrwDimServices::DimensionInASystem(dimension)) {
        KyrListValKyrBaseUnknown_var members;
        // In a system, a dimension after the first takes its direction from the first: the one at
        // position 3 continues with the dimension and line of members[1], as the list counts from
        // 1. If that member is no dimension, the line keeps its own.
        if (KyrDrwDimPositionInSystem(system.get(), dimension.get(), &members) > 1) {
            if (KyrIDrwDimDimension_var first(members[1].get()); first) {
                dimension = first;
                line = first->GetDimensionLine();
                followFirst = true;
            }
        }
    }
    KyrISpecObject_var spec(line.get());
    if (!line || !spec || !dimension) return S_OK;
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return S_OK;

    // The representation is asked of this object, even when dimension and line now stand for the
    // first member of the system. A kept word of 24, for example, gives 4.
    KyrDrwDimRepresentation own{};
    // The representation is the last digit of the word the modes have just read, when they read it.
    if (kept && kept->wordRead)
        own = static_cast<KyrDrwDimRepresentation>(kept->word % 10);
    else if (FAILED(_GetDrwDimRepresentation(own)))
        return E_FAIL;
    representation = own;
    // Without this, 0 or 3 would end as representation 3 in one of the tests below, and the
    // direction of the first member would not be read.
    if (followFirst && (representation == 0 || representation == 3))
        representation = static_cast<KyrDrwDimRepresentation>(4);
    // These representations are returned as they are, with angle 0 and the zero vector.
    if (IsAnyOf(representation, {3, 5, 6, 7})) return S_OK;
    // Read only by a direction along a reference element; nothing above writes what it reads.
    const KyrAnnConfiguration configuration = ConfigurationOf(model.get());

    KyrIAnnDimConstraintGeomHandler_var handler = ConstraintHandlerOf(dimension.get());
    const KyrString word = DirectionAttributeOf(handler.get());
    // The attribute of the constraint takes precedence over the representation: a line stored as 4
    // whose constraint carries this word is answered as 1, with the vector (1, 0).
    if (word == KyrString(KyrCstVal_Direction_1)) {
        representation = static_cast<KyrDrwDimRepresentation>(1);
        setVector(1.0, 0.0);
        return S_OK;
    }
    if (word == KyrString(KyrCstVal_Direction_2)) {
        representation = static_cast<KyrDrwDimRepresentation>(2);
        angle = 90.0;
        setVector(0.0, 1.0);
        return S_OK;
    }
    // Without a matching attribute a projected representation is not confirmed: a stored 1 or 2 is
    // answered as 3, with the zero vector.
    if (representation != 4) {
        representation = static_cast<KyrDrwDimRepresentation>(3);
        return S_OK;
    }

    KyrBaseUnknown_var reference = ReferenceElementOf(handler.get(), dimension.get());
    KyrIEarlySpec_var lines(line.get());
    if (!KyrCheckPointer(lines.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    lines->SelectBlock("DimLine");
    const int angleSlot = DimensionLineBlock.RefAngle().SlotIndex;
    // The angle may never have been written, because the element form of _SetDirection does not
    // create the attribute for an angle near zero. It then stays 0.
    if (lines->IsValuated(KyrSpecKindDouble, angleSlot)) angle = lines->GetDouble(angleSlot);

    if (reference) {
        KyrMathVector2D direction;
        // Here the angle is applied relative to the reference element, whereas without a reference
        // it is used as the direction itself.
        if (SUCCEEDED(KyrAnnDirection(reference.get(), angle, 1, configuration).GetDirection(direction))) {
            element = reference;
            if (KyrIDrwConnector_var connector{reference.get()}) {
                KyrListValKyrBaseUnknown_var items;
                KyrCntrUtilities::GetGenItems(connector.get(), items, 0, 241);
                // For a connector the caller receives the first item found for it, counted from 1.
                // The connector itself is returned only when there is no item.
                if (items.Size() > 0) element = items[1];
            }
            setVector(direction.GetX(), direction.GetY());
            return S_OK;
        }
        // The reference gave no direction, so the stored points of the line stand in: (0, 0) and
        // (10, 10) give 45 degrees and the vector (10, 10). E_FAIL is still returned and element
        // stays null, so the values are filled in despite the failure.
        const KyrMathVector2D along = LineVector(line.get());
        angle = std::atan2(along.GetY(), along.GetX()) * KyrRadianToDegree;
        setVector(along.GetX(), along.GetY());
        return E_FAIL;
    }
    if (followFirst) {
        // This vector is P2 - P1 with its full length, not a unit vector, and angle keeps the
        // value read from "RefAngle".
        const KyrMathVector2D along = LineVector(line.get());
        setVector(along.GetX(), along.GetY());
    } else {
        // Trigonometric functions take radians while the angle is stored in degrees: 30 gives
        // about (0.866, 0.5).
        const double a = angle * KyrDegreeToRadian;
        setVector(std::cos(a), std::sin(a));
    }
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::_SetDirection(KyrDrwDimRepresentation representation, KyrBaseUnknown_var element,
                                              double angle, bool changed) {
    const SetterChain chain = ChainOf(AsLineComponent(this));
    if (!chain.complete) return E_UNEXPECTED;
    // Only representation 4 with an element is handled below. Otherwise the angle becomes a unit
    // vector, 90 degrees about (0, 1), and the vector form does the work. That form has no status,
    // so S_OK says nothing about what it wrote.
    if (representation != 4 || !element) {
        const double a = angle * KyrDegreeToRadian;
        double vector[2] = {std::cos(a), std::sin(a)};
        _SetDirection(representation, vector, changed);
        return S_OK;
    }
    const KyrAnnConfiguration configuration = ConfigurationOf(chain.model.get());
    KyrMathVector2D direction;
    // Tested before the constraint is touched: an element that yields no direction leaves the
    // previous reference in place.
    if (FAILED(KyrAnnDirection(element.get(), angle, 1, configuration).GetDirection(direction))) return E_FAIL;
    KyrIAnnDimConstraintGeomHandler_var handler = ConstraintHandlerOf(chain.dimension.get());
    // Without a constraint nothing can hold the element, and the angle is not written either.
    if (!handler) return S_OK;
    const int parents = KyrDrwDimServices::GetParentsNbr(chain.dimension.get());
    if (parents != 1 && parents != 2) return E_FAIL;
    // With two measured elements the reference becomes element 3, and with one it becomes element
    // 2, which is where ReferenceElementOf looks for it.
    handler->SetConstrainedElement(parents + 1, element.get());

    KyrIEarlySpec_var lines(AsLineComponent(this));
    if (!KyrCheckPointer(lines.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    lines->SelectBlock("DimLine");
    // Once the attribute exists, a zero is written too. If 30 was stored before, setting 0 has to
    // replace it, or _GetDirection would go on using 30.
    const int angleSlot = DimensionLineBlock.RefAngle().SlotIndex;
    // A near-zero angle never creates the attribute.
    if (std::fabs(angle * KyrDegreeToRadian) >= KyrDibTolerances::GetTolerance(4) ||
        lines->IsValuated(KyrSpecKindDouble, angleSlot))
        lines->SetDouble(angle, angleSlot);
    return S_OK;
}

void KyrDrwDimDimensionLine::_SetDirection(KyrDrwDimRepresentation representation, double* vector, bool changed) {
    // The order below matters: refuse a projection that the measured lines rule out, switch the
    // radius or diameter type, suspend the subscription, leave constrained mode, write the
    // direction, then return to constrained mode. There is no status, so a caller cannot tell an
    // early return from a finished one.
    const SetterChain chain = ChainOf(AsLineComponent(this));
    if (!chain.complete) return;
    const KyrAnnConfiguration configuration = ConfigurationOf(chain.model.get());
    KyrIEarlySpec_var dimensionEarly(chain.dimensionEarly.get());
    if (dimensionEarly) dimensionEarly->SelectBlock("DimStyle");
    KyrIDrwDimDimension* dimension = chain.dimension.get();

    // A projected distance between lines goes on only when both lines lie across the measuring axis.
    int type = DimTypeOf(chain.dimensionEarly.get());
    // Applies to type 0 only. For representation 1 two vertical lines go on, while a horizontal
    // one on either side ends the call before the constraint is changed.
    if (type == 0 && (representation == 1 || representation == 2)) {
        if (KyrIAnnDimConstraintGeomHandler_var handler = ConstraintHandlerOf(dimension)) {
            KyrBaseUnknown_var first = ParentOf(handler.get(), 1), second = ParentOf(handler.get(), 2);
            const double tolerance = KyrDibTolerances::GetTolerance(1);
            if (first && second &&
                (!AcrossAxis(first, representation, configuration, tolerance) ||
                 !AcrossAxis(second, representation, configuration, tolerance)))
                return;
        }
    }

    // Radii and diameters switch between their true-value and projected types.
    if (IsAnyOf(type, {5, 6, 9, 10})) {
        if (KyrIEarlySpec_var early = KyrDrwDimServices::GetDimensionEarly(dimension)) {
            // The types form two pairs. True value takes 6 to 5 and 10 to 9, and a projection
            // takes 5 to 6 and 9 to 10. Other representations, 4 among them, keep the type.
            int newType = type;
            if (representation == 3) {
                // A true-value radius or diameter takes no funnel.
                if (type == 6 || type == 10) {
                    KyrIDrwDimExtensionLine_var lines = dimension->GetExtensionLine();
                    KyrIDrwDimExtensionLineLinear_var linear(lines.get());
                    if (linear) linear->SetFunnel(0);
                }
                newType = type == 6 ? 5 : (type == 10 ? 9 : type);
            } else if (representation == 1 || representation == 2) {
                newType = type == 9 ? 10 : (type == 5 ? 6 : type);
                // Foreshortening is switched off when type 5 becomes 6; the change from 9 to 10
                // does not do this.
                if (type == 5) SetForshorten(0);
            }
            // Nothing is stored when the type is already right, so repeating a call with the same
            // representation does not write it again.
            if (newType != type) {
                early->SelectBlock("DimInst");
                KyrDimStoredWrites::Written();
                early->SetInt(newType, DimensionInstanceBlock.DimType().SlotIndex);
            }
        }
    }

    KyrIAnnDimConstraintGeomHandler_var handler = ConstraintHandlerOf(dimension);
    if (!handler) return;
    KyrIDrwSubscriber_var subscriber(chain.dimensionEarly.get());
    if (!subscriber) return;
    // Lives until the end of the method, so each return below restores the subscription, also
    // after the constraint mode was changed.
    SuspendedSubscription suspended(subscriber.get());

    // Two handlers are in play: own is the dimension's, which is asked for the mode, and handler
    // is its constraint's, which holds the direction attribute and the parents.
    KyrIAnnDimConstraintGeomHandler_var own(dimension);
    if (!own) return;
    int mode = 0;
    bool switched = false;
    if (SUCCEEDED(own->GetConstraintMode(mode)) && mode == kConstrainedMode) {
        own->SetConstraintMode(kMeasuredMode);
        // Fetched again after the mode change, so that the steps below work on the constraint the
        // dimension holds now and not on the earlier one.
        handler = ConstraintHandlerOf(dimension);
        if (!handler) return;
        switched = true;
        suspended.Suspend();
    }

    // Read again because the switch above may have changed it. A type 5 that became 6 qualifies
    // for the projected case below, while 5 itself is not in that list.
    type = DimTypeOf(chain.dimensionEarly.get());
    switch (representation) {
        case 1:
        case 2:
            if (IsAnyOf(type, {0, 1, 2, 3, 6, 10, 22})) {
                // The parents are adapted only when the representation really changed, so writing
                // the same direction twice does not replace them again.
                if (changed) AdaptDirectionParents(handler.get(), chain.dimension, representation, configuration);
                SetDirectionAttribute(handler.get(),
                                      representation == 1 ? KyrCstVal_Direction_1 : KyrCstVal_Direction_2);
            }
            break;
        case 3:
            if (changed) AdaptDirectionParents(handler.get(), chain.dimension, representation, configuration);
            // Done whatever the type is, unlike the other cases: an attribute left from a
            // projection would make _GetDirection answer 1 or 2 again.
            SetDirectionAttribute(handler.get(), KyrCstVal_Direction_None);
            break;
        case 4: {
            if (!IsAnyOf(type, {0, 1, 2, 6, 10})) break;
            if (changed) AdaptDirectionParents(handler.get(), chain.dimension, representation, configuration);
            const int parents = KyrDrwDimServices::GetParentsNbr(dimension);
            if (parents != 1 && parents != 2) return;
            KyrBaseUnknown_var reference = ParentOf(handler.get(), parents + 1);
            // An old reference has to go, or _GetDirection would measure the angle from it. A
            // connector is deleted; another element is only detached from the constraint below and
            // stays in the drawing.
            if (KyrIDrwConnector_var(reference.get())) RemoveElement(reference.get());
            if (reference) handler->SetConstrainedElement(parents + 1, nullptr);
            if (vector) {
                KyrIEarlySpec_var lines = GetLinesBlockOfDimLine(AsLineComponent(this), "DimLine");
                // The length of the vector does not matter: (0, 2) and (0, 1) both give 90
                // degrees, and (0, 0) gives 0. A null vector leaves the stored angle as it is.
                lines->SetDouble(std::atan2(vector[1], vector[0]) * KyrRadianToDegree,
                                 DimensionLineBlock.RefAngle().SlotIndex);
            }
            break;
        }
        default:
            break;
    }

    if (switched) {
        // The dimension is marked as modified before it is asked whether it can drive with the new
        // direction. If it cannot, it stays in measured mode.
        if (KyrISpecObject_var feature{dimension}) feature->Modified();
        KyrIDrivingDimServices_var driving(dimension);
        if (driving && driving->CanDrive()) {
            own->SetConstraintMode(kConstrainedMode);
            // After the second mode change the handler is fetched once more, and a projected
            // direction is written again so that the constraint now in use carries it.
            handler = ConstraintHandlerOf(dimension);
            if (handler && (representation == 1 || representation == 2))
                SetDirectionAttribute(handler.get(),
                                      representation == 1 ? KyrCstVal_Direction_1 : KyrCstVal_Direction_2);
        }
    }
}
