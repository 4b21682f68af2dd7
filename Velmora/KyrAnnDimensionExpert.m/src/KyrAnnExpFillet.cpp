/*
 * Dimensions a fillet by the radius its faces carry, not by the length drawn in the view.
 * CheckLocalRules collects the faces behind the single selection or parent, asks each for its
 * radius and keeps the common value in _filletRadius. The later steps depend on that field:
 * Compute2DPoints lets the inherited radius analysis place the line and then moves its start, and
 * ComputeValue reports the stored radius. The value -1 means that no radius has been found, so the
 * rules must be checked before the points are computed.
 */
#include "KyrAnnExpFillet.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "IDMCircle2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnRadiusCurve.h"
#include "KyrAnnSelection.h"
#include "KyrCircle.h"
#include "KyrDftFurtiveCircle.h"
#include "KyrEdge.h"
#include "KyrError.h"
#include "KyrFace.h"
#include "KyrFilletSurface.h"
#include "KyrIDrawItem.h"
#include "KyrInternalCheck.h"
#include "KyrMathDirection2D.h"
#include "KyrSoftwareConfiguration.h"

KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpFillet");

namespace {
constexpr int kGenericFilletChange = 51800;
constexpr int kVariableFilletPrimitive = 26;
}  // namespace

KyrAnnExpFillet::KyrAnnExpFillet(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                                 KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                 const KyrAnnConfiguration& configuration)
    : KyrAnnExpRadius(viewPlane, count, annotables, offset, domain, mode, configuration) {
    _filletRadius = -1.0;
    // The base constructor has already set type 5, so this must come after it. The general
    // ComputeValue has no case for 23, which is why this class supplies its own.
    _description.SetMode(23);
}

KyrAnnExpFillet::KyrAnnExpFillet(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                 const KyrMathPoint2D& point, AnnPositioningMode mode,
                                 const KyrAnnConfiguration& configuration)
    : KyrAnnExpRadius(viewPlane, count, annotables, point, mode, configuration) {
    _filletRadius = -1.0;
    _description.SetMode(23);
}

KyrAnnExpFillet::~KyrAnnExpFillet() = default;

HRESULT KyrAnnExpFillet::CheckLocal2DRules() {
    if (_count != 1) return E_FAIL;
    // This is the only test of the geometry's kind on this path, because Compute2DPoints here goes
    // straight to AnalyseRadius without the test its base version makes.
    switch (int(_geometries2D[0].GetGeometryType())) {
        case 3:
        case 4:
            return S_OK;
        case 5: {
            // A curve passes for a parent, or for a fillet face seen in the view (3D type 11).
            const KyrAnnAnnotable* annotable = _annotables[0].get();
            if (!annotable) return E_FAIL;
            if (dynamic_cast<const KyrAnnParent*>(annotable)) return S_OK;
            KyrAnn3DType type{};
            return SUCCEEDED(annotable->Get3DType(type)) && int(type) == 11 ? S_OK : E_FAIL;
        }
        default:
            return E_FAIL;
    }
}

void KyrAnnExpFillet::CollectFilletElements(KyrListValKyrBaseUnknown_var& elements) const {
    elements.RemoveAll();
    const KyrAnnAnnotable* annotable = _annotables[0].get();
    if (const auto* selection = dynamic_cast<const KyrAnnSelection*>(annotable)) {
        KyrBaseUnknown_var drawn;
        const KyrIDrawItem_var item(SUCCEEDED(selection->GetDrawItem(drawn)) ? drawn : KyrBaseUnknown_var());
        // Once a drawn object exists it alone decides: the list may stay empty, and the edge below
        // is not tried. The list counts from 1, and null entries are dropped.
        if (drawn) {
            KyrListValKyrBaseUnknown_var listed;
            if (item) item->GetElements(listed);
            for (int i = 1; i <= listed.Size(); ++i)
                if (listed[i]) elements.Append(listed[i]);
            return;
        }
        KyrBaseUnknown_var body, geometry;
        if (FAILED(selection->GetBody(body)) || !body) return;
        selection->GetGeometry(geometry, -1);
        const KyrEdge_var edge(geometry);
        if (!edge) return;
        GkxTkCompatCtx context;
        // The cells the edge bounds within its body are the candidate faces, which is why a
        // selection without a body or an edge leaves the list empty.
        KyrGuarded([&] { edge->GetBoundedCells(body.get(), elements); });
    } else if (const auto* parent = dynamic_cast<const KyrAnnParent*>(annotable)) {
        parent->GetBoundedFaces(elements);
    }
}

// The radius a face gives: a legacy face's connect radius or variable fillet's minimum, a fillet surface's own
// radius (or, from 51800, its generic fillet's least radius), else once more its profile's.
bool KyrAnnExpFillet::FaceRadius(KyrBaseUnknown* element, double& radius) const {
    // Returning true says that the kind of face was recognised, not that a radius was found. It
    // can come with radius still -1, so the caller must test the value as well.
    radius = -1.0;
    const KyrFace_var face(element);
    if (!face) return false;
    KyrBaseUnknown_var surface;
    const char* kind = face->GetUnderlyingKind(0);
    if (kind && std::strcmp(kind, "KyrElement") == 0) {
        if (FAILED(face->GetSurface(surface)) || !surface) return false;
        int isConnect = 0;
        double connect = -1.0;
        if (FAILED(IsAConnect(surface.get(), isConnect, connect))) return true;
        if (isConnect) {
            radius = connect;
            return true;
        }
        KyrBaseUnknown_var body;
        const auto* selection = dynamic_cast<const KyrAnnSelection*>(_annotables[0].get());
        if (!selection || FAILED(selection->GetBody(body)) || !body) return true;
        std::unique_ptr<KyrSolPrimitive> primitive(KyrCreateSpecialPrimitives(body.get(), face.get()));
        int found = 0;
        double minimum = 0.0, maximum = 0.0;
        // A variable fillet has no single radius, so the smallest stands for it: one running from
        // 2 to 6 gives 2.
        if (primitive && primitive->GetPrimitiveType() == kVariableFilletPrimitive &&
            SUCCEEDED(KyrSolPrimFilletServices::GetMinMaxRadii(primitive.get(), found, minimum, maximum)) && found)
            radius = minimum;
        return true;
    }

    face->GetSurface(surface);
    const KyrFilletSurface_var fillet(surface);
    if (!fillet) return false;
    double own = 0.0;
    if (fillet->GetRadius(own)) radius = own;
    const bool newer = _configuration.IsEffective(kGenericFilletChange) != 0;
    if (newer) {
        GkxTkCompatCtx context;
        KyrGuarded([&] {
            KyrBaseUnknown_var definition;
            fillet->GetDefinition(definition);
            if (!KyrGenericFillet_var(definition)) return;
            KyrSurLimits limits;
            fillet->GetLimits(limits);
            // The configuration is given back through Release and not delete, hence the custom
            // deleter; it runs however this block is left.
            const std::unique_ptr<KyrSoftwareConfiguration, void (*)(KyrSoftwareConfiguration*)> software(
                new KyrSoftwareConfiguration, [](KyrSoftwareConfiguration* made) { made->Release(); });
            double least = 0.0;
            int diagnosis = 1;
            KyrGenericFilletRadius(software.get(), definition.get(), limits).GetRadiusMin(least, diagnosis);
            // The diagnosis starts at 1, so the least radius counts only after an explicit 0. It
            // then replaces the surface's own: 4 with a least radius of 3 gives 3. Otherwise the
            // own radius stays.
            if (diagnosis == 0) radius = least;
        });
    }
    // The exact comparison works because -1 is the marker assigned at the top and not a computed
    // number.
    if (radius != -1.0) return true;
    if (newer)
        KyrReportInternalCheck("", "Unexpected error in KyrAnnExpFillet::CheckLocalRules", kyrCheckSource, __LINE__);
    // Once more through the fillet's profile, a circle of its radius.
    KyrBaseUnknown_var profile;
    fillet->GetProfile(profile);
    const KyrCircle_var circle(profile);
    if (!circle) return false;
    radius = circle->GetRadius();
    return true;
}

HRESULT KyrAnnExpFillet::CheckLocalRules() {
    if (_count != 1 || !_annotables[0]) return E_FAIL;
    KyrListValKyrBaseUnknown_var elements;
    CollectFilletElements(elements);

    HRESULT result = E_FAIL;
    const double t1 = Tolerance(1);
    bool found = false;
    for (int i = 1; i <= elements.Size(); ++i) {
        double radius = -1.0;
        // Faces that give no radius are skipped, not refused. Writing the test as a negated
        // comparison also drops a NaN.
        if (!FaceRadius(elements[i].get(), radius) || !(radius > 0.0)) continue;
        result = S_OK;
        if (!found) {
            _filletRadius = radius;
            found = true;
        } else if (std::fabs(radius - _filletRadius) > t1) {
            // Later radii are compared with the first one found, so 5, 5 and 6 fail when the
            // tolerance is below 1, because one dimension can't show two values.
            return E_FAIL;
        }
    }
    if (elements.Size() == 0 && dynamic_cast<const KyrAnnParent*>(_annotables[0].get())) {
        const HRESULT furtive = FurtiveCircleRadius();
        // S_FALSE means that the parent isn't such a circle, and the result then stays E_FAIL.
        // Success or a real error is passed on as it is.
        if (furtive != S_FALSE) return furtive;
    }
    return result;
}

// A parent's furtive circle of the drawing gives its radius: S_OK; S_FALSE when the geometry is none.
HRESULT KyrAnnExpFillet::FurtiveCircleRadius() {
    KyrBaseUnknown_var geometry;
    _annotables[0]->GetGeometry(geometry, -1);
    const KyrDftFurtiveCircle_var furtive(geometry);
    if (!furtive) return S_FALSE;
    const IDMCircle2D_var circle(geometry);
    if (!circle) {
        KyrCheckBool(false, "AssertionFailed:NULL_var!=Circle");
        return E_FAIL;
    }
    KyrMathPoint2D centre;
    double radius = -1.0;
    circle->GetCenter(centre);
    if (FAILED(circle->GetRadius(radius))) return E_FAIL;
    _filletRadius = radius;
    return S_OK;
}

HRESULT KyrAnnExpFillet::Compute2DPoints() {
    // The analysis runs first because it fills points 2 and 6, which are read below. Its result is
    // returned at the end, after point 1 has been set.
    const HRESULT analysed = AnalyseRadius(false);
    if (_filletRadius < 0.0) return E_FAIL;
    // The dimension line starts at the fillet's radius from the point on the arc, towards the centre.
    const KyrMathPoint2D p2 = _description.GetPoint(2), p6 = _description.GetPoint(6);
    const KyrMathVector2D towards = p6 - p2;
    const double length = towards.Norm();
    // With point 2 at (10, 0), point 6 at (0, 0) and a radius of 4, the start lands at (6, 0). If
    // the two points coincide there is no direction, the line has no length, and CheckDimension
    // refuses it.
    _description.SetPoint(1, length > 0.0 ? p2 + towards * (_filletRadius / length) : p2);
    return analysed;
}

HRESULT KyrAnnExpFillet::ComputeValue() {
    // Stricter than the test in Compute2DPoints: a radius of zero gets through there and is
    // refused here.
    if (!(_filletRadius > 0.0)) return E_FAIL;
    _description.SetValue(_filletRadius);
    return S_OK;
}
