// Dimension services on partial dimensions and on the constraint data of a dimension.
#include <cmath>
#include <limits>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnVersionServices.h"
#include "KyrCntrUtilities.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "IDMCurve2D.h"
#include "KyrDibTolerances.h"
#include "KyrError.h"
#include "KyrI2DCircle.h"
#include "KyrI2DEllipse.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrIDrawItem.h"
#include "KyrMathDirection2D.h"
#include "IDMLine2D.h"
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIEarlySpec.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnViewSpec.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDimCst.h"
#include "KyrInternalCheck.h"

namespace {
// Serves dimensions whose references are held by a constraint: it refreshes and reads their value,
// tells whether their geometry is hidden, picks the exact elements to constrain and turns a
// partial dimension to its other end. The holder is reached from the dimension and then asked for
// the interface a task needs, so a holder of another kind simply gives null. Associativity records
// carry a point code at integer index 2, which both the choice of elements and the inversion rely
// on. Connectors are handled as well, to give back their 2D geometry or to be attached to a view.
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices");

// The start point code (0) becomes the end point code (1) and back; any other code stays.
void TurnPointCode(KyrAnnAssociativity& associativity) {
    const int code = associativity.GetInt(2);
    // Since 1 - 0 is 1 and 1 - 1 is 0, a second call restores the record. A centre code such as 7
    // is not touched.
    if (code == 0 || code == 1) associativity.SetInt(2, 1 - code);
}

// The object holding the dimension's references, or null.
KyrBaseUnknown_var HolderOf(KyrIDrwDimDimension* dimension) {
    // The dimension is dereferenced unchecked, so callers must have tested it for null before.
    KyrBaseUnknown* holder = nullptr;
    if (FAILED(dimension->GetConstraintOrParameter(holder))) return nullptr;
    return KyrAdopt(holder);
}

// The constraint-geometry handler of the object holding the dimension's references, or null.
KyrIAnnDimConstraintGeomHandler_var HandlerOf(KyrIDrwDimDimension* dimension) {
    return KyrIAnnDimConstraintGeomHandler_var(HolderOf(dimension).get());
}
}  // namespace

namespace {
// The first annotation version whose connectors' records give their 2D geometry back.
constexpr double kFirstVersionWith2DGeometry = 62135.0;

// The 3D geometry of a connector seen in its view, projected into the view plane; null when it has none.
KyrAnn2DGeometry* ProjectedGeometry(const KyrAnnParent& parent) {
    const KyrMathPlane plane = parent.GetViewPlane();
    KyrAnn3DGeometry seen;
    KyrAnnAssociativity associativity;
    KyrBaseUnknown_var cell;
    KyrAnnOperator3D2D viewing(plane, parent);
    if (FAILED(viewing.View(seen, associativity, cell))) return nullptr;
    KyrAnnOperator3D2D projecting(plane, parent);
    KyrAnn3DGeometry again;
    KyrAnn2DGeometry projected;
    if (FAILED(projecting.View(again, associativity, cell))) return nullptr;
    // Project works on the geometry this same operator has just viewed, so its View call must come
    // first and succeed.
    if (FAILED(projecting.Project(again, projected))) return nullptr;
    // Allocated with new and handed over as a raw pointer, so the receiver has to delete it.
    return new KyrAnn2DGeometry(projected);
}
}  // namespace

KyrAnn2DGeometry* KyrDrwDimServices::Get2DGeomFromConnector(KyrIDrwConnector* connector) {
    if (!KyrCheckPointer(connector, "")) return nullptr;
    KyrAnnAssociativity record;
    // A failed read is replaced by a fresh record, so that nothing half filled is taken for a
    // version.
    if (FAILED(connector->GetAssociativity(record))) record = KyrAnnAssociativity();
    const double version = record.GetReal(1);
    // A version beyond the integer range (or not a number) is no version this library knows either.
    const bool known =
        version >= kFirstVersionWith2DGeometry && version <= static_cast<double>(std::numeric_limits<int>::max());
    // Not a number fails both comparisons. The test must precede the cast below, because
    // converting a double outside the integer range is undefined in C++. A version of 62135 passes
    // and 62134 does not.
    if (!KyrCheckBool(known, "")) return nullptr;
    const KyrAnnConfiguration configuration(static_cast<int>(version), 0, 1.0, 0);
    KyrIAnnAnnotableElt_var annotable(connector);
    KyrIAnnEltInContext_var inContext(connector);
    KyrIAnn2DPresentationContext_var view;
    // A failed call clears the view, so the single check below covers this case too.
    if (inContext && FAILED(inContext->GetPresentationContext(view))) view = nullptr;
    if (!KyrCheckPointer(annotable && inContext && view, KYR_CHECK_NULL_HANDLER)) return nullptr;
    const KyrAnnParent parent(annotable.get(), view.get(), configuration);
    int kind = 0;
    KyrCntrUtilities::GetCntrType(connector, kind);
    // Connectors of this type take the projection road and skip the compute mode test that applies
    // to the others.
    if (kind == 3) return ProjectedGeometry(parent);
    // Compared with S_OK and not through SUCCEEDED, as S_FALSE is a success code and must also
    // give null here.
    if (KyrCntrUtilities::IsComputeAnn2DGeomMode(connector) != S_OK) return nullptr;
    auto* geometry = new KyrAnn2DGeometry;
    parent.Get2DGeometry(*geometry, 0);
    return geometry;
}

namespace {
// The one build origin for which the constraint is rebuilt before its value is read; other origins
// read the value the model already has.
constexpr int kFullUpdate = 10;

// Whether the handler's first two constrained elements are 2D lines.
bool OnTwoLines(KyrIAnnDimConstraintGeomHandler* handler) {
    // The element indices start at 1.
    KyrBaseUnknown_var first = KyrAdopt(handler->GetConstrainedElement(1));
    KyrBaseUnknown_var second = KyrAdopt(handler->GetConstrainedElement(2));
    return IDMLine2D_var(first.get()) && IDMLine2D_var(second.get());
}
}  // namespace

HRESULT KyrDrwDimServices::GetValueFromCst(const KyrIDrwDimDimension_var& dimension, KyrAnnDescription& description,
                                           KyrDrwDimBuildOrigin origin) {
    if (!dimension) return E_INVALIDARG;
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    // Without a model interface the dimension counts as not impossible, and the rebuild may go on.
    const bool impossible = model && model->HasImpossibleUpdateColor(nullptr);
    KyrIAnnDimConstraintGeomHandler_var handler = HandlerOf(dimension.get());
    if (handler && origin == kFullUpdate && !impossible && OnTwoLines(handler.get())) {
        KyrIDrwSubscriber_var subscriber(GetDimensionEarly(dimension.get()).get());
        if (!subscriber) return E_FAIL;
        // The state is remembered so that a dimension which was not subscribed does not come out
        // subscribed.
        const bool subscribed = subscriber->IsSubscribed() != 0;
        if (subscribed) subscriber->Unsubscribe();
        // The constraint's value is computed by its build; a failed build leaves the value it had.
        if (KyrISpecObject_var constraint{handler.get()}) KyrGuarded([&] { constraint->Build(); });
        // The build runs under KyrGuarded and there is no return between the two calls, which
        // keeps unsubscribing and subscribing paired.
        if (subscribed) subscriber->Subscribe();
    }
    KyrIDrwDimDimensionMdlLocal_var local(dimension.get());
    if (!KyrCheckPointer(local, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrRawColldouble values;
    HRESULT read = local->GetDimensionValues(values);
    // The collection is indexed from 1, and a missing value is taken as 0.0: a single value of
    // 12.5 gives (12.5, 0.0), an empty collection (0.0, 0.0). When the read fails the description
    // is not changed.
    if (SUCCEEDED(read))
        description.SetValue(values.Size() >= 1 ? values[1] : 0.0, values.Size() >= 2 ? values[2] : 0.0);
    return read;
}

HRESULT KyrDrwDimServices::AdjustConnectorAggregation(KyrIAnn2DPresentationContext* view, KyrIDrwConnector* connector) {
    if (!KyrCheckPointer(view && connector, "")) return E_INVALIDARG;
    KyrISpecObject_var feature(connector);
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // A connector that already has a father is left where it is, whichever object that father is,
    // and this counts as success.
    if (KyrISpecObject_var father = KyrAdopt(feature->GetFather())) return S_OK;
    KyrISpecAttrAccess_var access(view);
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey_var list = KyrAdopt(access->GetAttrKey("_FtrList"));
    if (!KyrCheckPointer(list, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Reached only for a connector without a father, which is then put into the view's feature
    // list.
    return access->SetSpecObject(list.get(), feature.get(), 0);
}

namespace {
constexpr int kGeneratedItemsFilter = 249;

// The dimensional constraint holding the dimension's references, or null.
KyrIDimCst_var DimCstOf(KyrIDrwDimDimension* dimension) {
    return KyrIDimCst_var(HolderOf(dimension).get());
}
}  // namespace

// S_OK means hidden. E_FAIL covers both visible geometry and cases that cannot be decided, so
// callers cannot tell the two apart.
HRESULT KyrDrwDimServices::IsDimOnHideGeometry(const KyrIDrwDimDimension_var& dimension, KyrBaseUnknown_var parent1,
                                               KyrBaseUnknown_var parent2, KyrBaseUnknown_var parent3, int mode) {
    if (!KyrCheckPointer(dimension, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // A view with this interface must have a hidden line view, or the answer is E_FAIL; a view
    // without the interface skips the test.
    if (KyrIAnnViewSpec_var viewSpec{GetView(dimension).get()}) {
        KyrBaseUnknown_var hiddenLineView;
        if (FAILED(viewSpec->GetHiddenLineView(hiddenLineView)) || !hiddenLineView) return E_FAIL;
    }
    KyrIDrwConnector_var connectors[] = {KyrIDrwConnector_var(parent1.get()), KyrIDrwConnector_var(parent2.get()),
                                         KyrIDrwConnector_var(parent3.get())};
    // Without connectors among the parents, those of the dimensional constraint holding the references.
    if (!connectors[0] && !connectors[1] && !connectors[2]) {
        if (KyrIDimCst_var constraint = DimCstOf(dimension.get())) {
            // The parents were passed by value, so overwriting them here does not reach the
            // caller.
            constraint->GetDimCstElements(parent1, parent2, parent3, nullptr);
            connectors[0] = parent1.get();
            connectors[1] = parent2.get();
            connectors[2] = parent3.get();
        }
    }
    int counted = 0, generated = 0;
    for (const KyrIDrwConnector_var& connector : connectors) {
        if (!connector) continue;
        int state = 0;
        // State 0 leaves the connector out of the count. If the state cannot be read, the
        // connector is still examined.
        if (SUCCEEDED(connector->GetState(state)) && state == 0) continue;
        KyrISpecObject_var feature(connector.get());
        if (feature && KyrAdopt(feature->GetAttribute("LgcToZeoDimGeom"))) continue;
        const int code = IsParentAvailable(KyrBaseUnknown_var(connector.get()));
        // One parent with either code ends the whole test, whatever the other connectors would
        // give.
        if (code == 0 || code == 4) return E_FAIL;
        KyrListValKyrBaseUnknown_var items;
        // S_FALSE takes the connector out of the count, which differs from an empty list: that one
        // is counted as having no generated item.
        if (KyrCntrUtilities::GetGenItems(connector.get(), items, 0, kGeneratedItemsFilter) == S_FALSE) continue;
        ++counted;
        if (items.Size() > 0) ++generated;
    }
    // Needed before the comparison below, where mode 0 would otherwise find 0 generated items and
    // answer hidden with nothing examined.
    if (counted == 0) return E_FAIL;
    // Mode 0 asks that no counted connector has generated items; other modes are content with one
    // that lacks them. With 2 counted and 1 generated, mode 0 gives E_FAIL and mode 1 gives S_OK.
    const bool hidden = mode == 0 ? generated == 0 : generated < counted;
    return hidden ? S_OK : E_FAIL;
}

namespace {
// Values of the point code at integer index 2 of an associativity record.
constexpr int kStartPoint = 0;
constexpr int kEndPoint = 1;
constexpr int kCentrePoint = 7;

// Whether a curve end stays the element itself: an axis line of the view, a line whose direction cannot be had
// or one across the measuring direction.
bool KeepsLine(const IDMLine2D_var& line, const KyrMathDirection2D& direction, double tolerance) {
    // A curve that is not a line is never kept for this reason, so its end can be replaced by a
    // point.
    if (!line) return false;
    KyrBaseUnknown* impl = line->GetImpl();
    if (impl->IsAKindOf("2DAxis_HDirection") || impl->IsAKindOf("2DAxis_VDirection")) return true;
    KyrMathDirection2D own;
    if (FAILED(line->GetDirection(own))) return true;
    // The product is near zero for perpendicular directions: (0, 1) against (1, 0) gives 0 and
    // keeps the line, while (0.6, 0.8) gives 0.6 and lets the end point be used.
    return std::fabs(own.Dot(direction)) < tolerance;
}

// The centre of a circle or ellipse as a point element; null for other elements or when none is given.
KyrBaseUnknown_var CentreOf(const KyrBaseUnknown_var& element) {
    KyrBaseUnknown_var centre;
    if (KyrI2DCircle_var circle{element.get()}) {
        if (FAILED(circle->GetPoint(1, centre))) centre = nullptr;
    } else if (KyrI2DEllipse_var ellipse{element.get()}) {
        if (FAILED(ellipse->GetPoint(1, centre))) centre = nullptr;
    }
    return centre;
}
}  // namespace

HRESULT KyrDrwDimServices::GetAccurateElementsForCst(int constraintType, KyrISpecObject_var view,
                                                     KyrBaseUnknown_var* elements, KyrAnnAssociativity* associativities,
                                                     const KyrMathDirection2D& direction) {
    // Other constraint types succeed at once with their elements unchanged, even when the arrays
    // are null.
    if (constraintType != 2) return S_OK;
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    KyrIAnnViewLegacyServices_var legacy(view.get());
    if (!KyrCheckPointer(legacy, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(elements && associativities, "")) return E_UNEXPECTED;
    IDMCurve2D_var curves[2];
    // Both elements are tested before either is replaced, so E_FAIL leaves the caller's array as
    // it was. The two arrays must hold at least two entries.
    for (int i = 0; i < 2; ++i) {
        if (!elements[i]) return E_FAIL;
        // A draw item keeps a null curve and so passes through the end point step unchanged; the
        // centre step below still looks at it.
        if (!KyrIDrawItem_var(elements[i].get())) curves[i] = IDMCurve2D_var(elements[i].get());
    }
    for (int i = 0; i < 2; ++i) {
        const int code = associativities[i].GetInt(2);
        if (!curves[i] || (code != kStartPoint && code != kEndPoint)) continue;
        if (KeepsLine(IDMLine2D_var(curves[i].get()), direction, tolerance)) continue;
        double start = 0.0, end = 0.0;
        if (FAILED(curves[i]->GetParamExtremities(start, end))) continue;
        // The code selects the parameter: on a curve running from 2.0 to 8.0, code 1 creates the
        // point at 8.0 and then sets the ratio to 1.0. If no point can be made, the curve itself
        // stays the element.
        KyrISpecObject_var point = legacy->CreatePointOnCurve(curves[i].get(), code == kStartPoint ? start : end);
        if (!point) continue;
        elements[i] = KyrBaseUnknown_var(point.get());
        if (KyrI2DPointOnCurve_var onCurve{point.get()}) onCurve->SetRatio(code == kStartPoint ? 0.0 : 1.0);
    }
    // Runs after the end point step and works on what that step left in the array. An element
    // without a centre is kept.
    for (int i = 0; i < 2; ++i) {
        if (associativities[i].GetInt(2) != kCentrePoint && associativities[i].GetInt(5) != 2) continue;
        if (KyrBaseUnknown_var centre = CentreOf(elements[i])) elements[i] = centre;
    }
    return S_OK;
}

HRESULT KyrDrwDimServices::IsInvertPartialDimPossible(const KyrIDrwDimDimension_var& dimension) {
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(dimension && model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var elements;
    // Exactly one limiting element is required. The refusal is S_FALSE, which SUCCEEDED accepts,
    // so callers must compare with S_OK.
    return model->GetLimitingElements(elements) == S_OK && elements.Size() == 1 ? S_OK : S_FALSE;
}

HRESULT KyrDrwDimServices::InvertPartialDim(const KyrIDrwDimDimension_var& dimension) {
    if (!KyrCheckPointer(dimension, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(IsInvertPartialDimPossible(dimension) == S_OK, "")) return E_UNEXPECTED;
    // Without a handler there is no constraint to turn: nothing is changed.
    KyrIAnnDimConstraintGeomHandler_var handler = HandlerOf(dimension.get());
    if (!KyrCheckPointer(handler, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The point code is stored with the constraint and again in the connector's record. Both are
    // turned, as changing one alone would leave them naming opposite ends.
    KyrAnnAssociativity stored;
    GetCstAssocData(KyrISpecObject_var(handler.get()), stored);
    TurnPointCode(stored);
    KyrDrwDimExpertToolbox::PutAssoDataToCst(stored, handler.get());

    KyrBaseUnknown_var first = KyrAdopt(handler->GetConstrainedElement(1));
    if (KyrIDrwConnector_var connector{first.get()}) {
        KyrAnnAssociativity record;
        // A record that cannot be read is not written back, and the inversion goes on with the
        // constraint's data alone.
        if (SUCCEEDED(connector->GetAssociativity(record))) {
            TurnPointCode(record);
            connector->SetAssociativity(record);
        }
    }
    if (KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine()) {
        KyrDimPositioningDomain domain{};
        // Stands in if the call below leaves the shift unset. Only the sign changes, so a shift of
        // 5.0 becomes -5.0.
        double shift = 5.0;
        line->GetPositioningInformations(shift, domain);
        line->SetPositioningShift(-shift);
    }
    KyrISpecObject_var feature(dimension.get());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Comes last so that the update finds the turned codes and the new shift. A failed update
    // gives E_FAIL but does not take those changes back.
    return SUCCEEDED(KyrGuarded([&] { feature->Update(nullptr); })) ? S_OK : E_FAIL;
}
