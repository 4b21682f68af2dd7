// Interactive placement of a dimension: its line put through a picked point (the angle sector and a diameter's
// overrun side following the pick), the whole dimension translated, and the secondary part of its line
// prolonged towards a pick, in the dimension line and in the legacy element.
#include <cmath>

#include "KyrAnnMathServices.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDftAnnotationToolBox.h"
#include "KyrDibTolerances.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwBrokenViewServices.h"
#include "KyrDrwDimDimension.h"
#include "KyrDrwDimLegacyAccess.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwError.h"
#include "KyrDrwForshortenServices.h"
#include "KyrError.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwAssociativeObservable.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "LgcTextGpVersionner.h"

// Turns a picked point into stored dimension geometry, along two main paths. Moving the line first
// settles the side of the pick, then stores the position, rebuilds the model and notifies the
// associated objects. Prolonging the secondary part intersects a line through the pick with the
// dimension line or its arc, converts the result to a scaled length and a side, and writes both to
// the legacy element and the dimension line before it brings their value sides into line. Both
// paths drop a pick that is not finite, and the build flag decides whether the second one sends
// its own notifications.
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimension");

namespace {
KyrMathPoint2D PointOf(const double* p) {
    return KyrMathPoint2D(p[0], p[1]);
}
// Rejects NaN and infinity, which would otherwise slip through the comparisons below and end up in
// stored positions.
bool Finite(const KyrMathPoint2D& p) {
    return std::isfinite(p.GetX()) && std::isfinite(p.GetY());
}
}  // namespace

// All interfaces are obtained before the first write, so a missing one leaves the dimension
// unchanged. A keepSector of 0 lets an angle's sector follow the pick, and any other value holds
// it; MoveValue passes its own flag here.
void KyrDrwDimDimension::MoveDimLine(const KyrMathPoint2D& point, int keepSector) {
    if (!Finite(point)) return;
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwDimDimensionMdl_var model(feature);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIAnn2DPresentationContext_var view;
    KyrAnnModelToolbox::Get2DPresentationContext(feature, view);
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwAssociativeObservable_var observable(feature);
    if (!KyrCheckPointer(observable.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimDimensionLine_var line = GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimExtensionLine_var extension = GetExtensionLine();
    if (!KyrCheckPointer(extension.get(), KYR_CHECK_NULL_HANDLER)) return;

    const int type = GetDimType();
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    line->GetPoints(a, b, c);
    const KyrMathPoint2D A = PointOf(a), B = PointOf(b), C = PointOf(c);
    if (type == 4) {
        const KyrMathVector2D p = A - C, q = B - C;
        // When the two sides are opposite and equally long their sum is zero and gives no
        // direction, so the perpendicular to p stands in. With p = (1, 0) and q = (-1, 0) that is
        // (0, 1).
        KyrMathVector2D bisector = (p + q) / 2.0;
        if (!(bisector.Norm() > 0))
            bisector = KyrMathVector2D(-p.GetY(), p.GetX());
        else
            bisector.Normalize();
        // Brought to 0 to 360 so that an opening over 180 can be told apart: there the mean of p
        // and q points out of the angle and has to be reversed. With p = (1, 0) and q = (0, -1)
        // the signed -90 becomes 270, and the bisector turns to the upper left.
        double opening = p.AngleTo(q);
        if (opening < 0) opening += 360.0;
        if (opening > 180.0) bisector = -bisector;
        if (keepSector == 0 && (point - C).Dot(bisector) < 0) {
            int sector = -1;
            GetAngleSector(sector);
            // Flipping bit 2 pairs the sectors 0 with 2, 1 with 3, 4 with 6 and 5 with 7. A sector
            // outside 0 to 7, including the initial -1, is stored as -1.
            SetAngleSector(sector >= 0 && sector <= 7 ? (sector ^ 2) : -1);
        }
    } else if (type == 5 || type == 23 || type == 9) {
        double e1[2] = {0, 0}, e2[2] = {0, 0}, ec[2] = {0, 0};
        extension->GetPoints(e1, e2, ec);
        const KyrMathPoint2D F = PointOf(ec);
        const KyrMathVector2D w = point - F;
        const KyrMathVector2D toA = A - F, toB = B - F;
        const int k = line->GetOverrunSide();
        KyrMathVector2D d;
        if (type == 9) {
            d = B - A;
            KyrAnnMathServices::AnnOrientVector(d);
            if (k != 2) d = -d;
        } else {
            d = toA.Norm() <= toB.Norm() ? toB : toA;
        }
        // A diameter's overrun side follows the pick: the orientation classes of the reference direction and of
        // the pick as made differ when the pick lies on the other side of the centre. (Turned towards d first,
        // the pick would always fall in d's class.)
        KyrMathVector2D classOfD = d, classOfW = w;
        const int codeD = KyrAnnMathServices::AnnOrientVector(classOfD);
        const int codeW = KyrAnnMathServices::AnnOrientVector(classOfW);
        // With the sides numbered 1 and 2, 3 - k gives the other one.
        if (type == 9 && codeD != codeW) line->SetOverrunSide(3 - k);
    }

    double position[2] = {point.GetX(), point.GetY()};
    // The conversion rewrites position in place, so it has to come before SetPosition. The sector
    // and overrun decisions above use the pick as it was given.
    KyrDrwBrokenViewServices::ConvertPointInBrokenView(view.get(), KyrIDrwDimDimension_var(this).get(), position, 1);
    SetPosition(position);

    try {
        GkxTkCompatCtx guard;
        (void)guard;
        model->Build(15);
    } catch (KyrError* error) {
        // A drafting error of the build is a soft one: traced and dropped; any other goes to the caller.
        if (!dynamic_cast<KyrDrwError*>(error)) GkxTkCompatCtx::Rethrow(error);
        KyrDrwDimServices::DumpObjKO("KyrDrwDimDimensionFeat::Build. Soft error caught.", KyrBaseUnknown_var(feature));
        // The error was caught by pointer, so the soft path has to release it here; the other path
        // hands it on through Rethrow.
        error->Release();
    }
    // Reached after a soft error too, because the position has already been stored by then. A
    // rethrown error skips it.
    observable->NotifyAssociatives();
}

// The vector must hold two finite coordinates; a null or non-finite one is ignored. Move works on
// a local copy, which keeps the caller's array untouched.
void KyrDrwDimDimension::Translate(const double* vector) {
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return;
    if (!vector || !std::isfinite(vector[0]) || !std::isfinite(vector[1])) return;
    double copy[2] = {vector[0], vector[1]};
    model->Move(copy, 1);
}

namespace {
// Whether the dimension is one-sided: the radius kinds, a chamfer drawn one-sided, a symmetric dimension, a
// diameter with a single end symbol.
bool IsOneSided(int type, unsigned char symmetry, KyrBaseUnknown* feature, KyrIDrwDimDimensionLine* line) {
    // These cases need no query. For the chamfer and the diameter below, a query that fails counts
    // as not one-sided.
    if ((type >= 5 && type <= 8) || type == 23 || type == 24 || symmetry != 0) return true;
    if (type == 14) {
        KyrIDftDimChamfer_var chamfer(feature);
        int representation = 0;
        return chamfer && SUCCEEDED(chamfer->GetRepresentationType(&representation)) && representation == 2;
    }
    if (type == 9) {
        int symbols = 0;
        return SUCCEEDED(line->GetNumberOfSymbols(symbols)) && symbols == 1;
    }
    return false;
}

// Chooses the geometry in MoveSecondaryPart: a listed type is solved as a line crossing, and any
// other, such as type 4, as an arc about the centre C.
bool IsStraight(int type) {
    switch (type) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 14:
        case 23:
        case 24:
        case 25:
        case 26:
            return true;
        default:
            return false;
    }
}
}  // namespace

// Computes a length, a side and the switch f from the pick, and writes nothing until all three are
// known, so the early returns in the geometry leave both the legacy element and the dimension line
// alone.
void KyrDrwDimDimension::MoveSecondaryPart(const KyrMathPoint2D& point) {
    if (!Finite(point)) return;
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwDimDimensionMdl_var model(feature);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return;
    LgcTextGpVersionner versionner(KyrDrwDimVersionOf(feature));
    double scaleX = 1.0, scaleY = 1.0, angle = 0.0;
    KyrDftAnnotationToolBox::GetViewScaleForAnnotVisu(feature, scaleX, scaleY, angle);
    // Unequal scales are reported but do not stop the move; the smaller one is used.
    KyrCheckBool(scaleX == scaleY, "Non-uniform scaling not supported");
    const double scale = std::min(scaleX, scaleY);

    KyrILinkableObject_var linked;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(feature), linked);
    KyrILgcDimension_var legacy(linked.get());
    if (!KyrCheckPointer(legacy.get(), KYR_CHECK_NULL_HANDLER)) return;

    KyrIDrwDimDimensionLine_var line = GetDimensionLine();
    KyrIDrwDimExtensionLine_var extension = GetExtensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(extension.get(), KYR_CHECK_NULL_HANDLER))
        return;
    const int type = GetDimType();
    const unsigned char symmetry = GetSymmetryMode();
    const bool oneSided = IsOneSided(type, symmetry, feature, line.get());
    int autoMode = 0;
    if (FAILED(GetAutoMode(autoMode))) return;
    // An f of 2 means that the pick has crossed to the opposite end, and it makes the value side
    // switch further down. With 1, the legacy element's value side is copied to the model instead.
    int f = 1, side = 1;

    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    line->GetPoints(a, b, c);
    KyrMathPoint2D A = PointOf(a), B = PointOf(b);
    const KyrMathPoint2D C = PointOf(c);
    KyrMathPoint2D E1, E2, E3;
    int legacySide = 1;
    bool curved = false;
    if (!legacy->GetClPoints(E1, E2, E3, nullptr, curved, &legacySide)) return;

    const double tol = KyrDibTolerances::GetTolerance(1);
    double length = 0.0;
    if (IsStraight(type)) {
        const KyrMathPoint2D Q[2] = {A, B};
        // The crossing direction u runs from E2 to E3, with the line's own direction as a fallback
        // when those two points coincide. If A and B coincide as well, no direction is left and
        // the move ends.
        KyrMathVector2D u = E3 - E2;
        if (u.Norm() < tol) u = Q[1] - Q[0];
        if (u.Norm() < tol) return;
        int k = 1;
        side = legacySide;
        if (!oneSided) {
            // A two-sided line is prolonged at the end nearer to the pick, and a tie goes to B.
            k = (Q[1] - point).Norm() <= (Q[0] - point).Norm() ? 1 : 0;
            const int e = (Q[1] - E1).Norm() <= (Q[0] - E1).Norm() ? 2 : 1;
            // The legacy element may number its ends the other way round. When the end nearer to
            // E1 agrees with legacySide, k = 1 gives side 2 and k = 0 gives side 1; otherwise the
            // two results are exchanged.
            side = e == legacySide ? k + 1 : 2 - k;
        }
        KyrMathVector2D v;
        if (type == 3) {
            KyrMathVector2D tangent;
            double abscissa = 0.0;
            if (!KyrCheckBool(legacy->ProjectPoint(Q[k], &abscissa, nullptr, &tangent) == S_OK, "")) return;
            // The tangent is reversed at the first end so that v points outwards from the line at
            // either end, as the chord does in the other branch.
            v = k == 0 ? -tangent : tangent;
        } else {
            v = k == 1 ? Q[1] - Q[0] : Q[0] - Q[1];
        }
        // Parallel directions would never cross, so u then becomes the perpendicular to v, which
        // turns the crossing into a plain projection of the pick.
        if (std::fabs(u.Cross(v)) < tol) u = KyrMathVector2D(-v.GetY(), v.GetX());
        if (v.Norm() < tol) return;
        // X: the line through Q_k along v crossed by the line through the pick along u.
        const double denominator = v.Cross(u);
        if (!KyrCheckBool(std::fabs(denominator) > 0, "")) return;
        // A positive t lies beyond the chosen end. With A = (0, 0), B = (10, 0), u = (0, 1) and a
        // pick at (15, 4), v is (10, 0), the denominator 10 and t = 5 / 10, so the distance is 0.5
        // * 10 = 5.
        const double t = (point - Q[k]).Cross(u) / denominator;
        const KyrMathVector2D unit = v / v.Norm();
        const double distance = std::fabs(t) * v.Norm();
        if (!oneSided) {
            // A pick that falls back inside a two-sided line leaves a short stub of two
            // tolerances, not a zero length.
            length = t > 0 ? distance : 2.0 * tol;
        } else {
            length = distance;
            const double e2 = (E2 - Q[k]).Dot(unit);
            // In auto mode 2 a crossing on the other side of the end from E2 asks for the value
            // side to switch. A zero on either side decides nothing.
            if (autoMode == 2 && e2 != 0 && t != 0 && (e2 > 0) != (t > 0)) f = 2;
        }
    } else {
        bool swapped = false;
        if (type == 4 && symmetry != 0 && model->GetDimStyleVersion() >= 14) {
            int sector = -1;
            GetAngleSector(sector);
            // In these sectors the two ends change roles. The swap reverses the sense of rotation,
            // which is why both angles are negated further down.
            if (sector == 1 || sector == 3 || sector == 4 || sector == 6) {
                std::swap(A, B);
                swapped = true;
            }
        }
        const KyrMathVector2D g = E3 - E2;
        if (g.Norm() < tol) return;
        const double r = (A - C).Norm();
        // An arc of no radius has no crossing to reach: nothing is written.
        if (!KyrCheckBool(r >= tol, "")) return;
        KyrMathVector2D d1 = g / g.Norm();
        KyrMathVector2D d2(-d1.GetY(), d1.GetX());
        // The pair is turned so that the pick lies on the positive side of d2, which lets the
        // height below be taken as positive.
        if ((point - C).Dot(d2) < 0) {
            d1 = -d1;
            d2 = -d2;
        }
        // q is the height of the pick over the centre in radii, and above 1 the line through the
        // pick misses the circle. With r = 10 and a height of 6, q is 0.6 and the cosine 0.8, so
        // the crossings lie 8 to either side along d1. The one nearer to the pick is used.
        const double q = std::fabs((point - C).Dot(d2)) / r;
        if (q > 1 || q < -1) return;
        const double cosine = std::sqrt(1.0 - q * q);
        const KyrMathPoint2D X1 = C + (d1 * cosine + d2 * q) * r;
        const KyrMathPoint2D X2 = C + (d1 * -cosine + d2 * q) * r;
        const KyrMathPoint2D X = (X1 - point).Norm() < (X2 - point).Norm() ? X1 : X2;
        auto positive = [](double degrees) { return degrees < 0 ? degrees + 360.0 : degrees; };
        double alphaX = (A - C).AngleTo(X - C), alphaB = (A - C).AngleTo(B - C);
        if (swapped) {
            alphaX = -alphaX;
            alphaB = -alphaB;
        }
        alphaX = positive(alphaX);
        alphaB = positive(alphaB);
        const double dA = (X - A).Norm(), dB = (X - B).Norm();
        int valueSide = 0;
        if (FAILED(GetValueSide(valueSide))) return;
        // Both angles start at A, so a larger alphaB puts the crossing between A and B. There,
        // auto mode 1 goes on with value side 1 alone, whereas beyond B that same value side stops
        // the move.
        if (alphaB > alphaX) {
            if (autoMode == 2) {
                side = 2;
                if (valueSide == 2) f = 2;
            } else if (autoMode == 1) {
                if (valueSide != 1) return;
                side = 2;
            } else {
                return;
            }
        } else {
            if (autoMode == 2) {
                side = 2;
                if (valueSide == 1 && dA > dB) f = 2;
            } else if (autoMode == 1 && valueSide == 1) {
                return;
            } else {
                side = 2;
            }
        }
        double turn = 0.0;
        // The length is measured from the end the line leaves: from A, reported as side 1, when A
        // is nearer and auto mode 1 has another value side than 1, and from B otherwise.
        if (dB > dA && autoMode == 1 && valueSide != 1) {
            turn = std::fabs((A - C).AngleTo(X - C));
            side = 1;
        } else {
            turn = std::fabs((B - C).AngleTo(X - C));
        }
        // Degrees to arc length: a turn of 30 on a radius of 10 gives about 5.24.
        length = turn * r * KyrPI / 180.0;
    }

    length *= scale;
    if (!std::isfinite(length)) return;
    // The legacy element and the dimension line have to receive the same scaled length and side,
    // or the two would describe different lines.
    legacy->ModifyVc(length, f, side);
    line->SetDimLineSecondaryPartInfos(length, side);

    // Side 1 becomes 2, and any other value, 0 included, becomes 1.
    auto switched = [](int s) { return s == 1 ? 2 : 1; };
    if (type == 5 || type == 23) {
        KyrIDrwDimDimensionLineLinear_var linear(line.get());
        if (!KyrCheckPointer(linear.get(), KYR_CHECK_NULL_HANDLER)) return;
        const bool foreshortened =
            KyrDrwForshortenServices::GetForshortenInfoIfForshorten(KyrIDrwDimDimension_var(this)) != nullptr;
        if (f == 2) {
            // A foreshortened radius is held at value side 1 in both branches, whatever the pick
            // asks for.
            const int next = foreshortened ? 1 : switched(model->GetValueSide());
            model->SetValueSide(static_cast<unsigned char>(next));
            legacy->ModifyUcf(next);
        } else {
            const int legacySide = foreshortened ? 1 : legacy->GetValueSide();
            if (legacySide == 1 || legacySide == 2) model->SetValueSide(static_cast<unsigned char>(legacySide));
        }
    } else {
        int symbols = 1;
        // A symbol count that cannot be read is taken as one symbol here.
        bool oneSymbol = type == 9 && (FAILED(line->GetNumberOfSymbols(symbols)) || symbols == 1);
        if ((type == 14 && oneSided) || symmetry != 0 || type == 6 || type == 7 || type == 8 || type == 24 ||
            oneSymbol) {
            if (f == 2) {
                const int next = switched(model->GetValueSide());
                model->SetValueSide(static_cast<unsigned char>(next));
                legacy->ModifyUcf(next);
            } else {
                // An element that holds no value side (0) leaves the model's.
                const int legacySide = legacy->GetValueSide();
                if (legacySide == 1 || legacySide == 2) model->SetValueSide(static_cast<unsigned char>(legacySide));
            }
        }
    }

    KyrIDrwDrwDimMdl_var drwModel(feature);
    if (!KyrCheckPointer(drwModel.get(), KYR_CHECK_NULL_HANDLER)) return;
    int flag = 0;
    drwModel->GetBuildFlag(&flag);
    // A build flag of 2 leaves the notification to the caller: MoveValue sets it before calling
    // this method and dispatches the change itself.
    if (flag != 2) {
        KyrDibVisuEventsToolbox::DispatchModify(feature, CLSID_KyrBaseUnknown);
        if (KyrIDrwAssociativeObservable_var observable(feature); observable) observable->NotifyAssociatives();
    }
}
