// The value of a dimension put at a picked point: by move mode the dimension line and its secondary part go
// first, or the leader turns; then the value's two coordinates in the frame of the legacy element are written
// into that element and into the value's offsets. Also its reset to the default place and the check that keeps
// the value of a foreshortened dimension in the region its line allows.
#include <algorithm>
#include <cmath>

#include "KyrDftAnnotationToolBox.h"
#include "KyrDibTolerances.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwDimDimension.h"
#include "KyrDrwDimLegacyAccess.h"
#include "KyrDrwForshortenServices.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwAssociativeObservable.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrIDrwProperties.h"
#include "KyrIDrwTextProperties.h"
#include "KyrILgcDimension.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDimBlocks.h"
#include "KyrLgcDisplayRoutines.h"
#include "KyrMathConstants.h"
#include "LgcTextGpVersionner.h"

// Places a dimension's value from a pick by reducing the point to an offset along the line and one
// across it, measured from the origin held by the legacy element. The move mode first decides
// whether the line or its secondary part moves too, or whether a leader turns, and several modes
// end there. The remaining ones measure the along offset on a line, an arc or a curve, settle the
// value side, apply the view scale and store the same pair in the legacy element and the value.
// The reset runs through this same path, and a foreshortened line can veto the move before any
// offset is stored.
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimension");

namespace {
bool Finite(const KyrMathPoint2D& p) {
    return std::isfinite(p.GetX()) && std::isfinite(p.GetY());
}

KyrMathPoint2D PointOf(const double* p) {
    return KyrMathPoint2D(p[0], p[1]);
}

// The smaller of the view's two scales; unequal scales are reported.
double ViewScale(KyrBaseUnknown* feature) {
    double scaleX = 1.0, scaleY = 1.0, angle = 0.0;
    KyrDftAnnotationToolBox::GetViewScaleForAnnotVisu(feature, scaleX, scaleY, angle);
    // The check reports unequal scales without stopping the calculation.
    KyrCheckBool(scaleX == scaleY, "Non-uniform scaling not supported");
    return std::min(scaleX, scaleY);
}

// The new leader angle from the current one L, the angle a2 of the leader element and the angle a1 of the pick,
// the first of the six cases that matches; false when none does.
bool LeaderAngle(double L, double a1, double a2, double tol, double& angle) {
    // The left column is what the current angle may equal, the right one its replacement, so the
    // sign and half-turn convention of L survives the move. With a2 = 30 and a1 = 50, L = 30 gives
    // 50, L = -30 gives -50, and L = 150 gives 130.
    const double cases[6][2] = {
        {a2, a1},
        {-a2, -a1},
        {a2 + 180.0, a1 + 180.0},
        {-(a2 + 180.0), -a1 - 180.0},
        {a2 - 180.0, a1 - 180.0},
        {-(a2 - 180.0), 180.0 - a1},
    };
    for (const auto& c : cases) {
        // Rows can coincide, so their order matters: with a2 = 0 and L = 0 the first two both
        // match, and the first gives a1 without a change of sign.
        if (std::fabs(L - c[0]) < tol) {
            angle = c[1];
            return true;
        }
    }
    return false;
}

// The value's frame: 1 along a straight line, 2 on an arc, 3 of a one-sided radius kind, 4 along a curve.
int FrameKind(int type, const LgcDimValueInfo& info, KyrIDrwDimDimensionMdl* model, KyrIDrwDimDimensionLine* line,
              KyrILgcDimension* legacy) {
    switch (type) {
        case 4:
            // An angle is measured on its arc only when the element reports mode 1.
            return info.Mode == 1 ? 2 : 1;
        case 5:
        case 9:
        case 23:
            // MoveValue measures kinds 1 and 3 in the same way; its value side test goes by the
            // dimension type.
            return 3;
        case 3:
        case 22: {
            int measuring = 0, representation = 0;
            model->GetMeasuringRepresentationModes(measuring, representation);
            // A curved frame needs representation mode 6 or 7 together with a line representation
            // of 0. Without both, the value is placed as along a straight line.
            if ((representation != 6 && representation != 7) || line->GetRepresentation() != 0) return 1;
            if (type == 22) return 2;
            LgcDimHead head{};
            LgcDimSel sel{};
            LgcDimVal val{};
            LgcDimReadGeo geo{};
            int32_t visibility[2] = {0, 0};
            // An element that cannot give its curve data is placed as along a straight line.
            if (!legacy->ReadDimensionData(&head, &sel, &val, &geo, visibility)) return 1;
            return KyrLgcWord(head.words, KyrLgcHeadCurve) == 1 ? 1 : 4;
        }
        default:
            return 1;
    }
}
}  // namespace

// Modes 0, 4 and 6 move line parts and then the value; 2, 3 and 5 stop after the line parts; 1 and
// -1 move the value alone, -1 also across the line. S_FALSE means that the offset along the line
// came out below the tolerance, which ResetValuePosition relies on. A failure return does not undo
// a line move already made.
HRESULT KyrDrwDimDimension::MoveValue(const KyrMathPoint2D& point, int moveMode, int flag) {
    if (!Finite(point)) return E_INVALIDARG;
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwDimDimensionMdl_var model(feature);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDrwDimMdl_var drwModel(feature);
    if (!KyrCheckPointer(drwModel.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimExtensionLine_var extension = GetExtensionLine();
    if (!KyrCheckPointer(extension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    LgcTextGpVersionner versionner(KyrDrwDimVersionOf(feature));
    const int type = GetDimType();
    int pending = 0;
    if (type == 3) {
        // With the flag at 0, MoveSecondaryPart sends its own notification for this type, and
        // pending stays 0 so that none is added here.
        drwModel->SetBuildFlag(0);
    } else {
        drwModel->GetBuildFlag(&pending);
        if (pending == 1) {
            // Raising the flag from 1 to 2 keeps MoveSecondaryPart silent, so that the modify
            // event comes from this method once the requested parts have moved.
            drwModel->SetBuildFlag(2);
            pending = 2;
        }
    }

    // Modes 8 and 9 act as mode 2 from here on.
    const int mode = (moveMode == 8 || moveMode == 9) ? 2 : moveMode;
    if (mode == 0 || mode == 2 || mode == 5 || mode == 6) MoveDimLine(KyrMathPoint2D(point), flag);
    if (mode >= 3 && mode <= 6) MoveSecondaryPart(KyrMathPoint2D(point));
    if (mode == 2 || mode == 3 || mode == 5) {
        if (pending != 0) KyrDibVisuEventsToolbox::DispatchModify(feature, CLSID_KyrBaseUnknown);
        return S_OK;
    }

    const double scale = ViewScale(feature);
    int scaleMode = 0;
    // A scale mode that cannot be read falls back to 0, for which the view scale is used; any
    // other mode gives 1.
    if (KyrIDrwTextProperties_var texts(feature); texts && FAILED(texts->GetScaleMode(scaleMode))) scaleMode = 0;
    float drawingScale = scaleMode != 0 ? 1.0f : static_cast<float>(scale);
    tcvcoy(&drawingScale);

    const int representation = line->GetRepresentation();
    if ((mode == 7 || mode == 77) && (representation == 2 || representation == 3)) {
        KyrIDftGraphicDimension_var graphic(feature);
        if (!KyrCheckPointer(graphic.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        int count = 1;
        graphic->GetNumberOfLineElements(count);
        KyrMathPoint2D p1, p2;
        for (int i = 1; i <= count; ++i) {
            int kind = 0, form = 0;
            KyrMathPoint2D a, b, c;
            graphic->GetLineElement(i, kind, &a, &b, &c, form);
            p1 = a;
            p2 = b;
            // The search stops at the first element of kind 3. If there is none, the points of the
            // last element read remain in use.
            if (kind == 3) break;
        }
        const KyrMathVector2D v = p2 - p1;
        double current = 0.0;
        if (FAILED(line->GetLeaderAngle(&current))) current = 0.0;
        KyrILgcDimension_var legacy;
        drwModel->GetLgcDimension(legacy);
        if (!KyrCheckPointer(legacy.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        double reference[2] = {0.0, 0.0}, direction[2] = {0.0, 0.0};
        legacy->GetVr2(reference, direction);
        const KyrMathPoint2D R = PointOf(reference);
        const KyrMathVector2D D(direction[0], direction[1]);
        // Both angles are taken from the reference direction D and turned into degrees, the unit
        // in which LeaderAngle compares them with the stored angle.
        const double a1 = D.GetAngleTo(point - R) * KyrRadianToDegree;
        const double a2 = D.GetAngleTo(v) * KyrRadianToDegree;
        double angle = 0.0;
        const bool matched = LeaderAngle(current, a1, a2, KyrDibTolerances::GetTolerance(4), angle);
        // A leader angle that is neither the leader element's nor its opposite gives nothing to follow: it is
        // reported and neither the angle nor the length is written.
        KyrCheckBool(matched, "Bad value for leader angle");
        KyrIDrwProperties_var properties(feature);
        if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        int refresh = 0;
        // Mode 77 turns the leader and ends here. Mode 7 also sets the leader length in
        // representation 3 and then ends, while in representation 2 it goes on to place the value.
        if (mode == 77) {
            if (matched) {
                line->SetLeaderAngle(angle);
                properties->RefreshProperties(refresh);
            }
            return S_OK;
        }
        if (matched) {
            line->SetLeaderAngle(angle);
            if (representation == 3) line->SetLeaderLength((point - R).Norm() * scale);
            properties->RefreshProperties(refresh);
        }
        if (representation == 3) return S_OK;
    }

    KyrILgcDimension_var legacy;
    drwModel->GetLgcDimension(legacy);
    if (!legacy) return E_FAIL;
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    line->GetPoints(a, b, c);
    const KyrMathPoint2D A = PointOf(a), B = PointOf(b), C = PointOf(c);
    LgcDimValueInfo info = legacy->GetValueInfo();
    // The stored offsets are the starting values. The across offset is recomputed in mode -1
    // alone, so in the other modes the value slides along its line at an unchanged distance.
    double newS = info.AlongOffset, newT = info.AcrossOffset;
    const int kind = FrameKind(type, info, model.get(), line.get(), legacy.get());

    int autoMode = 0;
    if (FAILED(GetAutoMode(autoMode))) return E_FAIL;
    const int symmetry = GetSymmetryMode();
    int chamferRepresentation = 0;
    if (type == 14)
        if (KyrIDftDimChamfer_var chamfer(feature); chamfer) chamfer->GetRepresentationType(&chamferRepresentation);

    const double tol1 = KyrDibTolerances::GetTolerance(1), tol4 = KyrDibTolerances::GetTolerance(4);
    if (kind == 2) {
        const double r = (info.Origin - C).Norm();
        // Too close to the centre, neither the origin nor the pick gives a reliable direction, so
        // both radii must reach 100 tolerances.
        if (!(r >= 100.0 * tol4)) return E_FAIL;
        const KyrMathVector2D e = (info.Origin - C) / r;
        KyrMathVector2D g = point - C;
        if (!(g.Norm() >= 100.0 * tol4)) return E_FAIL;
        g.Normalize();
        const double degrees = info.Sense == 1 ? e.AngleTo(g) : g.AngleTo(e);
        // The offset is the arc length from the value's origin, signed by the element's sense: 45
        // degrees on a radius of 20 gives about 15.71.
        newS = degrees * r * KyrPI / 180.0;
    } else if (kind == 4) {
        double abscissa = 0.0;
        // A pick that cannot be projected onto the curve keeps the stored offset.
        if (legacy->ProjectPoint(point, &abscissa, nullptr, nullptr) == S_OK) newS = abscissa;
    } else {
        newS = (point - info.Origin).Dot(info.AlongDirection);
        // Mode 1 and the modes that count as it keep the value side, unless a radius or a diameter of one end
        // symbol is not drawn in representation 1.
        const bool listed = (mode >= -1 && mode <= 9) || mode == 77;
        // A mode outside the listed ones is treated as mode 1.
        const int effective = listed ? mode : 1;
        int symbols = 0;
        const bool oneSymbol = type == 9 && SUCCEEDED(line->GetNumberOfSymbols(symbols)) && symbols == 1;
        bool sideTest = type == 5 || type == 23 || oneSymbol;
        if (effective == -1 || effective == 7) sideTest = false;
        if (effective == 1) sideTest = (type == 5 || oneSymbol) && representation != 1;
        if (sideTest) {
            int side = 1;
            KyrIDrwDimDimensionLineForshortened_var foreshortened =
                KyrDrwForshortenServices::GetForshortenInfoIfForshorten(KyrIDrwDimDimension_var(this));
            if (!foreshortened) {
                double e1[2] = {0, 0}, e2[2] = {0, 0}, ec[2] = {0, 0};
                extension->GetPoints(e1, e2, ec);
                const KyrMathPoint2D O = PointOf(ec);
                // The value is on side 2 when the pick lies beyond B as seen from the centre O.
                // With O = (0, 0) and B = (10, 0), a pick at (12, 1) gives 2, while (8, 1) and
                // (-12, 0) give 1.
                if ((B - O).Dot(point - O) > 0 && (point - O).Norm() > (B - O).Norm()) side = 2;
            } else {
                const double s0 = scale > 0 ? scale : 1.0;
                // newS is still unscaled here, so the stored offset is divided by the scale before
                // the two are subtracted. With a scale of 2, a stored 10 and a new 8, the move is
                // 3. A scale of zero or less is replaced by 1.
                const KyrMathVector2D move = info.AlongDirection * (newS - info.AlongOffset / s0);
                const HRESULT check = CheckForeshortenedValueMove(move, KyrMathVector2D(0.0, 0.0));
                if (!KyrCheckBool(check >= 0, "")) return E_UNEXPECTED;
                // A refused move is not an error: the offsets keep their values and the caller
                // gets S_OK.
                if (check == S_FALSE) return S_OK;
            }
            if (autoMode == 2 && model->GetValueSide() != side) {
                model->SetValueSide(static_cast<unsigned char>(side));
                legacy->ModifyUcf(side);
                // newS was measured with the direction read before the side changed, so its sign
                // is turned.
                newS = -newS;
            }
        }
    }

    if (autoMode == 2 &&
        (type == 6 || type == 7 || type == 8 || type == 24 || symmetry != 0 || chamferRepresentation == 2)) {
        int side = 1;
        KyrMathPoint2D Q1 = A, Q2 = B;
        if (type == 4 && symmetry != 0 && model->GetDimStyleVersion() >= 14) {
            int sector = -1;
            GetAngleSector(sector);
            if (sector == 1 || sector == 3 || sector == 4 || sector == 6) std::swap(Q1, Q2);
        }
        // Side 2 needs a pick outside the circle that has Q1 and Q2 as diameter ends, and nearer
        // to Q2. With Q1 = (0, 0) and Q2 = (10, 0), a pick at (13, 0) gives 2 and one at (6, 0)
        // gives 1.
        if ((point - Q1).Dot(point - Q2) > 0 && (point - Q1).Norm() > (point - Q2).Norm()) side = 2;
        legacy->ModifyUcf(side);
        if (model->GetValueSide() != side && FAILED(SetValueSide(side))) return E_FAIL;
    }

    // The scale is applied after the side tests, which compare unscaled lengths.
    if (info.AlongScaled) newS *= scale;

    if (mode == -1 && kind != 4) {
        KyrIDrwDimValue_var value = GetValue();
        if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        double dx = 0.0, dy = 0.0;
        if (value->GetDecVal(dx, dy) == S_OK && std::isfinite(newS) && std::isfinite(newT)) {
            // The along offset is written first and the record read again, so that the across
            // offset is measured from the origin and directions that go with the new place.
            legacy->SetValueOffsets(1, newS, newT);
            info = legacy->GetValueInfo();
            KyrMathVector2D d;
            if (kind == 2 && representation == 0) {
                d = point - C;
                // On an arc the across offset is the difference of two radii: a pick 23 from the
                // centre of an arc of radius 20 gives 3.
                newT = (C - point).Norm() - (C - A).Norm();
            } else {
                d = point - info.Origin;
                newT = std::fabs(d.Cross(info.AlongDirection));
            }
            // The across direction of the record decides the sign, for the arc and the straight
            // case alike.
            if (d.Dot(info.AcrossDirection) < 0) newT = -newT;
            if (info.AcrossScaled) newT *= scale;
        }
    }

    // A record that is not finite gives no position to store.
    if (!std::isfinite(newS) || !std::isfinite(newT)) return E_FAIL;
    // The legacy element and the value must hold the same pair, so both are written before the
    // change is announced.
    legacy->SetValueOffsets(1, newS, newT);
    KyrIDrwDimValue_var value = GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    value->SetDecVal(newS, newT);
    KyrDibVisuEventsToolbox::DispatchModify(feature, CLSID_KyrBaseUnknown);
    if (KyrIDrwAssociativeObservable_var observable(feature); observable) observable->NotifyAssociatives();
    return std::fabs(newS) < tol1 ? S_FALSE : S_OK;
}

// Sends the position it reads back through MoveValue in mode 1, which moves no line part. The
// rebuild at the end runs whatever MoveValue returned.
void KyrDrwDimDimension::ResetValuePosition() {
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwDimDimensionMdl_var model(feature);
    KyrIDrwDrwDimMdl_var drwModel(feature);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(drwModel.get(), KYR_CHECK_NULL_HANDLER))
        return;
    KyrILgcDimension_var legacy;
    drwModel->GetLgcDimension(legacy);
    if (!KyrCheckPointer(legacy.get(), KYR_CHECK_NULL_HANDLER)) return;
    double position[2] = {0.0, 0.0};
    GetValuePosition(position, 1);
    // S_FALSE says that the value landed within tolerance of its origin along the line, and the
    // legacy element's own reset then takes over from the stored offset.
    if (MoveValue(KyrMathPoint2D(position[0], position[1]), 1, 0) == S_FALSE) {
        // The versionner created inside MoveValue ended with that call, so the direct call to the
        // legacy element gets its own.
        LgcTextGpVersionner versionner(KyrDrwDimVersionOf(feature));
        legacy->ResetValuePosition(1);
    }
    model->Build(22);
}

// Tests the value's box, shifted by both moves, against two segments of the drawn line. S_OK
// allows the move, S_FALSE refuses it, and E_UNEXPECTED reports geometry that cannot be read.
// Below version 52000 every move is allowed, and from there on the dimension must be
// foreshortened, which MoveValue makes sure of before calling.
HRESULT KyrDrwDimDimension::CheckForeshortenedValueMove(const KyrMathVector2D& move1, const KyrMathVector2D& move2) {
    KyrBaseUnknown* feature = GetImpl();
    if (KyrDrwDimVersionOf(feature) < 52000) return S_OK;
    KyrIDrwDimDimensionLineForshortened_var foreshortened =
        KyrDrwForshortenServices::GetForshortenInfoIfForshorten(KyrIDrwDimDimension_var(this));
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrMathPoint2D corners[4];
    if (KyrIDrwAnnotationComponent_var component(feature); component)
        component->GetBox(corners[0], corners[1], corners[2], corners[3]);
    const int location = foreshortened->GetValueLocationMode();
    if (!KyrCheckBool(location == 0 || location == 1, "")) return E_UNEXPECTED;
    // Location 0 reads element 3 from its first point to its second, and location 1 reads element
    // 1 from its second to its first. Element 2 is then taken in the opposite point order to the
    // value's segment.
    const int f = location == 0 ? 1 : 0, k = location == 0 ? 3 : 1;

    // The two segments of the foreshortened line come from what the legacy element draws: three line elements
    // are required, so that element k is there to read.
    KyrIDftGraphicDimension_var graphic(feature);
    if (!KyrCheckPointer(graphic.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int count = 0;
    if (!KyrCheckBool(SUCCEEDED(graphic->GetNumberOfLineElements(count)) && count >= 3, "")) return E_UNEXPECTED;
    auto segment = [&](int index, KyrMathPoint2D points[2]) {
        int kind = 0, form = 0;
        KyrMathPoint2D third;
        const HRESULT read = graphic->GetLineElement(index, kind, &points[0], &points[1], &third, form);
        // A segment is accepted only with kind 6 and form 1; anything else ends the check as an
        // error, not as a refusal.
        return read >= 0 && kind == 6 && form == 1;
    };
    KyrMathPoint2D P[2], Q[2];
    if (!KyrCheckBool(segment(k, P), "")) return E_UNEXPECTED;
    const KyrMathPoint2D start = P[1 - f];
    KyrMathVector2D along = P[f] - start;
    const double length = along.Norm();
    // The length is a divisor on the next step, so a segment within tolerance of zero has to be
    // turned away first.
    if (!KyrCheckBool(length > KyrDibTolerances::GetTolerance(1), "")) return E_UNEXPECTED;
    along = along / length;
    if (!KyrCheckBool(segment(2, Q), "")) return E_UNEXPECTED;
    const KyrMathPoint2D start2 = Q[f], end = Q[1 - f];
    KyrMathVector2D along2 = end - start2;
    const double length2 = along2.Norm();
    if (!KyrCheckBool(length2 > KyrDibTolerances::GetTolerance(1), "")) return E_UNEXPECTED;
    along2 = along2 / length2;

    // This is how far the end of the middle segment reaches along the value's segment.
    const double u = (end - start).Dot(along);
    for (int i = 3; i >= 0; --i) {
        const KyrMathPoint2D corner = corners[i] + move1 + move2;
        const double t = (corner - start).Dot(along);
        // One corner at or behind the start is enough to refuse the whole move.
        if (t <= 0) return S_FALSE;
        const KyrMathPoint2D q = start2 + along2 * (corner - start2).Dot(along2);
        const double s = (q - start).Dot(along);
        // A corner is refused while it is no further along than both its foot on the middle
        // segment and that segment's end. With both starts at (0, 0), along = (1, 0) and end = (3,
        // 4), u is 3. The corner (2, 4) has t = 2 and s = 2.64 and is refused; (4, 4) has t = 4
        // and s = 3.36 and passes.
        if (t <= s && t <= u) return S_FALSE;
    }
    return S_OK;
}
