/*
 * Dimensions the shortest distance between two selections, with the dimension line parallel to the
 * segment that joins their nearest points. Compute2DPoints does the main work: it measures either
 * the whole 2D geometries or their limiting pieces pair by pair, and for the pieces also has
 * CheckFace confirm that an end of the segment meets the selected face in 3D. It then places the
 * dimension line through a given position or one derived from _offset. The ends a and b are passed
 * from step to step, a on the first selection and b on the second.
 */
#include "KyrAnnExpDistMinMax.h"

#include <algorithm>

#include "KyrAnnGkxServices.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrFace.h"
#include "KyrGeoFactory.h"
#include "KyrInternalCheck.h"
#include "KyrMathLine2D.h"
#include "KyrPCurve.h"
#include "KyrPlane.h"

KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpDistMinMax");

namespace {
// The limiting pieces of each selection that are measured.
constexpr size_t kMeasuredLimits = 30;
// What the positioning point geometry is asked for: no dimension type yet.
constexpr int kPlaceholderType = 20;

// The face a selection's 3D geometry stands for; null for none.
KyrFace_var FaceOf(const KyrAnnAnnotable& annotable) {
    KyrAnn3DGeometry geometry;
    KyrBaseUnknown_var face;
    if (FAILED(annotable.Get3DGeometry(geometry)) || FAILED(geometry.GetFace(face))) return KyrFace_var();
    return KyrFace_var(face);
}

int GeomListSize(const KyrAnnAnnotable& annotable) {
    // A query that fails without writing leaves 0, which CheckFace reads as a selection with no
    // list.
    int size = 0;
    annotable.GetGeomListSize(size);
    return size;
}

// The directions are moved as vectors, so a translation by (5, 0, 0) shifts the origin and leaves
// the axes as they are.
KyrMathPlane Moved(const KyrMathPlane& plane, const KyrMathTransformation& transformation) {
    return KyrMathPlane(transformation * plane.GetOrigin(), transformation * KyrMathVector(plane.GetFirstDirection()),
                        transformation * KyrMathVector(plane.GetSecondDirection()));
}
}  // namespace

KyrAnnExpDistMinMax::KyrAnnExpDistMinMax(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                         KyrAnnAnnotable** annotables, double offset, KyrDimPositioningDomain domain,
                                         AnnPositioningMode mode, const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    Construct(type);
}

KyrAnnExpDistMinMax::KyrAnnExpDistMinMax(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                         KyrAnnAnnotable** annotables, const KyrMathPoint2D& point,
                                         AnnPositioningMode mode, const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    Construct(type);
}

KyrAnnExpDistMinMax::~KyrAnnExpDistMinMax() = default;

// A plane surface on each side is measured from its 3D data (compute-3D type 1): the first selection's, and the
// second's too when both are. The checks only report.
void KyrAnnExpDistMinMax::Construct(KyrDrwDimType type) {
    _description.SetMode(type);
    KyrCheckBool(_count == 2, "");
    KyrAnnAnnotable* first = _annotables[0].get();
    KyrAnnAnnotable* second = _annotables[1].get();
    // Two null tests are folded into one check: the pointer passed on is null as soon as either
    // side is missing.
    if (!KyrCheckPointer(first && second ? first : nullptr, "")) return;
    KyrAnnSurfType surface1{}, surface2{};
    const bool plane1 = SUCCEEDED(first->GetSurfType(surface1)) && int(surface1) == 1;
    const bool plane2 = SUCCEEDED(second->GetSurfType(surface2)) && int(surface2) == 1;
    if (!plane1) return;
    first->SetCompute3DType(1);
    if (plane2) second->SetCompute3DType(1);
}

// No selection is turned away at this stage; the count, the measuring mode and the pointers are
// tested in Compute2DPoints.
HRESULT KyrAnnExpDistMinMax::CheckLocalRules() {
    return S_OK;
}

HRESULT KyrAnnExpDistMinMax::WholeDistance(KyrMathPoint2D& a, KyrMathPoint2D& b) const {
    double distance = 0.0;
    if (FAILED(_geometries2D[0].GetMinDistance(_geometries2D[1], a, b, distance))) return E_FAIL;
    // Ends closer than Tolerance(1) are refused, since a segment of almost no length gives no
    // direction for the dimension line.
    return distance < Tolerance(1) ? E_FAIL : S_OK;
}

// Turns the limiting pieces of both sides into curves on one temporary plane and keeps the ends of
// the closest pair. The curves are made by the factory of a container that is closed at the end,
// so they must not be used afterwards. Once the container exists, failures are carried in hr
// instead of returned, so that the removal and closing at the bottom are reached on every path.
HRESULT KyrAnnExpDistMinMax::PairwiseDistance(const std::vector<KyrAnn2DGeometry>* limits, KyrMathPoint2D& a,
                                              KyrMathPoint2D& b) const {
    KyrGeoContainer* container = KyrCreateGkxContainer(0.001);
    if (!KyrCheckPointer(container, "")) return E_UNEXPECTED;
    KyrGeoFactory* factory = container->GetProtectedFactory();
    KyrPlane* plane =
        factory->CreatePlane(KyrMathPoint(0.0, 0.0, 0.0), KyrMathVector(1.0, 0.0, 0.0), KyrMathVector(0.0, 1.0, 0.0));
    std::vector<KyrPCurve*> curves[2];
    bool curved[2] = {false, false};
    HRESULT hr = S_OK;
    for (int side = 0; side < 2 && hr == S_OK; ++side) {
        // The cap bounds the work of the double loop below to 30 x 30 = 900 pairs; pieces beyond
        // the thirtieth are not measured.
        const size_t n = std::min(limits[side].size(), kMeasuredLimits);
        for (size_t i = 0; i < n; ++i) {
            KyrPCurve* curve = nullptr;
            // A p-curve said made but missing is a failed check; a point (S_FALSE) or a curve the modeler cannot
            // place (a failure) simply has none.
            if (limits[side][i].GetPCurve(factory, plane, curve) == S_OK && !KyrCheckPointer(curve, "")) {
                hr = E_UNEXPECTED;
                break;
            }
            if (curve) curved[side] = true;
            // A null curve is stored too. This keeps curves[side][i] in step with limits[side][i],
            // which the loop below reads with the same index.
            curves[side].push_back(curve);
        }
    }
    const double t1 = Tolerance(1);
    // The starting value is also an upper limit: a pair at Tolerance(0) or farther apart is not
    // recorded.
    double best = Tolerance(0);
    for (size_t i = 0; i < curves[0].size() && hr == S_OK; ++i) {
        for (size_t j = 0; j < curves[1].size(); ++j) {
            const int kind1 = limits[0][i].GetGeometryType(), kind2 = limits[1][j].GetGeometryType();
            // Type 0 pieces are skipped. Type 1 pieces count only while their side has no curve at
            // all; a single curve on that side rules them all out.
            if (kind1 == 0 || kind2 == 0 || (kind1 == 1 && curved[0]) || (kind2 == 1 && curved[1])) continue;
            KyrMathPoint2D onFirst, onSecond;
            double d = 0.0;
            if (FAILED(KyrAnn2DGeometry::GetMinDistance(curves[0][i], curves[1][j], onFirst, onSecond, d))) continue;
            // One touching pair rejects the whole measurement, even if earlier pairs were properly
            // apart. The break leaves the inner loop, and hr then stops the outer one.
            if (d < t1) {
                hr = E_FAIL;
                break;
            }
            if (d < best) {
                best = d;
                a = onFirst;
                b = onSecond;
            }
        }
    }
    factory->Remove(plane);
    container->Close();
    return hr;
}

// Checks one end of the segment against the faces of a selection, and passes at once if neither
// selection stands for a face.
HRESULT KyrAnnExpDistMinMax::CheckFace(const KyrMathPoint2D& a, const KyrMathPoint2D& b) const {
    const KyrAnnAnnotable& first = *_annotables[0];
    const KyrAnnAnnotable& second = *_annotables[1];
    const KyrFace_var face1 = FaceOf(first), face2 = FaceOf(second);
    if (!face1 && !face2) return S_OK;

    // The faces tested and the end tested on them.
    KyrListValKyrBaseUnknown_var faces;
    bool onFirst = true;
    auto ownFaces = [&faces](const KyrAnnAnnotable& annotable) {
        const auto* selection = dynamic_cast<const KyrAnnSelection*>(&annotable);
        return selection && SUCCEEDED(selection->GetListOfFaces(faces));
    };
    // The first match wins: the first selection's own face, then the second's, then the face list
    // of the first, then that of the second. A list size of exactly 1 matches no branch for its
    // side, and if nothing matches the segment is accepted untested.
    if (face1 && GeomListSize(first) == 0) {
        faces.Append(KyrBaseUnknown_var(face1.get()));
    } else if (face2 && GeomListSize(second) == 0) {
        faces.Append(KyrBaseUnknown_var(face2.get()));
        onFirst = false;
    } else if (GeomListSize(first) > 1) {
        if (!KyrCheckPointer(ownFaces(first) ? &faces : nullptr, "")) return E_UNEXPECTED;
    } else if (GeomListSize(second) > 1) {
        if (!KyrCheckPointer(ownFaces(second) ? &faces : nullptr, "")) return E_UNEXPECTED;
        onFirst = false;
    } else {
        return S_OK;
    }

    // The working plane as the placed element sees it carries the 2D end into 3D.
    const KyrAnnAnnotable& placed = face1 ? first : second;
    // The inverse transformations take the plane into the element's own space, the aligned one
    // first and the assembly one on its result. One that cannot be obtained is left out.
    KyrMathPlane plane = _workingPlane;
    KyrMathTransformation aligned, assembly;
    if (SUCCEEDED(placed.GetAlignedTransfo(aligned))) plane = Moved(plane, aligned.Inverse());
    if (SUCCEEDED(placed.GetAssemblyTransfo(assembly))) plane = Moved(plane, assembly.Inverse());
    // The end on the opposite selection is tested: b against faces of the first, a against faces
    // of the second. If the list of the first is used although it has no face of its own, a is
    // taken.
    const KyrMathPoint2D& tested = onFirst && face1 ? b : a;
    // The 2D coordinates are weights on the plane's axes: with origin (0, 0, 10) and axes along x
    // and y, (3, 4) becomes (3, 4, 10).
    const KyrMathPoint point = plane.GetOrigin() + KyrMathVector(plane.GetFirstDirection()) * tested.GetX() +
                               KyrMathVector(plane.GetSecondDirection()) * tested.GetY();
    return KyrAnnGkxServices::ProjectPointOnFaces(point, faces, plane.GetNormal()) == 1 ? S_OK : E_FAIL;
}

// Accepts two annotables and measuring mode 3 only. A draw item on either side sends the
// measurement to the whole geometries, without limiting pieces and without the face test.
HRESULT KyrAnnExpDistMinMax::Compute2DPoints() {
    if (!KyrCheckBool(_count == 2 && _measuringMode == 3, "")) return E_UNEXPECTED;
    bool onDrawItem = false;
    for (int i = 0; i < 2; ++i) {
        const KyrAnnAnnotable* annotable = _annotables[i].get();
        if (!KyrCheckPointer(annotable, "")) return E_UNEXPECTED;
        if (const auto* selection = dynamic_cast<const KyrAnnSelection*>(annotable)) {
            KyrBaseUnknown_var item;
            if (SUCCEEDED(selection->GetDrawItem(item)) && item) {
                // The mark stays in the record, and a KyrAnnParent whose record carries it takes
                // the same path below.
                _associativities[i].SetDrawItemMark(1);
                onDrawItem = true;
            }
        } else if (dynamic_cast<const KyrAnnParent*>(annotable) && _associativities[i].GetDrawItemMark() == 1) {
            onDrawItem = true;
        }
    }

    KyrMathPoint2D a, b;
    if (onDrawItem) {
        if (FAILED(WholeDistance(a, b))) return E_FAIL;
    } else {
        std::vector<KyrAnn2DGeometry> limits[2];
        _annotables[0]->GetLimiting2DGeometries(limits[0], _perfoMode);
        _annotables[1]->GetLimiting2DGeometries(limits[1], _perfoMode);
        // Pairs are worth measuring only if one side has at least two pieces and neither is empty.
        // Sizes 1 and 3 go pairwise, while 1 and 1, or 0 and 5, use the whole geometries.
        if ((limits[0].size() < 2 && limits[1].size() < 2) || limits[0].empty() || limits[1].empty()) {
            if (FAILED(WholeDistance(a, b))) return E_FAIL;
        } else {
            const HRESULT pairwise = PairwiseDistance(limits, a, b);
            // The code is handed on unchanged, which keeps a failed check (E_UNEXPECTED) distinct
            // from touching pieces (E_FAIL).
            if (FAILED(pairwise)) return pairwise;
            const HRESULT face = CheckFace(a, b);
            if (FAILED(face)) return face;
        }
    }

    // The dimension line across the shortest segment, through the positioning point.
    const KyrMathVector2D across = b - a;
    // The segment is turned by a quarter to get the extension line direction: ends (0, 0) and (4,
    // 0) give (0, 4) before AnnOrientNormal.
    const KyrMathVector2D n =
        KyrAnnMathServices::AnnOrientNormal(KyrMathVector2D(-across.GetY(), across.GetX()), _configuration);
    const bool atSecond = _positioningMode == 2;
    // Positions are measured from a point, the end chosen by the mode, and the record of the same
    // side goes with it.
    const KyrAnnPoint2D at(atSecond ? b : a, _configuration);
    const KyrAnnAssociativity& record = _associativities[atSecond ? 1 : 0];
    KyrMathPoint2D q;
    int domain = _positioningDomain;
    if (_positioningPoint) {
        q = *_positioningPoint;
        if (FAILED(at.GetPositioningData(kPlaceholderType, q, n, record, _offset, domain))) return E_FAIL;
        _positioningDomain = KyrDimPositioningDomain(domain);
    } else if (FAILED(at.GetRefPoint(kPlaceholderType, atSecond ? b : a, n, _offset, domain, record, q))) {
        return E_FAIL;
    }
    _computedPositioningPoint = q;
    _description.SetPoint(4, a);
    _description.SetPoint(5, b);
    // Both ends of the dimension line are feet of q on the extension lines. With a = (0, 0), b =
    // (4, 0), n along y and q = (9, 6), they are (0, 6) and (4, 6), so the line keeps the measured
    // length 4 wherever q lies.
    _description.SetPoint(1, KyrMathLine2D(a, n).Project(q));
    _description.SetPoint(2, KyrMathLine2D(b, n).Project(q));
    const KyrMathDirection2D direction(n);
    ComputeSlantedPoints(&direction);
    return S_OK;
}
