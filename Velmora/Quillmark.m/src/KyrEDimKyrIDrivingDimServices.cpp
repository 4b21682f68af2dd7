/*
 * Decides whether a drawing dimension can drive the geometry it measures, and converts its value
 * to and from that of its constraint. CanDrive first rules out dimensions by type, measuring mode,
 * limiting elements and container, then fetches the constrained elements through
 * GetDrivenElements. A pair of sketch geometry and connector goes to CanDriveConnectedGeometry,
 * any other combination to CanDriveSketchGeometry, and both rely on IsGeometryFixed. The legacy
 * model stays open during these geometry tests. On the value side, SetDrivingValue scales by
 * GetValueFactor, while GetDrivingValue applies its own doubling for symmetric dimensions.
 */
#include "KyrEDimKyrIDrivingDimServices.h"

#include <climits>
#include <cmath>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "KyrAnnCurvesServices.h"
#include "KyrAnnLine2D.h"
#include "KyrAnnParent.h"
#include "KyrCntrUtilities.h"
#include "KyrDibTolerances.h"
#include "KyrI2DAxisSupport.h"
#include "KyrI2DCircle.h"
#include "KyrI2DEquivalentGeometry.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrOmxBaseVector.h"
#include "KyrPCircle.h"
#include "KyrPEllipse.h"
#include "KyrPLine.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnServices.h"
#include "KyrCstAttributes.h"
#include "KyrDrwDimDimensionLine.h"
#include "KyrDrwDimServices.h"
#include "KyrEnvironment.h"
#include "KyrExtensionClass.h"
#include "KyrFCstTypeTo2DCstType.h"
#include "KyrI2DConstraintAnalysis.h"
#include "KyrI2DCstDiagnostic.h"
#include "KyrI2DCurve.h"
#include "KyrI2DImportedGeometry.h"
#include "KyrI2DLine.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimValue.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMetaClass.h"
#include "KyrSysLog.h"
#include "KyrvaModel.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDimKyrIDrivingDimServices");

KyrImplementExtension(KyrEDimKyrIDrivingDimServices, CacheExtension, KyrBaseUnknown, "DrwDimension");

namespace {
void NullHandler(int line) {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
}

bool OneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// The access to the current legacy model the can-drive test works in: closed when the test ends, on every path
// (a host error raised inside included).
class LegacyModelAccess {
public:
    LegacyModelAccess() : _model(KyrvaModel::GetCurrent()) {
        // Without a current model there is nothing to open, and the destructor skips the close in
        // the same way.
        if (_model) _model->OpenAccess();
    }
    ~LegacyModelAccess() {
        if (_model) _model->CloseAccess();
    }
    // A copy would close the same model a second time, so copying is ruled out.
    LegacyModelAccess(const LegacyModelAccess&) = delete;
    LegacyModelAccess& operator=(const LegacyModelAccess&) = delete;

private:
    KyrvaModel* _model;
};

// Whether the element's class is a kind of one of the named classes (none made yet: no).
bool IsAKindOfAny(KyrBaseUnknown* element, std::initializer_list<const char*> names) {
    const KyrMetaClass* meta = element && element->GetImpl() ? element->GetImpl()->GetMetaObject() : nullptr;
    if (!meta) return false;
    // A name for which no class is found is passed over, and the search goes on with the next one.
    for (const char* name : names)
        if (KyrMetaClass* named = KyrMetaClass::Find(name); named && meta->IsAKindOf(named)) return true;
    return false;
}

// The switch that makes a solved but unconstrained element count as free, read once per process.
bool DiagnosisNotSolvedMode() {
    // Just the presence of the variable counts, not its text. Setting or removing it after the
    // first call changes nothing in a running process.
    static const bool on = KyrGetEnv("DYS_DIAG_MODE_NOT_SOLVED") != nullptr;
    return on;
}

KyrBaseUnknown_var Element(KyrIAnnDimConstraintGeomHandler* handler, int index) {
    return KyrAdopt(handler->GetConstrainedElement(index));
}

// A direction line of the view's axis system, for a distance along one of the axes, stands for the sketch's own
// direction line, which the sketcher derives from it in three steps. S_FALSE when replaced; S_OK, kept, for
// another element or direction, or when the second or third step gives nothing; E_UNEXPECTED without the first.
HRESULT ReplaceAxisLine(KyrIAnnDimConstraintGeomHandler* handler, KyrBaseUnknown_var& element) {
    // The element is written in the last step alone, so each earlier return leaves the caller's
    // handle as it was. S_FALSE is a success code: a caller that tests FAILED alone does not
    // notice the replacement.
    KyrI2DWFGeometry_var line(element.get());
    if (!line) return S_OK;
    const bool horizontal = IsAKindOfAny(line.get(), {"2DAxis_HDirection"});
    if (!horizontal && !IsAKindOfAny(line.get(), {"2DAxis_VDirection"})) return S_OK;
    const KyrString direction = handler->GetConstraintAttribute(KyrCstAttr_Direction);
    if (direction != KyrString(KyrCstVal_Direction_1) && direction != KyrString(KyrCstVal_Direction_2)) return S_OK;
    // The same kind, 1 for horizontal and 2 for vertical, is passed in all three steps, so the
    // line that comes out keeps the direction of the line that went in.
    const int kind = horizontal ? 1 : 2;
    KyrI2DAxisSupport_var axis(line.get());
    KyrBaseUnknown_var system;
    if (axis) axis->GetAxisSupport(kind, system);
    if (!system) {
        NullHandler(__LINE__);
        return E_UNEXPECTED;
    }
    KyrI2DAxisSupport_var systemSupport(system.get());
    KyrBaseUnknown_var absolute;
    if (!systemSupport || FAILED(systemSupport->GetAxisSupport(kind, absolute)) || !absolute) return S_OK;
    KyrI2DAxisSupport_var absoluteSupport(absolute.get());
    KyrBaseUnknown_var replacement;
    if (!absoluteSupport || FAILED(absoluteSupport->GetAxisSupport(kind, replacement)) || !replacement) return S_OK;
    element = replacement;
    return S_FALSE;
}
}  // namespace

bool KyrEDimKyrIDrivingDimServices::IsGeometryFixed(KyrI2DConstraintAnalysis* analysis, KyrBaseUnknown* element) {
    // A missing element counts as fixed. In a test that asks whether both elements are fixed, a
    // dimension on one element is then decided by that element alone.
    if (!element) return true;
    // A connector counts as fixed here, so in a mixed pair the sketch element has to be the one
    // that can move.
    if (KyrIDrwConnector_var(element)) return true;
    if (IsAKindOfAny(element, {"2DAxis_HDirection", "2DAxis_VDirection", "2DAxis_Origin"})) return true;
    if (analysis && KyrI2DWFGeometry_var(element)) {
        // The analysis is optional: without it the codes are skipped and the diagnosis below
        // decides alone. The collection is indexed from 1.
        KyrRawCollint codes(10);
        analysis->GetElementCodes(element, codes, 0, 0);
        for (int i = 1; i <= codes.Size(); ++i)
            if (codes[i] == 11) return true;
    }
    KyrI2DCstDiagnostic_var diagnostic(element);
    int value = 0;
    // An element whose diagnosis cannot be obtained counts as free, so it does not block driving.
    if (!diagnostic || FAILED(diagnostic->GetDiagnosis(value))) return false;
    if (value == 5) return false;
    // Diagnosis 5 is free in either mode. Diagnosis 0 means fixed by default and free when the
    // switch is on; the remaining values mean fixed.
    if (value == 0) return !DiagnosisNotSolvedMode();
    return true;
}

// Returns 1 when the dimension can drive and 0 otherwise. The tests on the dimension itself come
// first, so the legacy model is not opened for a dimension they already refuse.
int KyrEDimKyrIDrivingDimServices::CanDrive() {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!dimension) {
        NullHandler(__LINE__);
        return 0;
    }
    KyrIAnn2DPresentationContext_var view = KyrDrwDimServices::GetView(dimension);
    KyrIAnnViewSpec_var viewSpec(view.get());
    if (!viewSpec) return 0;
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    if (!model) return 0;
    const int type = dimension->GetDimType();
    if (OneOf(type, {3, 22, 26})) return 0;

    int measuring = 0, representation = 0;
    model->GetMeasuringRepresentationModes(measuring, representation);
    if (measuring == 4) {
        // Along a given 2D direction: only inside a dimension system, once the line's real mode is another.
        if (!KyrDrwDimServices::DimensionInASystem(dimension)) return 0;
        KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
        if (!line) return 0;
        auto* lineImpl = dynamic_cast<KyrDrwDimDimensionLine*>(line.get());
        // The real mode is asked of the implementation class, not of an interface, so a dimension
        // line of another class is treated as a fatal error.
        if (!lineImpl) KyrFatalError("pDimLine", __FILE__, __LINE__);
        KyrDrwDimMeasuringMode real{};
        KyrDrwDimRepresentationMode realRepresentation{};
        lineImpl->GetRealMeasuringRepresentationModes(real, realRepresentation);
        if (static_cast<int>(real) == 4) return 0;
    }
    // This also catches a dimension of type 1 that passed the block above with measuring mode 4:
    // modes 1 and 2 are the ones accepted for that type.
    if (type == 1 && measuring != 1 && measuring != 2) return 0;
    KyrListValKyrBaseUnknown_var limiting;
    // A failure to read the limiting elements counts as having none.
    if (SUCCEEDED(model->GetLimitingElements(limiting)) && limiting.Size() > 0) return 0;

    // Must stay a named local: it keeps the model open until the function returns, and so through
    // the calls to the two geometry tests below.
    const LegacyModelAccess access;
    KyrBaseUnknown* held = nullptr;
    dimension->GetConstraintOrParameter(held);
    KyrBaseUnknown_var constraint = KyrAdopt(held);
    // The object held may also be a parameter. One that does not offer the constraint handler ends
    // the test with 0.
    KyrIAnnDimConstraintGeomHandler_var handler(constraint.get());
    if (!handler) return 0;
    KyrISpecObject_var dimensionFeature(GetImpl()), constraintFeature(constraint.get());
    KyrBaseUnknown_var dimensionContainer = dimensionFeature ? KyrAdopt(dimensionFeature->GetFeatContainer()) : nullptr;
    KyrBaseUnknown_var constraintContainer =
        constraintFeature ? KyrAdopt(constraintFeature->GetFeatContainer()) : nullptr;
    // Dimension and constraint must live in the same feature container. If either container is
    // missing, the answer is no as well.
    if (!dimensionContainer || !constraintContainer ||
        !KyrOmxAreCOMEqual(dimensionContainer.get(), constraintContainer.get()))
        return 0;

    // Starts at 1, so a mode that is not filled in leads to the full geometry tests and not to the
    // shortcut for mode 2.
    int mode = 1;
    handler->GetConstraintMode(mode);
    int gaps = 0;
    model->GetAddBreakGap(gaps);
    // Break gaps matter for type 0 alone; other types go on whatever the count.
    if (type == 0 && gaps != 0) {
        // The two measured points (where the extension lines start) must lie on one side of every break.
        double first[2] = {0.0, 0.0}, firstEnd[2] = {0.0, 0.0}, second[2] = {0.0, 0.0}, secondEnd[2] = {0.0, 0.0};
        int v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
        dimension->GetLgcExtLinesData(nullptr, &v1, first, firstEnd, &v2, &v3, second, secondEnd, &v4, &v5);
        if (viewSpec->ArePointsSeparatedByBreak(KyrMathPoint2D(first[0], first[1]),
                                                KyrMathPoint2D(second[0], second[1])))
            return 0;
    }
    // Mode 2 is accepted without looking at the elements. This has to come after the container and
    // break tests, which apply to this mode as well.
    if (mode == 2) return 1;

    KyrBaseUnknown_var e1, e2, e3;
    // S_FALSE, which reports replaced elements, passes this test, and the replacements are the
    // ones examined below.
    if (FAILED(GetDrivenElements(handler, e1, e2, e3))) return 0;
    KyrAnnAssociativity firstRecord, secondRecord;
    KyrDrwDimServices::GetCstAssocDataForDistanceDim(constraintFeature, firstRecord, secondRecord);
    // The kind the constraint's stored lists give each record (the word they fill).
    if (firstRecord.GetInt(2) == 5 || secondRecord.GetInt(2) == 5) return 0;

    const bool firstGeometry = KyrI2DWFGeometry_var(e1.get()) != nullptr;
    const bool secondGeometry = KyrI2DWFGeometry_var(e2.get()) != nullptr;
    const bool firstConnector = KyrIDrwConnector_var(e1.get()) != nullptr;
    const bool secondConnector = KyrIDrwConnector_var(e2.get()) != nullptr;
    // The order of the pair does not matter, since the called method sorts it out. Two connectors,
    // two geometries or a single element take the sketch path.
    if ((firstGeometry && secondConnector) || (secondGeometry && firstConnector))
        return SUCCEEDED(CanDriveConnectedGeometry(dimension, handler, e1.get(), e2.get())) ? 1 : 0;
    return SUCCEEDED(CanDriveSketchGeometry(dimension, handler, e1.get(), e2.get(), e3.get())) ? 1 : 0;
}

HRESULT KyrEDimKyrIDrivingDimServices::CanDriveSketchGeometry(KyrIDrwDimDimension* dimension,
                                                              KyrIAnnDimConstraintGeomHandler* handler,
                                                              KyrBaseUnknown* first, KyrBaseUnknown* second,
                                                              KyrBaseUnknown* third) {
    if (!dimension || !handler) return E_INVALIDARG;
    // The second element may be absent, but one that is present must be a 2D element of the
    // accepted kind, like the first.
    if (!KyrAnnServices::IsIDMxxx2DElt(first) || (second && !KyrAnnServices::IsIDMxxx2DElt(second))) return E_FAIL;
    KyrIAnn2DPresentationContext_var view = KyrDrwDimServices::GetView(KyrIDrwDimDimension_var(dimension));
    if (!view) return E_FAIL;
    KyrI2DConstraintAnalysis_var analysis(view.get());
    const int type = handler->GetConstraintType();
    // Types 6 and 13 are refused for imported geometry and skip the fixed test. The other types
    // are refused when both elements are fixed: a free line measured from the axis origin goes on,
    // two axis lines do not.
    if (type == 6 || type == 13) {
        if (KyrI2DImportedGeometry_var(first)) return E_FAIL;
    } else if (IsGeometryFixed(analysis.get(), first) && IsGeometryFixed(analysis.get(), second)) {
        return E_FAIL;
    }
    // Tested after the fixed check, which can work without an analysis, whereas the question to
    // the solver below cannot.
    if (!analysis) return E_FAIL;
    int answer = 0;
    KyrBaseUnknown_var existing;
    const HRESULT status =
        analysis->CanSetConstraint(KyrFCstTypeTo2DCstType(type), first, second, third, answer, existing);
    // A non-zero answer hands back the status of the call itself, so a failure code would still
    // make CanDrive answer 0.
    if (answer != 0) return status;
    if (!existing) return E_FAIL;
    KyrISpecObject_var handlerFeature(handler);
    // The constraint found in the way may be the dimension's own. It does not stand against
    // itself, so the dimension can drive.
    if (handlerFeature && KyrOmxAreCOMEqual(existing.get(), handlerFeature.get())) return status;
    // Another constraint already there: two lines may still get a distance along the other direction.
    KyrIAnnDimConstraintGeomHandler_var other(existing.get());
    // A single line counts as two lines here, so a length along the other direction can still be
    // accepted.
    const bool lines = KyrI2DLine_var(first) && (!second || KyrI2DLine_var(second));
    if (lines && type == 2 && other &&
        other->GetConstraintAttribute(KyrCstAttr_Direction) != handler->GetConstraintAttribute(KyrCstAttr_Direction))
        return status;
    return E_FAIL;
}

HRESULT KyrEDimKyrIDrivingDimServices::CanDriveConnectedGeometry(KyrIDrwDimDimension* dimension,
                                                                 KyrIAnnDimConstraintGeomHandler* handler,
                                                                 KyrBaseUnknown* first, KyrBaseUnknown* second) {
    if (!dimension || !handler || !first || !second) return E_INVALIDARG;
    if (!KyrIDrwDimDimensionMdl_var(dimension)) {
        NullHandler(__LINE__);
        return E_UNEXPECTED;
    }
    KyrBaseUnknown* geometry = first;
    KyrBaseUnknown* connectorObject = second;
    // Afterwards geometry is the sketch element and connectorObject the connector, whatever order
    // they came in. If neither is a connector, the test that follows the swap fails.
    if (!KyrIDrwConnector_var(connectorObject)) std::swap(geometry, connectorObject);
    KyrIDrwConnector_var connector(connectorObject);
    if (!connector || !KyrI2DWFGeometry_var(geometry)) return E_FAIL;
    KyrIAnn2DPresentationContext_var view = KyrDrwDimServices::GetView(KyrIDrwDimDimension_var(dimension));
    if (!view) return E_FAIL;
    // The connector counts as fixed by IsGeometryFixed, so a fixed sketch element would leave
    // nothing for the dimension to move.
    if (IsGeometryFixed(KyrI2DConstraintAnalysis_var(view.get()).get(), geometry)) return E_FAIL;

    // How the connector hangs on its geometry, and that geometry as an annotation of the view sees it.
    KyrAnnAssociativity record;
    connector->GetAssociativity(record);
    // The stored version is the host's data: one that is no number or beyond an int counts as none.
    const double stored = record.GetReal(1);
    // The range is tested before the cast because converting a double beyond int is undefined in
    // C++. A stored 3.7 gives 3; NaN, 0.5, -1 and 1e12 give 0, and the next line then takes 51901.
    const int recordVersion =
        std::isfinite(stored) && stored >= 1.0 && stored <= static_cast<double>(INT_MAX) ? static_cast<int>(stored) : 0;
    const KyrAnnConfiguration configuration(recordVersion > 0 ? recordVersion : 51901, 0, 1.0, 0);
    const KyrAnnParent parent(KyrIAnnAnnotableElt_var(connectorObject).get(), view.get(), configuration);
    // Starts at a value that is neither 0 nor 1, so a type that is not filled in ends in the
    // refusal below.
    KyrAnnType annotable = KyrAnnType(3);
    parent.GetType(annotable, 0);

    const int type = dimension->GetDimType();
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!line) {
        NullHandler(__LINE__);
        return E_UNEXPECTED;
    }
    double p1[2] = {0.0, 0.0}, p2[2] = {0.0, 0.0}, p3[2] = {0.0, 0.0};
    line->GetPoints(p1, p2, p3);
    // Runs from the second point of the dimension line to the first and is not normalised, so the
    // tolerance applies to a product that grows with the length. With D = (10, 0), the direction
    // (0, 1) gives 0 and is across, while (1, 0) gives 10 and is not.
    const KyrMathVector2D D(p1[0] - p2[0], p1[1] - p2[1]);
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    const auto across = [&](const KyrMathVector2D& v) { return std::fabs(D.Dot(v)) <= tolerance; };

    if (annotable == 0) {
        // 2D geometry behind the connector: its first element must be a sketcher line or circle.
        KyrOmxBaseVector elements;
        // This vector is indexed from 0, unlike the lists of this file, which start at 1.
        connector->GetElements(elements);
        KyrBaseUnknown* element = elements.Size() > 0 ? elements[0] : nullptr;
        IDMLine2D_var asLine(element);
        if (!asLine && !IDMCircle2D_var(element)) return E_FAIL;
        KyrI2DEquivalentGeometry* equivalent = nullptr;
        const HRESULT status =
            element->QueryInterface(IID_KyrI2DEquivalentGeometry, reinterpret_cast<void**>(&equivalent));
        // What counts is whether the element offers the interface. The pointer is not used, so its
        // reference is given back at once and the status is kept as the answer.
        if (equivalent) equivalent->Release();
        if (FAILED(status)) return status;
        // A type 0 dimension on a line needs that line perpendicular to the dimension line. A
        // circle, or another type, is accepted on the interface alone.
        if (type == 0 && asLine) {
            KyrMathDirection2D direction;
            if (FAILED(asLine->GetDirection(direction)) || !across(direction)) return E_FAIL;
        }
        return status;
    }
    if (annotable != 1) return E_FAIL;

    // 3D geometry seen in the view: its curves must lie along the dimension's 2D element.
    if (type != 0 && type != 1) return S_OK;
    KyrListValKyrBaseUnknown_var curves;
    if (FAILED(KyrCntrUtilities::GetCurvesFromConnector(connector.get(), curves))) return E_FAIL;
    const auto lineOf = [&](IDMCurve2D* curve, KyrMathVector2D& direction) {
        KyrMathPoint2D start, end;
        if (!curve || FAILED(curve->GetEndPoints(start, end))) return false;
        direction = KyrAnnLine2D(start, end, configuration).GetDirection();
        return true;
    };
    if (IDMCurve2D_var sketchLine(geometry); IDMLine2D_var(geometry)) {
        KyrMathVector2D d;
        if (!lineOf(sketchLine.get(), d)) return E_FAIL;
        for (int i = 1; i <= curves.Size(); ++i) {
            KyrBaseUnknown* curve = curves[i].get();
            if (auto* pline = dynamic_cast<KyrPLine*>(curve->GetImpl())) {
                KyrMathVector2D e;
                lineOf(pline, e);
                // The 2D cross product is near zero for parallel directions. With d = (1, 0), e =
                // (-1, 0) gives 0 and passes, so the sense is irrelevant, while e = (0, 1) gives 1
                // and is refused.
                if (std::fabs(e.GetY() * d.GetX() - e.GetX() * d.GetY()) > tolerance) return E_FAIL;
            } else if (dynamic_cast<KyrPCircle*>(curve->GetImpl())) {
                KyrIAnnDimConstraintGeomHandler_var own(dimension);
                if (!own) {
                    NullHandler(__LINE__);
                    return E_UNEXPECTED;
                }
                // A circle against a sketch line is refused when the orientation is undefined and
                // the side is not positive; either one being otherwise lets it through.
                if (own->GetConstraintAttribute(KyrCstAttr_Orientation) == KyrString(KyrCstVal_Orient_Undefined) &&
                    own->GetConstraintAttribute(KyrCstAttr_Side) != KyrString(KyrCstVal_Side_Positive))
                    return E_FAIL;
            }
        }
    } else if (KyrI2DCircle_var(geometry)) {
        for (int i = 1; i <= curves.Size(); ++i)
            if (dynamic_cast<KyrPCircle*>(curves[i]->GetImpl())) return E_FAIL;
    }
    // This second pass applies to whatever sketch element was given: straight curves must be
    // perpendicular to the dimension line, and circles and ellipses need 7 in the first integer of
    // the connector's record.
    for (int i = 1; i <= curves.Size(); ++i) {
        KyrBaseUnknown* curve = curves[i]->GetImpl();
        if (auto* pline = dynamic_cast<KyrPLine*>(curve)) {
            KyrMathPoint2D A, B;
            KyrAnnCurvesServices::GetEndPoints(pline, A, B);
            if (!across(B - A)) return E_FAIL;
        } else if ((dynamic_cast<KyrPCircle*>(curve) || dynamic_cast<KyrPEllipse*>(curve)) && record.GetInt(1) != 7) {
            return E_FAIL;
        }
    }
    return S_OK;
}

// Fills the three elements a constraint holds, exchanging some of them for those the sketcher
// works with. S_FALSE means at least one was exchanged, S_OK none. On a failure part of the
// outputs may already be set, so they must not be used.
HRESULT KyrEDimKyrIDrivingDimServices::GetDrivenElements(KyrIAnnDimConstraintGeomHandler_var& handler,
                                                         KyrBaseUnknown_var& first, KyrBaseUnknown_var& second,
                                                         KyrBaseUnknown_var& third) {
    if (!handler || !KyrISpecObject_var(handler.get())) {
        NullHandler(__LINE__);
        return E_UNEXPECTED;
    }
    first = Element(handler.get(), 1);
    second = Element(handler.get(), 2);
    third = Element(handler.get(), 3);
    // Constraint type 2 is the one whose elements are exchanged; the others keep theirs as stored.
    if (handler->GetConstraintType() != 2) return S_OK;
    bool replaced = false;
    // Pointers let the loop write straight into the caller's handles. The third element is never
    // exchanged.
    for (KyrBaseUnknown_var* element : {&first, &second}) {
        KyrI2DPointOnCurve_var point(element->get());
        if (!point) {
            const HRESULT axis = ReplaceAxisLine(handler.get(), *element);
            if (FAILED(axis)) return axis;
            replaced = replaced || axis == S_FALSE;
            continue;
        }
        KyrBaseUnknown_var curveObject;
        double ratio = 0.0;
        // A point whose curve or ratio cannot be read stays as it is, and the loop goes on with
        // the next element.
        if (FAILED(point->GetCurve(curveObject)) || FAILED(point->GetRatio(ratio))) continue;
        // This reports without stopping: a ratio such as 0.5 matches neither end below, so the
        // point on the curve is kept.
        if (ratio != 0.0 && ratio != 1.0)
            KyrReportInternalCheck("", "bad value in PointOnCurveRatio", kyrCheckSource, __LINE__);
        KyrI2DCurve_var curve(curveObject.get());
        if (!curve) {
            NullHandler(__LINE__);
            return E_UNEXPECTED;
        }
        const bool reversed = curve->GetOrientation() != 0;
        // A reversed curve swaps the ratios of its ends. Ratio 0 then selects the end point, and
        // ratio 1 the start point.
        const double startRatio = reversed ? 1.0 : 0.0, endRatio = reversed ? 0.0 : 1.0;
        KyrBaseUnknown_var end;
        if (ratio == startRatio && SUCCEEDED(curve->GetStartPoint(end)) && end) {
            *element = end;
            replaced = true;
        } else if (ratio == endRatio && SUCCEEDED(curve->GetEndPoint(end)) && end) {
            *element = end;
            replaced = true;
        }
    }
    return replaced ? S_FALSE : S_OK;
}

// Gives the factor from the dimension's value to the constraint's: with constraint type 13 and
// dimension type 9 a value of 40 becomes 20, with constraint type 2 and dimension type 7 a value
// of 15 becomes 30. A missing interface is reported and gives 1.0, which leaves the value
// unscaled.
double KyrEDimKyrIDrivingDimServices::GetValueFactor(KyrIAnnDimConstraintGeomHandler_var& handler) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!dimension || !handler) {
        NullHandler(__LINE__);
        return 1.0;
    }
    const int constraintType = handler->GetConstraintType();
    const int type = dimension->GetDimType();
    if (constraintType == 13 && OneOf(type, {9, 10, 11, 12, 25})) return 0.5;
    if ((constraintType == 2 || constraintType == 6) && OneOf(type, {7, 8, 24})) return 2.0;
    return 1.0;
}

double KyrEDimKyrIDrivingDimServices::GetDrivingValue() {
    KyrIDrwDimDimension_var dimension(GetImpl());
    KyrIDrwDimValue_var value = dimension ? dimension->GetValue() : nullptr;
    // The 0.0 returned here cannot be told from a real value of zero; the report is the one sign
    // of the failure.
    if (!value) {
        NullHandler(__LINE__);
        return 0.0;
    }
    const double read = value->GetValue();
    // The style flag of a dimension is its stored symmetry mode.
    if (dimension->GetSymmetryMode() != 0 && OneOf(dimension->GetDimType(), {8, 10, 12})) return 2.0 * read;
    return read;
}

HRESULT KyrEDimKyrIDrivingDimServices::SetDrivingValue(double value) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    // The handler is asked of the dimension itself, unlike in CanDrive, which goes through the
    // constraint object.
    KyrIAnnDimConstraintGeomHandler_var handler(GetImpl());
    if (!dimension || !handler) {
        NullHandler(__LINE__);
        return E_UNEXPECTED;
    }
    // The value comes in the dimension's terms and is scaled before it is stored. S_OK says that
    // both interfaces were there and the value was passed on.
    handler->SetConstraintValue(1, value * GetValueFactor(handler));
    return S_OK;
}
