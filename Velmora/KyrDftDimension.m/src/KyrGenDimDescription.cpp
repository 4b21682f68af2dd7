/*
 * Works out how a dimension appears in a drawing view: its mode, its value, seven sheet points and
 * a status telling whether those points still show the value. The constructors that compute find
 * the source and pass it to Compute, where Init obtains the dimension math, ComputePoints projects
 * it into the view, and ComputeStatus checks the result. The order matters, because the value
 * depends on the mode chosen with the points, and the status depends on both the points and the
 * validity flag. The transformation and type code are owned copies and must be in place before
 * Compute runs.
 */
#include "KyrGenDimDescription.h"

#include <cmath>

#include "KyrCone.h"
#include "KyrCstAttributes.h"
#include "KyrCstDimType.h"
#include "KyrDibTolerances.h"
#include "KyrDimMathDftDim.h"
#include "KyrDrwCoordConverter.h"
#include "KyrError.h"
#include "KyrFGetType.h"
#include "KyrIAnnViewSpec.h"
#include "KyrICstInternal.h"
#include "KyrIDimCst.h"
#include "KyrIParmAsStored.h"
#include "KyrMathConstants.h"

namespace {
// The constraint-type code standing for a dimension type when no constraint can be asked.
int TypeCodeOf(int type) {
    switch (type) {
        case 0:
            return 2;
        case 2:
        case 11:
            return 6;
        case 4:
            return 7;
        case 5:
        case 9:
            return 13;
        case 14:
            return 16;
        default:
            return 0;
    }
}

bool Finite(const KyrMathPoint& p) {
    return std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ());
}
bool Finite(const KyrMathVector& v) {
    return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ());
}

// Normalised, a zero vector becoming (1, 0, 0).
KyrMathVector Normalised(KyrMathVector v) {
    if (!v.Normalize()) return KyrMathVector(1.0, 0.0, 0.0);
    return v;
}

// The absolute stored value of the constraint's value parameter, or of the source taken as a parameter.
bool StoredValue(const KyrIDimCst_var& constraint, const KyrBaseUnknown_var& source, double& v) {
    KyrIPnxParm_var parameter = constraint ? constraint->GetValueParameter() : KyrIPnxParm_var(source.get());
    KyrIParmAsStored_var stored(parameter.get());
    if (!stored) return false;
    v = std::fabs(stored->GetStoredValue());
    return true;
}

// The constraint's type code, else the stored one, else 0.
int CodeOf(const KyrIDimCst_var& constraint, const int* typeCode) {
    if (constraint) return constraint->GetDimCstDimension();
    return typeCode ? *typeCode : 0;
}

// Whether the constraint is a cylinder-radius measure (the type name of its internal feature).
bool IsCylinderRadius(const KyrIDimCst_var& constraint) {
    KyrICstInternal_var internal(constraint.get());
    if (!internal) return false;
    KyrISpecObject_var feature(internal->GetCstObjectType().get());
    return feature && feature->GetType() == KyrUnicodeString(KyrCstVal_Type_CylinderRadius);
}

// Without a constraint the count is 1, so the tests for fewer than two take the single-element
// branch.
int CountOf(const KyrIDimCst_var& constraint) {
    int count = 1;
    if (constraint) count = constraint->GetDimCstInteger(0x4000);
    return count;
}

// A positive angle turns from the x axis towards the y axis: (1, 0) turned by 90 about the origin
// becomes (0, 1).
KyrMathPoint2D Rotated(const KyrMathPoint2D& p, const KyrMathPoint2D& centre, double degrees) {
    const double a = degrees * KyrDegreeToRadian, c = std::cos(a), s = std::sin(a);
    const KyrMathVector2D d = p - centre;
    return centre + KyrMathVector2D(c * d.GetX() - s * d.GetY(), s * d.GetX() + c * d.GetY());
}
}  // namespace

KyrGenDimDescription::KyrGenDimDescription() : KyrAnnDescription(20), _tolerance(KyrDibTolerances::GetTolerance(1)) {}

KyrGenDimDescription::KyrGenDimDescription(const KyrGenDimDescription& other)
    : KyrAnnDescription(other), _status(other._status), _tolerance(KyrDibTolerances::GetTolerance(1)) {}

// Takes its own copies of the transformation and type code, so the caller keeps its pointers.
// Without a math the source stays null, Init gives up at once and the start values remain.
KyrGenDimDescription::KyrGenDimDescription(KyrDimMath* math, KyrBaseUnknown_var view, KyrISpecObject_var spec,
                                           int* typeCode, KyrMathTransformation* transformation)
    : KyrGenDimDescription() {
    if (transformation) _transformation = new KyrMathTransformation(*transformation);
    if (typeCode) _typeCode = new int(*typeCode);
    KyrBaseUnknown_var source;
    if (math) {
        // A math carrying the drafting extension names the application's dimension as the source.
        // Otherwise the source is the constraint found among the math's elements.
        if (const std::unique_ptr<KyrDimMathDftDim> extension = KyrDimMathDftDim::Of(*math)) {
            extension->GetAppDimension(source);
        } else {
            GkxTkCompatCtx guard;
            KyrIDimCst_var constraint;
            KyrBaseUnknown_var e1, e2, e3;
            math->GetElements(constraint, e1, e2, e3);
            source = constraint.get();
        }
    }
    Compute(source, view, math, spec);
}

KyrGenDimDescription::KyrGenDimDescription(KyrBaseUnknown_var source, KyrBaseUnknown_var view)
    : KyrGenDimDescription() {
    Compute(source, view, nullptr, nullptr);
}

// Takes ready-made points and computes nothing, so the two handles are ignored and the status
// keeps its start value. Each array that is given must hold at least two numbers, x then y.
KyrGenDimDescription::KyrGenDimDescription(KyrBaseUnknown_var, KyrBaseUnknown_var, KyrDrwDimType type, double value,
                                           double* p1, double* p2, double* p3, double* p4, double* p5, double* p6,
                                           double* p7, KyrMathTransformation* transformation)
    : KyrGenDimDescription() {
    SetMode(type);
    _modeFixed = 1;
    SetValue(value);
    double* arrays[7] = {p1, p2, p3, p4, p5, p6, p7};
    KyrMathPoint2D points[7];
    // A null array leaves its point as default constructed, so the later points keep their
    // positions.
    for (int k = 0; k < 7; ++k)
        if (arrays[k]) points[k] = KyrMathPoint2D(arrays[k][0], arrays[k][1]);
    SetPoints(points);
    if (transformation) _transformation = new KyrMathTransformation(*transformation);
}

KyrGenDimDescription::KyrGenDimDescription(KyrIDimRepresentation_var representation, int index, KyrDrwDimType type,
                                           KyrBaseUnknown_var view, KyrMathTransformation* transformation,
                                           int* typeCode)
    : KyrGenDimDescription() {
    SetMode(type);
    if (transformation) _transformation = new KyrMathTransformation(*transformation);
    if (typeCode) _typeCode = new int(*typeCode);
    // From here on a missing representation or math ends the constructor with the given mode,
    // transformation and type code already stored.
    if (!representation) return;
    KyrDimMath math;
    if (FAILED(representation->GetDimMath(index, math))) return;
    KyrBaseUnknown_var source;
    if (const std::unique_ptr<KyrDimMathDftDim> extension = KyrDimMathDftDim::Of(math)) {
        if (!typeCode) {
            // The mode is fixed because the code derived below cannot bring it back. Type 11 gives
            // code 6, for which ComputePoints would choose mode 2 on a plain length.
            _modeFixed = 1;
            _typeCode = new int(TypeCodeOf(type));
        }
        extension->GetAppDimension(source);
    } else {
        GkxTkCompatCtx guard;
        KyrIDimCst_var constraint;
        KyrBaseUnknown_var e1, e2, e3;
        math.GetElements(constraint, e1, e2, e3);
        source = constraint.get();
    }
    Compute(source, view, &math, nullptr);
}

// Gives this object its own copies of the two owned values. The test for self-assignment is needed
// because the old copies are deleted before the other object's are read.
KyrGenDimDescription& KyrGenDimDescription::operator=(const KyrGenDimDescription& other) {
    if (this == &other) return *this;
    KyrAnnDescription::operator=(other);
    for (int i = 0; i < 3; ++i) _normal[i] = other._normal[i];
    _status = other._status;
    _tolerance = other._tolerance;
    _valid = other._valid;
    _modeFixed = other._modeFixed;
    delete _transformation;
    _transformation = other._transformation ? new KyrMathTransformation(*other._transformation) : nullptr;
    delete _typeCode;
    _typeCode = other._typeCode ? new int(*other._typeCode) : nullptr;
    return *this;
}

KyrGenDimDescription::~KyrGenDimDescription() {
    delete _transformation;
    delete _typeCode;
}

KyrDrwDimStatus KyrGenDimDescription::GetStatus() const {
    return static_cast<KyrDrwDimStatus>(_status);
}

void KyrGenDimDescription::Compute(KyrBaseUnknown_var source, KyrBaseUnknown_var view, KyrDimMath* math,
                                   KyrISpecObject_var spec) {
    // A result of 0 from Init means there is nothing to judge, and the status stays 0. A result of
    // 1 does not promise a value, so ComputeStatus reads it again.
    if (Init(source, view, math, spec)) ComputeStatus(source, view);
}

// Returns 0 when the source or view is missing or the math is not finite, and 1 otherwise, even if
// no value could be read. In that last case the points are processed but the value is left alone.
int KyrGenDimDescription::Init(KyrBaseUnknown_var source, KyrBaseUnknown_var view, KyrDimMath* math,
                               KyrISpecObject_var spec) {
    _status = 0;
    if (!source || !view) return 0;
    KyrIDimCst_var constraint(source.get());
    const int code = CodeOf(constraint, _typeCode);
    {
        GkxTkCompatCtx guard;
        KyrDimMath made;
        if (!math) {
            const KyrCstDimType* cstType = KyrCstDimType::GetCstDimType(code);
            KyrIDimDimensionStyle_var style = constraint ? constraint->GetDimensionStyle() : nullptr;
            if (cstType && style) cstType->ComputeDimMath(style.get(), made);
            // From here math may point at a local object, so it must not be used after this block.
            // If the constraint type or style is missing, the math stays as default constructed.
            math = &made;
        }
        // A math of non-finite points or normal describes nothing: the start values stay.
        for (int k = 1; k <= 5; ++k)
            if (!Finite(math->GetPoint(k))) return 0;
        if (!Finite(math->GetNormal())) return 0;
        ComputePoints(math, source, view, spec);
    }
    double v = 0.0;
    if (!StoredValue(constraint, source, v)) return 1;
    if (!std::isfinite(v)) return 1;
    // ComputePoints has to run before this, since the test for mode 11 reads the mode it sets. An
    // angle goes from degrees to radians, so 90 becomes about 1.571. A code 13 constraint with its
    // flag off and a count below two is shown as a diameter, so a stored 10 becomes 20.
    if (constraint || _typeCode) {
        if (code == 7) {
            v *= KyrDegreeToRadian;
        } else if (code == 13) {
            if (constraint && !constraint->GetDimCstBoolean() && CountOf(constraint) < 2) v *= 2.0;
        } else if (code == 2) {
            if (GetMode() == 11) v *= 2.0;
        }
    }
    SetValue(v);
    return 1;
}

// Needs a transformation to be present, which ComputePoints has tested before calling. The normal
// is brought back to length one because a scaling would change it, and later tests compare its
// products with the tolerance.
void KyrGenDimDescription::ProjectPoints(KyrMathPoint points[5], KyrMathVector& normal) const {
    for (int k = 0; k < 5; ++k) points[k] = *_transformation * points[k];
    normal = Normalised(*_transformation * normal);
}

// Moves the math into place, converts it to sheet coordinates and fills the points for the type
// code. An early return leaves the mode and points at their previous values.
void KyrGenDimDescription::ComputePoints(KyrDimMath* math, KyrBaseUnknown_var source, KyrBaseUnknown_var view,
                                         KyrISpecObject_var spec) {
    if (!view || !source || !math) return;
    KyrIAnnViewSpec_var viewSpec(view.get());
    if (!viewSpec) return;
    const KyrMathVector n = viewSpec->GetProjectionPlane().GetNormal();
    KyrIView_var asView(view.get());
    const KyrDrwCoordConverter converter(asView.get());

    KyrIDimCst_var constraint(source.get());
    KyrBaseUnknown_var g1, g2, g3;
    // Without these elements the geometry type used for code 13 stays 0, and the cases that depend
    // on it are not taken.
    if (constraint && KyrISpecObject_var(constraint.get())) {
        GkxTkCompatCtx guard;
        constraint->GetDimCstElements(g1, g2, g3, nullptr);
    }
    const int code = CodeOf(constraint, _typeCode);
    int mode = 20;

    KyrMathTransformation* placement = nullptr;
    KyrBaseUnknown_var product(spec.get());
    // The placement is allocated by the call and belongs to this method, which deletes it once the
    // points are transformed.
    if (product) viewSpec->ComposeProductTransformation(product, &placement);

    KyrMathPoint m[5];
    // The math counts its points from one and this array from zero, so m[2] is point 3, the centre
    // for radii and the apex for angles.
    for (int k = 0; k < 5; ++k) m[k] = math->GetPoint(k + 1);
    KyrMathVector normal = math->GetNormal();
    if (!_transformation) {
        if (placement) {
            for (KyrMathPoint& p : m) p = *placement * p;
            normal = Normalised(*placement * normal);
        }
    } else if (placement) {
        // The product's placement is composed into a copy: the stored transformation stays, so that a second
        // computation gives the same points.
        KyrMathTransformation composed = *_transformation * *placement;
        for (KyrMathPoint& p : m) p = composed * p;
        normal = Normalised(composed * normal);
    } else {
        ProjectPoints(m, normal);
    }
    delete placement;
    _normal[0] = normal.GetX();
    _normal[1] = normal.GetY();
    _normal[2] = normal.GetZ();
    const KyrMathVector& N = normal;

    const bool measuredPair = code == 2 || code == 6 || code == 7;
    // For codes 2, 6 and 7 the measured points are 4 and 5, but when these lie closer together
    // than the tolerance, points 1 and 2 stand in for them. Other codes make no use of q4 and q5.
    const bool secondPair = !measuredPair || m[3].DistanceTo(m[4]) >= _tolerance;
    KyrMathPoint2D q1 = converter.Convert(m[0]), q2 = converter.Convert(m[1]);
    const KyrMathPoint2D q3 = converter.Convert(m[2]);
    const KyrMathPoint2D q4 = converter.Convert(secondPair ? m[3] : m[0]);
    const KyrMathPoint2D q5 = converter.Convert(secondPair ? m[4] : m[1]);

    KyrMathPoint2D P[7];
    const bool radiusFlag = constraint && constraint->GetDimCstBoolean();
    // Puts the centre first, the arrow point second and the arc end q2 fifth. ComputeStatus relies
    // on this when it compares both distances from the centre with the value.
    auto radiusRow = [&](const KyrMathPoint2D& r) {
        mode = 5;
        P[0] = q3;
        P[1] = r;
        P[4] = q2;
        P[5] = q3;
        P[6] = q3;
    };
    auto diameterRow = [&](const KyrMathPoint2D& r) {
        mode = 9;
        // Mirrors the arrow point through the centre: with the centre at (5, 5) and r at (8, 5)
        // the opposite end is (2, 5).
        const KyrMathPoint2D opposite(2.0 * q3.GetX() - r.GetX(), 2.0 * q3.GetY() - r.GetY());
        P[0] = r;
        P[1] = opposite;
        P[3] = r;
        P[4] = opposite;
        P[5] = q3;
        P[6] = q3;
    };
    switch (code) {
        case 2:
        case 6: {
            mode = code == 2 ? 0 : 2;
            // A cylinder radius replaces the plain distance or length mode with 7 when the
            // constraint's flag is set and 11 when it is not.
            if (IsCylinderRadius(constraint)) mode = radiusFlag ? 7 : 11;
            P[0] = q4;
            P[1] = q5;
            P[3] = q1;
            P[4] = q2;
            break;
        }
        case 7: {
            mode = 4;
            P[0] = q4;
            P[1] = q5;
            P[2] = q3;
            P[3] = q1;
            P[4] = q2;
            const KyrMathVector2D x(1.0, 0.0);
            const double a1 = x.AngleTo(P[0] - P[2]), a2 = x.AngleTo(P[1] - P[2]);
            // Brings the angle from the first arm to the second into the range from 0 to 360. Arms
            // at 170 and -170 differ by -340, which becomes 20.
            double d = a2 - a1;
            if (d > 360.0)
                d -= 360.0;
            else if (d < -360.0)
                d += 720.0;
            else if (d < 0.0)
                d += 360.0;
            double v = 0.0;
            StoredValue(constraint, source, v);
            // The value is still in degrees here. A measured 330 against a stored 30 adds up to
            // 360, which means the arms are taken the wrong way round, so both point pairs are
            // swapped together. Any other mismatch clears the validity flag, and ComputeStatus
            // then answers 1 without looking further.
            if (std::fabs(std::fabs(d) - v) > _tolerance) {
                if (std::fabs(360.0 - (std::fabs(d) + v)) < _tolerance) {
                    if (P[0].DistanceTo(P[1]) >= _tolerance) {
                        std::swap(P[0], P[1]);
                        std::swap(P[3], P[4]);
                    }
                } else {
                    _valid = 0;
                }
            }
            break;
        }
        case 13: {
            if (!constraint) {
                radiusRow(q1);
                break;
            }
            int type = 0;
            // The geometry type counts only when the constraint has a single element. With two,
            // the type stays 0.
            if (g1 && !g2) type = KyrFGetType(g1.get());
            bool placed = false;
            // The radius is measured in space, before projection, so a tilted view does not
            // shorten it.
            const double rho = m[0].DistanceTo(m[2]);
            // For this type, when the measuring plane is not parallel to the sheet, the point is
            // put to the right of the centre at the full radius. The flag set here skips the
            // edge-on handling and the search for the arc's middle.
            if (type == 32 && n.Cross(N).Norm() > _tolerance) {
                q1 = q2 = KyrMathPoint2D(q3.GetX() + rho, q3.GetY());
                placed = true;
            }
            if (std::fabs(n.Dot(N)) < _tolerance || type == 232) {
                if (!placed) {
                    // Seen edge-on: a cylinder radius or diameter across the projected axis.
                    mode = radiusFlag ? 7 : 11;
                    const double expected = radiusFlag ? rho : 2.0 * rho;
                    KyrMathPoint2D a = q1, b = q2;
                    if (std::fabs(expected - q1.DistanceTo(q2)) > _tolerance) {
                        KyrMathVector2D u = converter.Convert(N);
                        // An axis facing the view has no direction in it: the points stay where they are.
                        if (u.Norm() >= KyrDibTolerances::GetTolerance(3) && u.Normalize()) {
                            // Turns the projected axis by a right angle and scales it to the
                            // radius. With the centre at (0, 0), an axis along (1, 0) and a radius
                            // of 5, the ends are (0, 5) and (0, -5).
                            const KyrMathVector2D across(-u.GetY() * rho, u.GetX() * rho);
                            a = q3 + across;
                            b = q3 - across;
                        }
                    }
                    P[0] = a;
                    P[1] = b;
                    P[3] = a;
                    P[4] = b;
                    break;
                }
            }
            KyrMathPoint2D r = q1;
            if (!placed) {
                const double angle = (q1 - q3).AngleTo(q2 - q3);
                double phi = angle / 2.0;
                // Half the angle from q1 to q2 points at the middle of the arc, unless the arc
                // runs the other way round, which the sign of n.Dot(N) and of the angle reveal
                // together. For an angle of -90 with both normals on the same side, -45 becomes
                // 135, the middle of a 270 degree arc starting at q1.
                if ((n.Dot(N) >= _tolerance && angle < 0.0) || (n.Dot(N) < _tolerance && angle >= 0.0)) phi += 180.0;
                r = Rotated(q1, q3, phi);
            }
            if (radiusFlag)
                radiusRow(r);
            else
                diameterRow(r);
            break;
        }
        default:
            break;
    }
    // Points so far out that the computation overflows describe nothing either: the start values stay.
    for (const KyrMathPoint2D& p : P)
        if (!std::isfinite(p.GetX()) || !std::isfinite(p.GetY())) return;
    // A mode set by a constructor as fixed survives, while the points are replaced either way.
    if (!_modeFixed) SetMode(mode);
    SetPoints(P);
}

// Ends in 2 when the points show the value, 1 when they are apart but do not match it, and 0 when
// they collapse or the measuring plane is tilted where that matters. The last two parameters are
// not used.
void KyrGenDimDescription::ComputeStatus(KyrBaseUnknown_var source, KyrBaseUnknown_var view, KyrMathPoint2D*, double) {
    if (!_valid) {
        _status = 1;
        return;
    }
    if (!view || !source) return;
    KyrIAnnViewSpec_var viewSpec(view.get());
    if (!viewSpec) return;
    KyrISpecObject_var generationSource;
    int kind = 0;
    viewSpec->GetGenerationSource(generationSource, kind);
    const KyrMathVector n = viewSpec->GetProjectionPlane().GetNormal();
    const int mode = GetMode();
    KyrIDimCst_var constraint(source.get());
    double v = 0.0;
    // Without a stored value there is nothing to compare, and the status stays at the 0 that Init
    // gave it.
    if (!StoredValue(constraint, source, v)) return;

    const KyrMathPoint2D P1 = GetPoint(1), P2 = GetPoint(2), P4 = GetPoint(4), P5 = GetPoint(5);
    if (generationSource) {
        KyrMathBox2D* box = nullptr;
        viewSpec->GetGeneratedBox(box);
        if (box) {
            // The box grows on each side by 2.5 percent of its diagonal. For a box of 30 by 40 the
            // diagonal is 50 and the margin 1.25, so points just outside the outline still count
            // as inside.
            const double grow = 0.025 * box->GetLow().DistanceTo(box->GetHigh());
            const KyrMathVector2D margin(grow, grow);
            const KyrMathBox2D inflated(box->GetLow() - margin, box->GetHigh() + margin);
            _status = 1;
            // For these kinds the segment between points 4 and 5 must be clear of breaks. For
            // other kinds it is enough that one of the two lies in the enlarged box.
            if (kind == 20 || kind == 21 || kind == 5) {
                unsigned char clear = 0;
                if (SUCCEEDED(viewSpec->IsSegmentClearOfBreaks(P4, P5, clear)) && clear) _status = 2;
            } else if (inflated.IsContaining(P4) || inflated.IsContaining(P5)) {
                _status = 2;
            }
            delete box;
            // A 1 is final here. A 2 is only provisional, because the mode checks below may still
            // replace it.
            if (_status == 1) return;
        }
    }
    const KyrMathVector Nv = GetMeasureNormal();
    // The length of this cross product is close to zero when the measuring plane is parallel to
    // the sheet, whichever way its normal points.
    const double across = Nv.Cross(n).Norm();
    // Points closer together than the tolerance never give 2, even when the expected value is just
    // as small. For an expected 20, a measured 20 gives 2, 18 gives 1 and 0 gives 0.
    auto distanceStatus = [&](double measured, double expected) {
        if (std::fabs(measured - expected) <= _tolerance && measured >= _tolerance)
            _status = 2;
        else
            _status = measured > _tolerance ? 1 : 0;
    };
    switch (mode) {
        case 0:
        case 2:
            // No test for tilt is needed, because a foreshortened distance no longer equals the
            // value and gives 1.
            distanceStatus(P1.DistanceTo(P2), v);
            break;
        case 4: {
            if (KyrISpecObject_var(constraint.get())) {
                KyrBaseUnknown_var g1, g2, g3;
                constraint->GetDimCstElements(g1, g2, g3, nullptr);
                if (g1 && !g2 && KyrFGetType(g1.get()) == 34) {
                    if (KyrCone_var cone = g1.get()) {
                        KyrMathPoint origin;
                        KyrMathVector u, w, axis;
                        cone->GetAxis(origin, u, w, axis);
                        // An axis at right angles to the view normal lies in the sheet, so the
                        // cone is seen from the side and its angle shows. The points are not
                        // consulted in that case.
                        if (std::fabs(axis.Dot(n)) < _tolerance) {
                            _status = 2;
                            break;
                        }
                    }
                }
            }
            // The angle itself was already compared with the value in ComputePoints, so only the
            // plane and the separation of the two arm points are left to test.
            if (across <= _tolerance)
                _status = P1.DistanceTo(P2) >= _tolerance ? 2 : 0;
            else
                _status = 0;
            break;
        }
        case 5: {
            // Both the arrow point and the arc end have to lie at the radius from the centre.
            const double d1 = P1.DistanceTo(P2), d2 = P1.DistanceTo(P5);
            if (across > _tolerance)
                _status = 0;
            else if (std::fabs(d1 - v) <= _tolerance && std::fabs(d2 - v) <= _tolerance && d1 >= _tolerance)
                _status = 2;
            else
                _status = d1 > _tolerance ? 1 : 0;
            break;
        }
        case 7:
        case 11: {
            const bool flag = constraint ? constraint->GetDimCstBoolean() : (_typeCode && *_typeCode == 5);
            // Without a constraint the count is 1, so the flag alone decides. Only the local
            // number is doubled, not the value stored by Init.
            if (!flag && CountOf(constraint) < 2) v *= 2.0;
            distanceStatus(P1.DistanceTo(P2), v);
            break;
        }
        case 9: {
            const double d = P1.DistanceTo(P2);
            // With a count below two the stored value is a radius, so half the drawn diameter is
            // compared: 20 across matches a stored 10. From two upwards the stored value is
            // compared with the whole diameter, in line with Init, which does not double it then.
            const double e = CountOf(constraint) < 2 ? d / 2.0 : d;
            if (across > _tolerance)
                _status = 0;
            else if (std::fabs(e - v) <= _tolerance && d >= _tolerance)
                _status = 2;
            else
                _status = d > _tolerance ? 1 : 0;
            break;
        }
        // Other modes keep the status from the box test, or 0 when no box was examined.
        default:
            break;
    }
}
