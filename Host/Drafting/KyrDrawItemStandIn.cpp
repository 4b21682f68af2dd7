/*
 * Answers draw-item queries from public fields that are filled in beforehand, and passes curve,
 * line, circle and point queries on to the one object held in geometry. QueryOwnInterface reads
 * the same fields, so setting or clearing geometry, context or view changes which interfaces a
 * caller can obtain. The forwarding methods ask geometry afresh for the interface they need and
 * fail when it has none. GetBox2D falls back on the start-end segment when there is no geometry,
 * while IsNear and GetAnn2DGeometry work on that segment in either case.
 */
#include "KyrDrawItemStandIn.h"

#include <cstring>

#include "KyrMathConstants.h"

KyrImplementClass(KyrDrawItemStandIn, Implementation, KyrBaseUnknown, KyrNull);

namespace {
// The first entry doubles as the fallback of DrawItemType, so it must stay first. The strings are
// literals and outlive the items that point to them.
const char* const kDrawItemTypes[] = {"KyrDrwItemCurve",  "KyrDrwItemEllipse", "KyrDrwItemCircle",
                                      "KyrDrwItemLine",   "KyrDrwItemPoint",   "KyrEarlyGenItem",
                                      "KyrEarlyGenPoint", "DrwGenHybridItem",  "KyrEarlyHRVStabilizer",
                                      "HlrViewFeat",      "KyrEarlyGenShape",  "KyrDrwBagOfItems"};

// The late type's own lasting name; an unknown type is a curve.
const char* DrawItemType(const char* lateType) {
    // The answer is the table's own pointer, not the caller's, because the item keeps it as
    // _lateType without copying the text. A null name matches nothing and ends at the fallback.
    for (const char* type : kDrawItemTypes)
        if (lateType && std::strcmp(lateType, type) == 0) return type;
    return kDrawItemTypes[0];
}
}  // namespace

KyrDrawItemStandIn::KyrDrawItemStandIn(const char* lateType) : _lateType(DrawItemType(lateType)) {}

void* KyrDrawItemStandIn::QueryOwnInterface(const KyrIID& iid) {
    // The casts matter: the interface bases lie at different addresses inside the object, and the
    // caller receives a void*, so a plain this could point at the wrong base.
    if (iid == IID_KyrIDrawItem) return static_cast<KyrIDrawItem*>(this);
    if (iid == IID_KyrIAnnEltInContext && context) return static_cast<KyrIAnnEltInContext*>(this);
    if (iid == IID_KyrIDrwEltInView && view) return static_cast<KyrIDrwEltInView*>(this);
    // The item claims a geometry interface just when the held geometry answers it too. A geometry
    // that gives a curve and a circle but no line is therefore refused for IID_IDMLine2D, although
    // this class derives from IDMLine2D.
    if (geometry) {
        if (iid == IID_IDMCurve2D && IDMCurve2D_var(geometry.get())) return static_cast<IDMCurve2D*>(this);
        if (iid == IID_IDMLine2D && IDMLine2D_var(geometry.get())) return static_cast<IDMLine2D*>(this);
        if (iid == IID_IDMCircle2D && IDMCircle2D_var(geometry.get())) return static_cast<IDMCircle2D*>(this);
        if (iid == IID_IDMPoint2D && IDMPoint2D_var(geometry.get())) return static_cast<IDMPoint2D*>(this);
    }
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDrawItemStandIn::GetLinkableObject(KyrIDftLinkableObject_var& answer) {
    // With a failing status the caller's pointer keeps its former value.
    if (SUCCEEDED(linkableStatus)) answer = linkable;
    return linkableStatus;
}

int KyrDrawItemStandIn::IsDrawn() {
    return drawn;
}

HRESULT KyrDrawItemStandIn::GetLinkableObjectWithFlag(KyrIDftLinkableObject_var& answer, unsigned char flag) {
    // The flag is recorded before the read, so it is kept even when linkableStatus makes the read
    // fail.
    flagsAsked.push_back(flag);
    return GetLinkableObject(answer);
}

// Projects the point onto the segment and measures to the nearest point of it. For start (0,0),
// end (10,0) and point (13,4), t is 130/100 = 1.3, clamped to 1; the nearest point is (10,0) and
// the distance 5, so a limit of 5 still answers true. When both ends are equal, square is 0, the
// division is skipped and t = 0 measures to start.
bool KyrDrawItemStandIn::IsNear(const KyrMathPoint2D& point, double distance) const {
    KyrMathVector2D along = end - start;
    double square = along.SquareNorm();
    double t =
        square > 0.0 ? ((point - start).GetX() * along.GetX() + (point - start).GetY() * along.GetY()) / square : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return point.DistanceTo(start + along * t) <= distance;
}

HRESULT KyrDrawItemStandIn::GetElements(KyrListValKyrBaseUnknown_var& answer) {
    answer = elements;
    return S_OK;
}

HRESULT KyrDrawItemStandIn::GetGeneratedCells(KyrListValKyrBaseUnknown_var& answer) {
    answer = cells;
    return S_OK;
}

HRESULT KyrDrawItemStandIn::GetGeneratedBody(KyrBaseUnknown_var& answer) {
    answer = body;
    return S_OK;
}

HRESULT KyrDrawItemStandIn::GetTarget(PLMIOmbVirtualObjectDescriptor_var& answer) {
    answer = target;
    // Without a target the output has already been overwritten with the empty pointer when E_FAIL
    // is returned.
    return target ? S_OK : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetPresentationContext(KyrIAnn2DPresentationContext_var& answer) {
    answer = context;
    return answer ? S_OK : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetAnn2DGeometry(KyrAnn2DGeometry& geometry) {
    // The comparison is exact: ends that differ by however little still give a two-point geometry.
    if (start.DistanceTo(end) == 0.0)
        geometry = KyrAnn2DGeometry(1, {start});
    else
        geometry = KyrAnn2DGeometry(2, {start, end});
    return S_OK;
}

KyrMathBox2D KyrDrawItemStandIn::GetBox2D() {
    KyrMathBox2D box;
    if (!geometry) {
        box.AddPoint(start);
        box.AddPoint(end);
        return box;
    }
    // A point is tried first, as it has no ends to read. If its coordinates cannot be read, the
    // box is returned with nothing added.
    if (IDMPoint2D_var point{geometry.get()}) {
        KyrMathPoint2D at;
        if (SUCCEEDED(point->GetCoordinates(at))) box.AddPoint(at);
        return box;
    }
    IDMCurve2D_var curve(geometry.get());
    KyrMathPoint2D first, last;
    // Without ends the box also stays as constructed, and the circle step below is not reached.
    if (!curve || FAILED(curve->GetEndPoints(first, last))) return box;
    box.AddPoint(first);
    box.AddPoint(last);
    // A circle's extreme points in its range widen the box.
    IDMCircle2D_var circle(geometry.get());
    double low = 0.0, high = 0.0, radius = 0.0;
    KyrMathPoint2D center;
    if (circle && SUCCEEDED(curve->GetParamExtremities(low, high)) && SUCCEEDED(circle->GetRadius(radius)) &&
        SUCCEEDED(circle->GetCenter(center)) && radius > 0.0) {
        // The circle's parameter is the angle times the radius, and the loop visits the quarter
        // turns from -2π to 2π, so ranges starting below zero are covered too. For radius 10 and
        // range 0 to 20, quarter 1 gives about 15.7 and widens the box, while quarter 2 gives
        // about 31.4 and is skipped. The bounds are strict because the ends were added above.
        for (int quarter = -8; quarter <= 8; ++quarter) {
            const double parameter = quarter * KyrPI / 2.0 * radius;
            KyrMathPoint2D extreme;
            if (parameter > low && parameter < high && SUCCEEDED(curve->EvalPoint(parameter, extreme)))
                box.AddPoint(extreme);
        }
    }
    return box;
}

int KyrDrawItemStandIn::GetItemType() {
    // A geometry overrides itemType: any geometry that is not a point answers 0, whatever itemType
    // holds.
    if (geometry) return IDMPoint2D_var(geometry.get()) ? 1 : 0;
    return itemType;
}

HRESULT KyrDrawItemStandIn::GetParamExtremities(double& first, double& last) {
    // Both a missing geometry and one that is no curve leave this pointer null, so a single test
    // covers the two cases. The other forwarding methods rely on the same pattern, and on E_FAIL
    // their outputs are not written.
    IDMCurve2D_var curve(geometry.get());
    return curve ? curve->GetParamExtremities(first, last) : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetEndPoints(KyrMathPoint2D& first, KyrMathPoint2D& last) {
    IDMCurve2D_var curve(geometry.get());
    return curve ? curve->GetEndPoints(first, last) : E_FAIL;
}

HRESULT KyrDrawItemStandIn::EvalPoint(double parameter, KyrMathPoint2D& point) {
    IDMCurve2D_var curve(geometry.get());
    return curve ? curve->EvalPoint(parameter, point) : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetParamOnCurve(const KyrMathPoint2D& point, double& parameter, int a, int b, int c) {
    IDMCurve2D_var curve(geometry.get());
    // noProjection makes just this query fail; the other curve answers keep working, so a caller's
    // fallback for a missing projection can be exercised alone.
    if (!curve || noProjection) return E_FAIL;
    return curve->GetParamOnCurve(point, parameter, a, b, c);
}

HRESULT KyrDrawItemStandIn::EvalFirstDeriv(double parameter, KyrMathVector2D& tangent) {
    IDMCurve2D_var curve(geometry.get());
    return curve ? curve->EvalFirstDeriv(parameter, tangent) : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetCurvePeriod(double& value) {
    // A period that is set wins before geometry is looked at, so it is answered even by an item
    // without one.
    if (period) {
        value = *period;
        return S_OK;
    }
    IDMCurve2D_var curve(geometry.get());
    return curve ? curve->GetCurvePeriod(value) : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetDirection(KyrMathDirection2D& direction) {
    IDMLine2D_var line(geometry.get());
    return line ? line->GetDirection(direction) : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetOrigin(KyrMathPoint2D& origin) {
    IDMLine2D_var line(geometry.get());
    return line ? line->GetOrigin(origin) : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetCenter(KyrMathPoint2D& center) {
    IDMCircle2D_var circle(geometry.get());
    return circle ? circle->GetCenter(center) : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetRadius(double& radius) {
    IDMCircle2D_var circle(geometry.get());
    return circle ? circle->GetRadius(radius) : E_FAIL;
}

HRESULT KyrDrawItemStandIn::GetCoordinates(KyrMathPoint2D& point) {
    IDMPoint2D_var answer(geometry.get());
    return answer ? answer->GetCoordinates(point) : E_FAIL;
}
