// The description curves of a dimension: the representation of its dimension line for every dimension, and the
// curve of a curvilinear dimension line drawn as a curve.
#include <cmath>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnCurvesServices.h"
#include "KyrAnnDescription.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrAnnPartialDimManager.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimDimensionMdlParts.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrError.h"
#include "KyrGeoFactory.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwDimDimension.h"
#include "KyrInternalCheck.h"
#include "KyrPCurve.h"
#include "KyrPLine.h"
#include "KyrPlane.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

// The temporary geometry of one curve build, removed from the factory on every way out.
struct Temporaries {
    // The factory is only borrowed: its lifetime belongs to the caller, while the three objects
    // below belong to this struct.
    explicit Temporaries(KyrGeoFactory* owner) : factory(owner) {}
    ~Temporaries() {
        // The moved curve may lie on the plane, so the plane goes last; otherwise its surface
        // would be removed from under it.
        Drop(measured);
        Drop(moved);
        Drop(plane);
    }
    // Takes the pointer by reference and clears it, so an object dropped early is not removed a
    // second time by the destructor.
    template <class T>
    void Drop(T*& object) {
        if (object) factory->Remove(object);
        object = nullptr;
    }
    // The moved curve put on the plane surface through the origin, made once.
    void PutOnPlane() {
        // There is no moved curve when the measured one was not found or could not be shifted; the
        // plane is then not made either.
        if (!moved) return;
        if (!plane) plane = factory->CreatePlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
        moved->PutOnSurface(plane);
    }
    KyrGeoFactory* factory;
    KyrPCurve* measured = nullptr;
    KyrPCurve* moved = nullptr;
    KyrPlane* plane = nullptr;
};

// The element the dimension measures: parent 1 of its constraint handler, else its geometry connection.
KyrBaseUnknown_var MeasuredElement(KyrIDrwDimDimension* dimension) {
    // Must start null, because GetConstraintOrParameter refuses a holder that is already set. The
    // reference it hands over is adopted on the next lines.
    KyrBaseUnknown* holder = nullptr;
    dimension->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var held = KyrAdopt(holder);
    if (KyrIAnnDimConstraintGeomHandler_var handler{held.get()}) {
        KyrBaseUnknown_var parents[3];
        // Parents count from 1 and slots from 0. All three are adopted, so the two that are not
        // returned are released on the way out.
        for (int index = 1; index <= 3; ++index) parents[index - 1] = KyrAdopt(handler->GetConstrainedElement(index));
        return parents[0];
    }
    KyrIAnnGeometryConnection_var connection(held.get());
    return KyrBaseUnknown_var(connection.get());
}

// The dimension line and the description take the new line ends; the line keeps the shift, the dimension its
// position at point 1.
void PlaceLine(KyrIDrwDimDimension* dimension, KyrIDrwDimDimensionLine* line, KyrAnnDescription& description,
               KyrMathPoint2D points[7], double shift) {
    // Only the first three of the seven points go to the line; the description takes them all.
    // Keeping both in one call stops the line, the description and the stored position from
    // drifting apart.
    double p1[2] = {points[0].GetX(), points[0].GetY()}, p2[2] = {points[1].GetX(), points[1].GetY()},
           p3[2] = {points[2].GetX(), points[2].GetY()};
    line->SetPoints(p1, p2, p3);
    description.SetPoints(points);
    line->SetPositioningShift(shift);
    dimension->SetPosition(p1);
}

double Sign(bool positive) {
    return positive ? 1.0 : -1.0;
}
}  // namespace

HRESULT KyrDrwDimDimensionMdl::BuildDescriptionCurves(KyrAnnDescription& description, int mode, KyrBaseUnknown* view) {
    // A null representation mode makes the full overload read both modes from the model.
    return BuildDescriptionCurves(description, mode, view, nullptr);
}

// Sets the representation for every dimension, then builds a curve only for type 3 with
// representation 6 or 7. That curve is the measured one, translated (6) or offset (7) so that it
// passes through the dimension line's point, and finally handed to the translator that stores it
// in the description.
HRESULT KyrDrwDimDimensionMdl::BuildDescriptionCurves(KyrAnnDescription& description, int mode, KyrBaseUnknown* context,
                                                      const int* representationMode) {
    KyrBaseUnknown* feature = KyrDrwDimDimensionMdlParts::Self(this);
    KyrIDrwDimDimension_var dimension(feature);
    if (!dimension) return E_FAIL;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    int measuring = 0, representation = 0;
    if (representationMode)
        representation = *representationMode;
    else
        model->GetMeasuringRepresentationModes(measuring, representation);
    description.SetRepresentation(representation);
    if (dimension->GetDimType() != 3 || (representation != 6 && representation != 7)) return S_OK;
    // The point step read the representation only: the measuring mode tells a true 3D measure.
    if (representationMode) {
        // The representation read here is thrown away, so that the caller's one still rules; only
        // the measuring mode is wanted.
        int read = 0;
        model->GetMeasuringRepresentationModes(measuring, read);
    }

    // This mode copies the existing curve and never looks up the measured element. The answer is
    // S_FALSE even when the copy fails: the failure shows only in the colour set on the feature.
    if (mode == 22) {
        if (FAILED(KyrDrwDimLocalServices::CloneDimCurveToDescription(dimension, description)))
            KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(feature, 0, 2);
        return S_FALSE;
    }
    KyrGeoFactory* factory = nullptr;
    KyrAnnGeomToolBox::GetGkxOrLgcContFromFeature(feature, factory);
    if (!KyrCheckPointer(factory, "")) return E_UNEXPECTED;

    KyrBaseUnknown_var measured = MeasuredElement(dimension.get());
    if (!measured) {
        // Without a measured element the old curve is kept. The feature is marked even if the copy
        // succeeds, since the curve no longer follows any geometry.
        const HRESULT cloned = KyrDrwDimLocalServices::CloneDimCurveToDescription(dimension, description);
        KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(feature, 1, 2);
        return cloned;
    }

    KyrMathPoint2D points[7];
    description.GetPoints(points);
    // A is the first point of the dimension line and B is point 4, the one it is measured from.
    // They are copies, so refilling the points array further down does not change them.
    const KyrMathPoint2D A = points[0], B = points[3];
    KyrMathPoint2D limitPoints[2] = {points[3], points[4]};
    KyrAnnPartialDimManager partial(dimension);
    // Only a valid partial dimension passes points 4 and 5 as limits for the measured curve;
    // otherwise null is passed.
    const bool partialLimits = partial.IsAValidPartialDim(context);
    const KyrAnnConfiguration configuration(GetDimStyleVersion(), 0, 1, IsDimensionNull());

    Temporaries temporaries(factory);
    const HRESULT found = KyrDrwDimLocalServices::GetPCurveFromItem(
        factory, measured, temporaries.measured, partialLimits ? limitPoints : nullptr, measuring == 5,
        description.GetValue(), configuration, KyrBaseUnknown_var(context));
    if (SUCCEEDED(found)) {
        if (!KyrCheckPointer(temporaries.measured, "")) return E_UNEXPECTED;
        KyrPCurve* curve = temporaries.measured;
        const double tolerance = KyrDibTolerances::GetTolerance(1);
        const int side = KyrAnn2DGeometry(curve, configuration).SideSign(A, KyrMathVector(0, 0, 1));
        // The length is the distance from A to B and the sign comes from the side of the curve A
        // lies on. With a distance of 12, side 1 gives -12 and side -1 gives 12.
        double offset = -A.DistanceTo(B) * side;
        // A reference into the temporaries, so whatever curve is made through it is removed on
        // every return.
        KyrPCurve*& moved = temporaries.moved;
        if (representation == 6) {
            KyrAnnCurvesServices::PCurveTranslate(factory, curve, B, A, offset, moved);
        } else {
            // A shift below the tolerance is no real offset, so the curve is simply copied.
            if (std::fabs(offset) < tolerance)
                KyrAnnCurvesServices::CloneTheCurve(factory, curve, moved);
            else
                KyrAnnCurvesServices::PCurveOffset(factory, curve, offset, moved);
            if (!moved && mode == 15) {
                KyrMathPoint2D old[7];
                description.GetOldPoints(old);
                const KyrMathVector2D v = old[0] - old[3], w = A - B;
                // The second try uses the old distance between points 1 and 4. It keeps the sign
                // of the failed offset if the old and new directions agree, and flips it if they
                // oppose. With an offset of -12 and an old distance of 8, that is -8 for agreeing
                // directions and 8 for opposing ones.
                const double retry = v.Norm() * Sign(offset >= 0.0) * Sign(v.Dot(w) >= 0.0);
                KyrAnnCurvesServices::PCurveOffset(factory, curve, retry, moved);
                if (moved && line) {
                    // The line has to go back to its old ends, because the curve now stands at the
                    // old distance and not at the one the new points ask for.
                    description.GetPoints(points);
                    points[0] = old[0];
                    points[1] = old[1];
                    PlaceLine(dimension.get(), line.get(), description, points, retry);
                }
            } else if (!moved && mode == 10) {
                // Tries a fixed shift of 5, or -5 if 5 is the offset that has just failed. An
                // offset of -12 therefore leads to 5 and then -5.
                double tried = std::fabs(offset - 5.0) < tolerance ? -5.0 : 5.0;
                KyrAnnCurvesServices::PCurveOffset(factory, curve, tried, moved);
                if (!moved) {
                    tried = -5.0;
                    KyrAnnCurvesServices::PCurveOffset(factory, curve, tried, moved);
                }
                if (moved && line) {
                    temporaries.PutOnPlane();
                    KyrMathPoint2D start, end;
                    // The line ends are taken from the shifted curve itself, as the requested
                    // points no longer lie on it.
                    moved->GetEndPoints(start, end);
                    description.GetPoints(points);
                    points[0] = start;
                    points[1] = end;
                    // Point 1 follows point 4.
                    if (points[0].DistanceTo(points[4]) < points[0].DistanceTo(points[3]))
                        std::swap(points[0], points[1]);
                    PlaceLine(dimension.get(), line.get(), description, points, tried);
                } else {
                    // Reached when no fixed shift worked or there is no dimension line. A curve
                    // already made is removed before the pointer is reused; the replacement is a
                    // straight segment from A to the line's second point.
                    temporaries.Drop(moved);
                    description.GetPoints(points);
                    moved =
                        factory->CreatePLine(KyrSurParam(A.GetX(), A.GetY()),
                                             KyrSurParam(points[1].GetX(), points[1].GetY()), factory->GetViewPlane());
                }
            }
        }
    }
    temporaries.Drop(temporaries.measured);
    // The mode 10 branch may have made the plane already; it is then used again.
    KyrGuarded([&] { temporaries.PutOnPlane(); });
    // The mark of an earlier failed update is cleared first and set again only if the translation
    // fails. A failed search for the measured curve also comes here, with a null moved curve, and
    // the translator's status decides the result.
    KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(feature);
    if (FAILED(KyrDrwDimLocalServices::ZeotoLgcDimCurveTranslator(dimension, temporaries.moved, description))) {
        KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(feature, 1, 2);
        return E_FAIL;
    }
    return S_OK;
}
