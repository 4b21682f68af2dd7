/*
 * Describes how a view was produced and converts points between its unbroken geometry and the
 * picture shown with breaks. Generation data held by the view supplies the kind, plane, mode and
 * definitions, while the hidden line view supplies generated results such as the box of items.
 * Point mapping reads the list of breaks afresh on each call and shifts along one normalised
 * direction, and the test for separated points builds on that mapping. Product placements come
 * from a links analyzer, which is run between a Begin and an End on a context of its own.
 */
#include "KyrEViewAnnViewSpec.h"

#include <cmath>
#include <memory>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "KyrDbiUpdateToolbox.h"
#include "KyrDftGenContext.h"
#include "KyrDibTolerances.h"
#include "KyrExtensionClass.h"
#include "KyrI2DCircle.h"
#include "KyrI2DLine.h"
#include "KyrIDetail.h"
#include "KyrIDftAxisSysteme.h"
#include "KyrIDftGenBreakOut.h"
#include "KyrIDftGenView.h"
#include "KyrIDftGenViewLinksAnalyzer.h"
#include "KyrIDftView.h"
#include "KyrIDrwBreakView.h"
#include "KyrIDrwBrokenLines.h"
#include "KyrIDrwResult.h"
#include "KyrIMf3DAxisSystem.h"
#include "KyrIProduct.h"
#include "KyrISection.h"
#include "KyrISketch.h"
#include "KyrISketchElement.h"
#include "KyrISpecAttrAccess.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEViewAnnViewSpec");

// The class extends sections, details and break outs as well as views, so a method cannot count on
// the view interface and has to handle a null query.
KyrImplementExtension(KyrEViewAnnViewSpec, CacheExtension, KyrBaseUnknown, "View", "ViewTlv", "DrwDetail", "Section",
                      "Detail", "DrwBreakOut");

namespace {
bool IsFinite(const KyrMathPoint2D& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY());
}

// How far the break data of a view could be read.
enum class BreakRead { Read, NoView, NoGeneration, NoDefinition, ListFailed };

// Direction and breaks are usable together only after BreakRead::Read; an earlier exit can leave
// the direction set and the list empty. The list is indexed from 1.
struct BreakData {
    KyrMathVector2D direction;  // normalised
    KyrListValKyrBaseUnknown_var breaks;
    HRESULT status = S_OK;  // the listing's answer
};

BreakRead ReadBreaks(KyrBaseUnknown* feature, BreakData& data) {
    KyrIView_var view(feature);
    if (!view) return BreakRead::NoView;
    KyrIDrwGenerationData_var generation = view->GetGenerationData();
    if (!generation) return BreakRead::NoGeneration;
    KyrIDrwBreakView_var definition(generation->GetBreakDefinition().get());
    if (!definition) return BreakRead::NoDefinition;
    data.direction = definition->GetDirection();
    // A zero or non-finite direction would move every point by nothing or by NaN: no usable break definition.
    if (!std::isfinite(data.direction.GetX()) || !std::isfinite(data.direction.GetY()) || !data.direction.Normalize())
        return BreakRead::NoDefinition;
    data.status = definition->ListBreaks(data.direction, data.breaks);
    return FAILED(data.status) ? BreakRead::ListFailed : BreakRead::Read;
}

// The first curves of a break's two lines; the status of the last host query, a failure when one is missing.
HRESULT FirstCurves(const KyrBaseUnknown_var& element, IDMCurve2D_var& first, IDMCurve2D_var& second) {
    KyrIDrwBrokenLines_var lines(element.get());
    if (!lines) return E_NOINTERFACE;
    KyrListValKyrBaseUnknown_var firstLine, secondLine;
    HRESULT hr = lines->GetLines(firstLine, secondLine);
    if (FAILED(hr)) return hr;
    if (firstLine.Size() < 1 || secondLine.Size() < 1) return E_FAIL;
    first = IDMCurve2D_var(firstLine[1].get());
    second = IDMCurve2D_var(secondLine[1].get());
    return first && second ? hr : E_NOINTERFACE;
}

// A break read for the point mappings: its anchors (first ends of the first curves) and offsets.
struct Break {
    // Both anchors are in unbroken coordinates. The first offset moves what lies before the break,
    // the second what lies after it.
    KyrMathPoint2D first, second;
    double firstOffset = 0.0, secondOffset = 0.0;
};

// On false the structure may be partly filled and must not be used.
bool ReadBreak(const KyrBaseUnknown_var& element, Break& read) {
    IDMCurve2D_var firstCurve, secondCurve;
    if (FAILED(FirstCurves(element, firstCurve, secondCurve))) return false;
    KyrMathPoint2D end;
    if (FAILED(firstCurve->GetEndPoints(read.first, end)) || FAILED(secondCurve->GetEndPoints(read.second, end)))
        return false;
    // Stored anchors or offsets that are not finite would carry NaN into every mapped point: the break is unread.
    KyrIDrwBrokenLines_var lines(element.get());
    return IsFinite(read.first) && IsFinite(read.second) &&
           SUCCEEDED(lines->GetOffsets(read.firstOffset, read.secondOffset)) && std::isfinite(read.firstOffset) &&
           std::isfinite(read.secondOffset);
}

// The projection of p on the line through the anchor across the direction.
KyrMathPoint2D OnBreakLine(const KyrMathPoint2D& p, const KyrMathPoint2D& anchor, const KyrMathVector2D& across) {
    return anchor + across * ((p - anchor).Dot(across));
}

KyrIHlrView_var HlrViewOf(KyrBaseUnknown* feature) {
    KyrIDrwResult_var result(feature);
    return result ? result->GetHlrView() : nullptr;
}

// The placement the analyzer computes for the object in a fresh generation context; null when it fails (a
// partial transformation is discarded).
std::unique_ptr<KyrMathTransformation> Placement(KyrIDftGenViewLinksAnalyzer* analyzer, KyrBaseUnknown* object) {
    KyrDftGenContext context;
    analyzer->Begin(context);
    KyrMathTransformation* computed = nullptr;
    const HRESULT hr = analyzer->ComputePlacement(object, 1, computed);
    analyzer->End(context);
    std::unique_ptr<KyrMathTransformation> placement(computed);
    if (FAILED(hr)) placement.reset();
    return placement;
}

// The placement of an object of the view by its generative view's links analyzer; null when there is none.
std::unique_ptr<KyrMathTransformation> AnalyzedTransformation(KyrBaseUnknown* feature, KyrBaseUnknown* object) {
    if (!KyrCheckPointer(object, "")) return nullptr;
    KyrIDftView_var view(feature);
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrBaseUnknown_var genObject, related;
    if (FAILED(view->GetGenView(genObject))) return nullptr;
    KyrIDftGenView_var genView(genObject.get());
    if (!genView || FAILED(genView->GetRelatedObject(related))) return nullptr;
    KyrIDftGenViewLinksAnalyzer_var analyzer(related.get());
    if (!analyzer) return nullptr;
    return Placement(analyzer.get(), object);
}
}  // namespace

// Kind 0 means that the object is nothing known here, 1 a view with no special definition.
// Sections, details and break outs are recognised before the view interface is tried and return no
// definition. Kind 7 can thus come with a null result for a section itself, or with the section
// definition for a view generated from one.
KyrISpecObject_var KyrEViewAnnViewSpec::GetViewKind(int& kind) {
    kind = 0;
    KyrBaseUnknown* feature = GetImpl(0);
    if (KyrISection_var(feature)) {
        kind = 7;
        return nullptr;
    }
    if (KyrIDetail_var(feature)) {
        kind = 19;
        return nullptr;
    }
    if (KyrIDftGenBreakOut_var(feature)) {
        KyrISpecAttrAccess_var attributes(feature);
        // Without attribute access the value counts as 1 and gives kind 15; only an explicit 0
        // gives 16.
        const int recompute = attributes ? attributes->GetInteger(KyrSpecInternKey("DrwBreakOutReCompute")) : 1;
        kind = recompute == 0 ? 16 : 15;
        return nullptr;
    }
    KyrIView_var view(feature);
    if (!view) return nullptr;
    kind = 1;
    KyrIDrwGenerationData_var generation = view->GetGenerationData();
    if (!generation) return nullptr;
    KyrISpecObject_var detail = generation->GetDetailDefinition(), section = generation->GetSectionDefinition();
    const bool broken = static_cast<bool>(generation->GetBreakDefinition());
    // Detail is tested before section, and a break only changes the number: 9 becomes 21 and 7
    // becomes 20. The object returned is then still the detail or section definition; the break
    // definition is returned for kind 5 alone.
    if (detail) {
        kind = broken ? 21 : 9;
        return detail;
    }
    if (section) {
        kind = broken ? 20 : 7;
        return section;
    }
    if (broken) {
        kind = 5;
        return generation->GetBreakDefinition();
    }
    return nullptr;
}

// Falls back step by step. A break out gives its first plane, a view the plane of its generation
// or else the axis of its sketch. If these cannot be read, the plane through the origin along x
// and y remains.
KyrMathPlane KyrEViewAnnViewSpec::GetProjectionPlane() {
    KyrMathPoint origin(0.0, 0.0, 0.0);
    KyrMathVector first(1.0, 0.0, 0.0), second(0.0, 1.0, 0.0);
    KyrBaseUnknown* feature = GetImpl(0);
    KyrIDftGenBreakOut_var breakOut(feature);
    KyrIView_var view(feature);
    if (breakOut) {
        KyrMathPlane planes[2];
        if (SUCCEEDED(breakOut->GetPlanes(planes[0], planes[1]))) return planes[0];
    } else if (view) {
        // View mode 1 passes over the generation data even where it exists, which leads to the
        // sketch axis below.
        KyrIDrwGenerationData_var generation = view->GetViewMode() != 1 ? view->GetGenerationData() : nullptr;
        if (generation) return generation->GetPlane();
        // A view drawn by hand (or projected apart from its generation): the absolute axis of its sketch.
        if (KyrISketch_var sketch(feature); sketch) {
            double o[3], u[3], v[3];
            if (SUCCEEDED(sketch->GetAbsolutAxisData(o, u, v))) {
                origin = KyrMathPoint(o[0], o[1], o[2]);
                first = KyrMathVector(u[0], u[1], u[2]);
                second = KyrMathVector(v[0], v[1], v[2]);
            }
        }
    }
    // A zero direction is taken as the first axis.
    if (!first.Normalize()) first = KyrMathVector(1.0, 0.0, 0.0);
    if (!second.Normalize()) second = KyrMathVector(1.0, 0.0, 0.0);
    return KyrMathPlane(origin, first, second);
}

// A view without generation data succeeds with both values 0. A mode outside 0 to 2 is also
// reported as 0, so 3 reads as 0, and the returned status is that of the sub mode query.
HRESULT KyrEViewAnnViewSpec::GetGenerationMode(int& mode, int& subMode) {
    mode = subMode = 0;
    KyrIView_var view(GetImpl(0));
    if (!view) return E_FAIL;
    KyrIDrwGenerationData_var generation = view->GetGenerationData();
    if (!generation) return S_OK;
    const int generated = generation->GetMode();
    if (generated >= 0 && generated <= 2) mode = generated;
    return generation->GetSubMode(subMode);
}

HRESULT KyrEViewAnnViewSpec::GetHiddenLineView(KyrBaseUnknown_var& hiddenLineView) {
    KyrIHlrView_var hlrView = HlrViewOf(GetImpl(0));
    hiddenLineView = hlrView;
    return hlrView ? S_OK : E_FAIL;
}

// S_FALSE means that there is no hidden line view and leaves data untouched; E_FAIL means that
// there is one but it gave no object. The pointer decides, not the status of the query.
HRESULT KyrEViewAnnViewSpec::GetHlrViewData(KyrBaseUnknown_var& data) {
    KyrIHlrView_var hlrView = HlrViewOf(GetImpl(0));
    if (!hlrView) return S_FALSE;
    data = nullptr;
    hlrView->GetRelatedObject(data);
    return data ? S_OK : E_FAIL;
}

HRESULT KyrEViewAnnViewSpec::GetViewUpdateStatus(int& status) {
    KyrIView_var view(GetImpl(0));
    if (!view) return E_FAIL;
    return KyrDbiUpdateToolbox::GetViewUpdateStatus(view.get(), status, 0);
}

unsigned char KyrEViewAnnViewSpec::GetHlrViewFlag() {
    KyrIHlrView_var hlrView = HlrViewOf(GetImpl(0));
    // The condition covers both operands of the or, so a missing hidden line view answers 1 just
    // like a set flag.
    return !hlrView || hlrView->GetFlag() ? 1 : 0;
}

// A wrong kind of object or element is an ordinary E_FAIL; a section that cannot deliver data for
// a valid element goes through the internal checks and gives E_UNEXPECTED.
HRESULT KyrEViewAnnViewSpec::GetSectionElementData(KyrBaseUnknown* element, KyrBaseUnknown_var& data) {
    KyrISection_var section(GetImpl(0));
    KyrISketchElement_var sketchElement(element);
    if (!section || !sketchElement) return E_FAIL;
    data = nullptr;
    if (!KyrCheckBool(SUCCEEDED(section->GetElementData(element, data)), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(data.get(), "")) return E_UNEXPECTED;
    return S_OK;
}

KyrMathVector2D KyrEViewAnnViewSpec::GetBreakDirection() {
    int kind = 0;
    KyrIDrwBreakView_var definition(GetViewKind(kind).get());
    // The direction is returned as stored, without the normalising done in ReadBreaks; a zero
    // vector stands for no break definition.
    return definition ? definition->GetDirection() : KyrMathVector2D(0.0, 0.0);
}

// Sign 1 maps unbroken to shown, -1 the other way; line lets the internal check name the calling
// method. Take direction (1, 0), anchors (10, 0) and (20, 0) and offsets 3 and -3. With sign 1,
// (5, 2) goes to (8, 2) and (25, 2) to (22, 2). S_FALSE marks a point that lay between the two
// lines and was put on one of them.
HRESULT KyrEViewAnnViewSpec::MapAcrossBreaks(const KyrMathPoint2D& p, KyrMathPoint2D& mapped, double sign, int line) {
    if (!IsFinite(p)) return E_INVALIDARG;
    BreakData data;
    const BreakRead read = ReadBreaks(GetImpl(0), data);
    if (read == BreakRead::NoView) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
        return E_UNEXPECTED;
    }
    if (read != BreakRead::Read) return E_FAIL;
    const KyrMathVector2D& direction = data.direction;
    const KyrMathVector2D across(-direction.GetY(), direction.GetX());
    const int count = data.breaks.Size();
    for (int i = 0; i < count; ++i) {
        Break lines;
        if (!ReadBreak(data.breaks[i + 1], lines)) continue;
        // Shown points are tested against the break lines where the view draws them.
        if (sign < 0) {
            lines.first += direction * lines.firstOffset;
            lines.second += direction * lines.secondOffset;
        }
        const KyrMathVector2D span = lines.second - lines.first;
        // Both products are measured along the span: t1 is positive past the first line, t2 is
        // positive before the second. Their sum is the squared span.
        const double t1 = (p - lines.first).Dot(span), t2 = (lines.second - p).Dot(span);
        if (t1 > 0 && t2 > 0) {
            // The point snaps to the nearer line and moves with it, a tie going to the second. In
            // the example above (12, 2) has t1 = 20 and t2 = 80, so it lands on (10, 2) and is
            // shown at (13, 2).
            mapped = t2 > t1 ? OnBreakLine(p, lines.first, across) + direction * (sign * lines.firstOffset)
                             : OnBreakLine(p, lines.second, across) + direction * (sign * lines.secondOffset);
            return S_FALSE;
        }
        // The first break that lies ahead of the point decides, so the breaks have to be listed in
        // order along the direction. A point exactly on the first line belongs here and gets S_OK.
        if (t1 <= 0 && t2 >= 0) {
            mapped = p + direction * (sign * lines.firstOffset);
            return S_OK;
        }
        if (t1 >= 0 && t2 <= 0) {
            // Past this break, but a later one may still decide. Between two breaks it is the
            // first offset of the later one that applies; the second offset is used only after the
            // last break.
            if (i < count - 1) continue;
            mapped = p + direction * (sign * lines.secondOffset);
            return S_OK;
        }
        // Since the sum of t1 and t2 cannot be negative, this is reached only through values that
        // are not finite or through rounding.
        break;
    }
    mapped = KyrMathPoint2D(0.0, 0.0);
    return E_FAIL;
}

HRESULT KyrEViewAnnViewSpec::UnbreakPoint(const KyrMathPoint2D& shown, KyrMathPoint2D& unbroken) {
    return MapAcrossBreaks(shown, unbroken, -1.0, __LINE__);
}

HRESULT KyrEViewAnnViewSpec::BreakPoint(const KyrMathPoint2D& unbroken, KyrMathPoint2D& shown) {
    return MapAcrossBreaks(unbroken, shown, 1.0, __LINE__);
}

// UnbreakPoint may set its output to the origin when it fails, so the mapping goes through a local
// and the caller's point changes only on success. A point snapped to a break line, with S_FALSE,
// is passed on as well.
HRESULT KyrEViewAnnViewSpec::GetPointWithoutBreaks(const KyrMathPoint2D& drawn, KyrMathPoint2D& unbroken) {
    KyrMathPoint2D mapped;
    const HRESULT hr = UnbreakPoint(drawn, mapped);
    if (SUCCEEDED(hr)) unbroken = mapped;
    return hr;
}

HRESULT KyrEViewAnnViewSpec::IsSegmentClearOfBreaks(const KyrMathPoint2D& first, const KyrMathPoint2D& second,
                                                    unsigned char& clear) {
    if (!IsFinite(first) || !IsFinite(second)) return E_INVALIDARG;
    BreakData data;
    switch (ReadBreaks(GetImpl(0), data)) {
        case BreakRead::NoView:
            return E_INVALIDARG;
        case BreakRead::NoGeneration:
            return E_FAIL;
        case BreakRead::NoDefinition:
            return E_NOINTERFACE;
        case BreakRead::ListFailed:
            return E_FAIL;
        case BreakRead::Read:
            break;
    }
    // The status starts as the answer of the break listing, which stays in force if the list is
    // empty; clear is then not written.
    HRESULT last = data.status;
    for (int i = 1; i <= data.breaks.Size(); ++i) {
        IDMCurve2D_var firstCurve, secondCurve;
        HRESULT hr = FirstCurves(data.breaks[i], firstCurve, secondCurve);
        if (FAILED(hr)) continue;
        last = hr;
        KyrMathPoint2D firstStart, firstEnd, secondStart, secondEnd;
        if (FAILED(last = firstCurve->GetEndPoints(firstStart, firstEnd))) continue;
        if (FAILED(last = secondCurve->GetEndPoints(secondStart, secondEnd))) continue;
        // The box spans from the start of the first line to the end of the second, taken as
        // opposite corners. The containment test adds the segment that lies wholly inside without
        // crossing an edge, and one hit ends the search.
        const KyrMathBox2D box(firstStart, secondEnd);
        if (box.IsIntersectingSegment(first, second) || (box.IsContaining(first) && box.IsContaining(second))) {
            clear = 0;
            break;
        }
        clear = 1;
    }
    return last;
}

unsigned char KyrEViewAnnViewSpec::ArePointsSeparatedByBreak(const KyrMathPoint2D& first,
                                                             const KyrMathPoint2D& second) {
    KyrMathPoint2D unbrokenFirst, unbrokenSecond;
    // Compares how far each point was shifted. Shown points (8, 2) and (22, 2), with offsets 3 and
    // -3, have shifts (3, 0) and (-3, 0), which differ by 6. A point between break lines or one
    // that cannot be mapped counts as unshifted.
    const KyrMathVector2D shiftFirst =
        UnbreakPoint(first, unbrokenFirst) == S_OK ? first - unbrokenFirst : KyrMathVector2D(0.0, 0.0);
    const KyrMathVector2D shiftSecond =
        UnbreakPoint(second, unbrokenSecond) == S_OK ? second - unbrokenSecond : KyrMathVector2D(0.0, 0.0);
    return (shiftFirst - shiftSecond).Norm() >= KyrDibTolerances(GetImpl(0)).GetDibTolerance(1) ? 1 : 0;
}

// Works only when the object itself is a detail; for a view generated from a detail, GetViewKind
// returns the definition.
KyrISpecObject_var KyrEViewAnnViewSpec::GetDetailDefinition() {
    KyrIDetail_var detail(GetImpl(0));
    return detail ? detail->GetDefinition() : nullptr;
}

// Kind becomes 1 for a circle with centre and radius, 2 for a box around lines, and stays -1 if
// the profile gave neither, even with S_OK. Points are added to the box as passed in, so the
// caller should hand over an empty one.
HRESULT KyrEViewAnnViewSpec::GetClipping(int& kind, double& radius, KyrMathPoint2D& centre, KyrMathBox2D& box) {
    kind = -1;
    int viewKind = 0;
    KyrISpecObject_var definition = GetViewKind(viewKind);
    // Only kind 9 is accepted, so a detail view that also has a break, kind 21, is refused.
    if (!definition || viewKind != 9) return E_FAIL;
    KyrIDetail_var detail(definition.get());
    if (!detail) return E_FAIL;
    const HRESULT status = detail->GetStatus();
    // Any status other than 0, success codes included, ends the reading and goes back to the
    // caller.
    if (status != 0) return status;
    KyrListValKyrBaseUnknown_var profile;
    detail->GetProfile(profile);
    KyrListValKyrBaseUnknown_var circles, lines;
    for (int i = 1; i <= profile.Size(); ++i) {
        if (KyrI2DCircle_var(profile[i].get())) circles.Append(profile[i]);
        if (KyrI2DLine_var(profile[i].get())) lines.Append(profile[i]);
    }
    // One circle is enough to set the lines aside, and only the first circle is used.
    if (circles.Size() > 0) {
        IDMCircle2D_var circle(circles[1].get());
        KyrMathPoint2D read;
        if (circle && SUCCEEDED(circle->GetCenter(read))) {
            centre = read;
            circle->GetRadius(radius);
            kind = 1;
        }
        return S_OK;
    }
    for (int i = 1; i <= lines.Size(); ++i) {
        IDMCurve2D_var line(lines[i].get());
        KyrMathPoint2D start, end;
        if (!line || FAILED(line->GetEndPoints(start, end))) continue;
        box.AddPoint(start);
        box.AddPoint(end);
        kind = 2;
    }
    return S_OK;
}

// Takes over the product reference: it is cleared on every path, whether or not a placement was
// found.
void KyrEViewAnnViewSpec::ComposeProductTransformation(KyrBaseUnknown_var& product,
                                                       KyrMathTransformation** transformation) {
    KyrIHlrView_var hlrView = HlrViewOf(GetImpl(0));
    KyrBaseUnknown_var generative;
    if (KyrIProduct_var(product.get()) && hlrView && SUCCEEDED(hlrView->GetGenerativeObject(generative))) {
        KyrIDftGenViewLinksAnalyzer_var analyzer(generative.get());
        std::unique_ptr<KyrMathTransformation> placement;
        if (analyzer) placement = Placement(analyzer.get(), product.get());
        if (placement && transformation) {
            // An existing transformation is multiplied on the right, and the order matters because
            // such products do not commute. If there is none, a new one is allocated and the
            // caller has to delete it.
            if (*transformation)
                **transformation = **transformation * *placement;
            else
                *transformation = new KyrMathTransformation(*placement);
        }
    }
    product = nullptr;
}

// S_OK does not prove that both outputs were written. Without a readable 3D axis neither is
// touched, and without a placement positioning keeps its value, so the caller should pass in
// initialised transformations.
HRESULT KyrEViewAnnViewSpec::GetViewTransformations(KyrMathTransformation& toGeneration,
                                                    KyrMathTransformation& positioning) {
    KyrIView_var view(GetImpl(0));
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwGenerationData_var generation = view->GetGenerationData();
    if (!generation) return E_FAIL;
    KyrBaseUnknown_var axisObject, object, axis3D;
    generation->GetAxisSystem(axisObject);
    KyrIDftAxisSysteme_var axisSystem(axisObject.get());
    if (!axisSystem || FAILED(axisSystem->GetObject(object)) || FAILED(axisSystem->Get3DAxisSystem(axis3D)))
        return S_OK;
    KyrIMf3DAxisSystem_var axis(axis3D.get());
    KyrMathAxis read;
    if (!axis || FAILED(axis->GetAxis(read))) return S_OK;
    toGeneration = KyrMathTransformation(KyrMathAxis(), read);
    std::unique_ptr<KyrMathTransformation> placement = AnalyzedTransformation(GetImpl(0), object.get());
    if (placement) positioning = *placement;
    return S_OK;
}

HRESULT KyrEViewAnnViewSpec::GetGenerationSource(KyrISpecObject_var& source, int& kind) {
    source = nullptr;
    kind = 0;
    KyrIView_var view(GetImpl(0));
    if (!view) return E_FAIL;
    // Called for the kind alone; the definition it returns is dropped. The kind stays valid when
    // the source is missing and S_FALSE is returned.
    GetViewKind(kind);
    KyrIDrwGenerationData_var generation = view->GetGenerationData();
    if (generation) source = generation->GetSource();
    return source ? S_OK : S_FALSE;
}

// On S_OK the caller owns the new box and must delete it. With no hidden line view, no box or an
// empty one, the pointer is null and the status S_FALSE.
HRESULT KyrEViewAnnViewSpec::GetGeneratedBox(KyrMathBox2D*& box) {
    box = nullptr;
    KyrIHlrView_var hlrView = HlrViewOf(GetImpl(0));
    KyrMathBox2D items;
    if (!hlrView || hlrView->GetItemsBox(items) != S_OK || items.IsEmpty()) return S_FALSE;
    box = new KyrMathBox2D(items);
    return S_OK;
}
