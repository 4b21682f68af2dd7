/*
 * Moves the limit points of a dimension's extension lines to where the given drawn items touch
 * them or run along them. RelimitDescriptionExtLines takes origins, limits and centres from the
 * description, ComputeExtLineLimits finds the factory and the plane, and a straight or circular
 * search walks the items of each line. A search answers a limit point, a flag that is 1 when one
 * was found, and a code of 1 or 2 that becomes the line's visibility. Both lines share one
 * LineSearch, so abandoning the first also leaves out the second.
 */
#include "KyrDrwDimExtLineRelimit.h"

#include <cmath>
#include <cstring>

#include "KyrAnnDescription.h"
#include "KyrAnnMathToolbox.h"
#include "KyrCartesianPoint.h"
#include "KyrDibTolerances.h"
#include "KyrError.h"
#include "KyrGeoFactory.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIPGMExtractSameTangent.h"
#include "KyrIPGMIntersectionPCrvPCrv.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "KyrSoftwareConfiguration.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimExtLineRelimit");

// Tolerances read once, when the library is loaded.
const double kEps = KyrDibTolerances::GetTolerance(1);
// Compared with plain distances although it is a square, so it is a much tighter bound when the
// tolerance is below 1: 0.001 would give 0.000001.
const double kEps2 = kEps * kEps;
const double kEps100 = 100.0 * kEps;
const double kTau0 = KyrDibTolerances::GetTolerance(0);

// Answers of IntersectPCurves. They are separate from the code of 1 or 2 that the searches hand
// back.
enum IntersectionCode { kCross = 0, kOverlap = 1111, kNothing = 2222, kTangent = 3333 };
enum LineKind { kNone = 0, kStraight = 1, kCircular = 2 };

// 1 "KyrPLine", 2 "KyrPCircle", 3 any other curve, 0 (reported) for none.
int GetPCurveKind(KyrPCurve* curve) {
    if (!curve) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return 0;
    }
    // The exact class name is compared. Both searches cast a curve to KyrPCircle on the strength
    // of the answer 2.
    if (std::strcmp(curve->ClassName(), "KyrPLine") == 0) return 1;
    if (std::strcmp(curve->ClassName(), "KyrPCircle") == 0) return 2;
    return 3;
}

// Gives the start in points[0] and the end in points[1], in the plane's own two coordinates. A
// null curve is a fatal error here, so callers test the curve first.
void GetPCurveEndPoints(KyrPCurve* curve, KyrMathPoint2D points[2]) {
    if (!curve) KyrFatalError("AssertionFailed:0", __FILE__, __LINE__);
    KyrCrvParam start, end;
    curve->GetStartParam(start);
    curve->GetEndParam(end);
    KyrSurParam at;
    curve->Eval(start, at);
    points[0] = KyrMathPoint2D(at.GetU(), at.GetV());
    curve->Eval(end, at);
    points[1] = KyrMathPoint2D(at.GetU(), at.GetV());
}

KyrMathPoint2D OnPlane(const KyrPlane& plane, const KyrMathPoint& point) {
    KyrSurParam param;
    plane.GetParam(point, param);
    return {param.GetU(), param.GetV()};
}

// Intersects a drawn curve a with the search line b. An overlap takes precedence over crossings,
// and for a curve that is not a straight line a tangency takes precedence over both. The argument
// order matters: points are evaluated on a, and the tangent direction is taken from b.
int IntersectPCurves(KyrGeoFactory* factory, KyrPCurve* a, KyrPCurve* b, int& count, KyrMathPoint2D points[2],
                     const KyrAnnConfiguration& configuration) {
    count = 0;
    if (!a || !b || !factory) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return kNothing;
    }
    KyrPlane* surface = a->GetSurface();
    if (!surface) return kNothing;
    int result = kNothing;
    KyrIPGMIntersectionPCrvPCrv* op = nullptr;
    KyrGuarded([&] {
        auto* software = new KyrSoftwareConfiguration;
        op = KyrPGMCreateIntersection(factory, software, a, b, 1);
        software->Release();
    });
    // If the operator could not be made, the pair counts as not meeting.
    if (!op) return kNothing;
    op->SetTolerance(KyrDibTolerances::GetTolerance(configuration.IsEffective(62170) ? 1 : 2));
    op->Run();
    for (int i = 1; i <= op->GetNumberOfPoints(); ++i) {
        ++count;
        result = kCross;
        // The caller's array holds two points, so further ones are counted but not stored.
        if (i > 2) continue;
        KyrCrvParam onA;
        op->GetParamOnFirst(i, onA);
        KyrSurParam at;
        a->Eval(onA, at);
        points[i - 1] = KyrMathPoint2D(at.GetU(), at.GetV());
    }
    // Tested after the loop, so that an overlap replaces a crossing found with it.
    if (op->GetOverlapCode()) result = kOverlap;
    op->Release();

    // A curved item may touch the line without a clean crossing, so its points whose tangent runs
    // along b are extracted as well.
    if (GetPCurveKind(a) != 1) {
        KyrMathPoint2D ends[2];
        GetPCurveEndPoints(b, ends);
        // The direction of b in plane coordinates, carried into space below through the plane's
        // two axes, because the extraction wants a space vector.
        const KyrMathVector2D along = ends[1] - ends[0];
        KyrMathVector direction =
            surface->GetFirstDirection() * along.GetX() + surface->GetSecondDirection() * along.GetY();
        // A line of no length has no direction; the x axis stands in for it.
        if (direction.Normalize() == 0) direction = KyrMathVector(1.0, 0.0, 0.0);
        KyrMathVector2D unit = along;
        unit.Normalize();
        KyrIPGMExtractSameTangent* extraction = KyrPGMDynCreateExtractSameTangent(factory, nullptr, a, direction, 1);
        if (extraction) {
            KyrCrvLimits limits;
            a->GetLimits(limits);
            extraction->SetLimits(limits);
            extraction->Run();
            if (extraction->GetNumberOfPoints() >= 1) count = 0;
            for (int i = 1; i <= extraction->GetNumberOfPoints(); ++i) {
                KyrCartesianPoint* point = extraction->GetPoint(i);
                const KyrMathPoint2D flat = OnPlane(*surface, point->GetMathPoint());
                // With a unit vector the cross product is the distance from the line: unit (1, 0),
                // start (0, 0) and point (5, 0.2) give 0.2. A parallel tangent counts as tangency
                // within kEps of the line, and the first such point is kept.
                if (std::fabs(unit.Cross(flat - ends[0])) < kEps && result != kTangent) {
                    points[0] = flat;
                    count = 1;
                    result = kTangent;
                }
            }
            // The extracted points were made in the factory and are removed once copied to plane
            // coordinates.
            for (int i = 1; i <= extraction->GetNumberOfPoints(); ++i) factory->Remove(extraction->GetPoint(i));
            extraction->Release();
        }
    }
    return result;
}

// State shared by the searches of one call. The factory and the plane are borrowed, and setting
// abandoned ends the loop over the lines in ComputeExtLineLimits.
struct LineSearch {
    KyrGeoFactory* factory;
    KyrPlane* plane;
    const KyrAnnConfiguration& configuration;
    bool abandoned = false;
};

// On equal distances the end e is taken unless startOnTie is set: distances 2 and 2 with false
// give e.
KyrMathPoint2D Nearer(const KyrMathPoint2D& s, const KyrMathPoint2D& e, const KyrMathPoint2D& to, bool startOnTie) {
    const double ds = s.DistanceTo(to), de = e.DistanceTo(to);
    return ds < de || (ds == de && startOnTie) ? s : e;
}

// The straight search of one line; false when the whole relimitation is abandoned.
void StraightSearch(LineSearch& search, const KyrListValKyrIDrawItem_var& items, const KyrMathPoint2D& O,
                    KyrMathVector2D& D, const KyrMathPoint2D& entry, KyrMathPoint2D& L, int& flag, int& code) {
    // Lays a line through O along D and walks the items, keeping the candidate with the smallest
    // distance from O. That distance, t, is signed: positive along D, negative behind O.
    const KyrAnnConfiguration& config = search.configuration;
    KyrPLine* line = search.factory->CreatePLine(KyrSurParam(O.GetX(), O.GetY()),
                                                 KyrSurParam(O.GetX() + D.GetX(), O.GetY() + D.GetY()), search.plane);
    if (line) {
        KyrCrvLimits widest;
        // Widened to its maximum so that items far beyond the two construction points are met too.
        line->GetMaxLimits(widest);
        line->SetLimits(widest);
    }
    // Without a usable direction L, flag and code stay as the caller set them, which means no
    // limit found.
    if (!line || !(D.Norm() > kEps)) {
        if (line) search.factory->Remove(line);
        return;
    }
    // Made a unit vector so that the dot products below are lengths.
    D.Normalize();
    // The first candidate must lie within this distance of O, and later ones may not be farther
    // than the best so far: after t = 3, -2 is accepted and 4 is not.
    double best = kTau0;
    bool overlapMet = false;
    for (int position = 1; position <= items.Size(); ++position) {
        KyrIDrawItem* item = items[position].get();
        KyrPCurve* curve = item ? item->GetCurve() : nullptr;
        // An item without a curve abandons the whole relimitation, not just this item.
        if (!curve) {
            search.abandoned = true;
            break;
        }
        const int kind = GetPCurveKind(curve);
        KyrMathPoint2D ends[2];
        GetPCurveEndPoints(curve, ends);
        const KyrMathPoint2D S = ends[0], E = ends[1];
        bool testCode = true;
        if (kind == 2 || kind == 3) {
            // A curved item that ends on the limit point the description already had settles the
            // search: that end is taken and no further item is read.
            if (S.DistanceTo(entry) < kEps2 || E.DistanceTo(entry) < kEps2) {
                flag = 1;
                L = Nearer(S, E, entry, false);
                break;
            }
        }
        int count = 0;
        KyrMathPoint2D points[2];
        if (kind == 2) {
            KyrPCircle* circle = static_cast<KyrPCircle*>(curve);
            KyrSurParam centre;
            circle->GetCenter(centre);
            const KyrMathPoint2D Z(centre.GetU(), centre.GetV());
            // An item circle centred on the present limit point also ends the search, with
            // whatever was found before it.
            if (Z.DistanceTo(entry) < (config.IsEffective(51500) ? kEps : kEps2)) break;
            int result = IntersectPCurves(search.factory, curve, line, count, points, config);
            double t = 0.0;
            KyrMathPoint2D X;
            if (result == kCross) {
                // Once a straight item has been found lying on the line, crossings with circles no
                // longer count.
                if (overlapMet) {
                    if (code == 2) break;
                    continue;
                }
                X = points[0];
                t = (points[0] - O).Dot(D);
                if (count == 2) {
                    const double t2 = (points[1] - O).Dot(D);
                    if (t2 < t) {
                        t = t2;
                        X = points[1];
                    }
                }
                const KyrMathVector2D radial = X - Z;
                // The radius turned by a quarter: (3, 4) gives the tangent (-4, 3). A crossing
                // where this lies within kEps of D's direction is treated as a tangency, which
                // frees it from the end-point test below.
                const KyrMathVector2D tangent(-radial.GetY(), radial.GetX());
                if (std::fabs(D.GetAngleTo(tangent)) < kEps) result = kTangent;
            } else if (result == kTangent) {
                X = points[0];
                t = (X - O).Dot(D);
            } else if (result == kOverlap) {
                // With 62140 effective an overlapping arc is passed over; otherwise it abandons
                // the relimitation.
                if (config.IsEffective(62140)) continue;
                search.abandoned = true;
                break;
            } else {
                continue;
            }
            // A crossing counts if it lies at an end of the arc; one in the middle is ignored
            // unless it is a tangency.
            if (std::fabs(t) <= std::fabs(best) &&
                (result == kTangent || X.DistanceTo(S) < kEps || X.DistanceTo(E) < kEps)) {
                best = t;
                flag = 1;
                L = O + D * t;
            }
        } else {
            const int result = IntersectPCurves(search.factory, curve, line, count, points, config);
            if (result == kOverlap && kind == 3) {
                search.abandoned = true;
                break;
            }
            if (result == kOverlap) {
                // The item lies on the line, so its ends are compared by their signed distances
                // from O. With tS = -2 and tE = 5 the product is negative, O lies between the
                // ends, and the nearer distance tn is -2.
                const double tS = (S - O).Dot(D), tE = (E - O).Dot(D);
                const double tn = std::fabs(tS) <= std::fabs(tE) ? tS : tE;
                const bool straddles = tS * tE < 0.0;
                const bool near = std::fabs(tn) <= std::fabs(best);
                if (near) best = tn;
                overlapMet = true;
                // Once the code is 2, a later overlap no longer changes the limit.
                if ((straddles || near) && code != 2) {
                    flag = 1;
                    const double eta = config.IsEffective(62150) ? kEps : kEps100;
                    if (S.DistanceTo(O) < eta) {
                        L = S;
                        if (!(config.IsEffective(51900) && !config.IsEffective(62150))) code = 2;
                        // Keeps the loop going even when the code has become 2, so the next item
                        // is still examined.
                        testCode = false;
                    } else if (E.DistanceTo(O) < eta) {
                        L = E;
                        code = 2;
                        testCode = false;
                    } else {
                        KyrMathVector2D uS = S - O, uE = E - O;
                        uS.Normalize();
                        uE.Normalize();
                        // The ends lie on opposite sides of O. No end serves as the limit, which
                        // goes 10 units from O along D: O (0, 0) and D (1, 0) give (10, 0).
                        if (uS.Dot(uE) < 0.0) {
                            code = 2;
                            L = O + D * 10.0;
                        } else {
                            const bool pS = KyrAnnMathToolbox::AreVectorsParallel(uS, D, 1) != 0;
                            const bool pE = KyrAnnMathToolbox::AreVectorsParallel(uE, D, 1) != 0;
                            // If just one end lies in a direction parallel to D, that end is used;
                            // otherwise the one nearer to O. The limit is its projection on the
                            // line, so it stays exactly on it.
                            const KyrMathPoint2D end = pS != pE ? (pS ? S : E) : Nearer(S, E, O, false);
                            L = O + D * (end - O).Dot(D);
                        }
                    }
                }
            } else if (result == kCross || result == kTangent) {
                const double t = (points[0] - O).Dot(D);
                // Same rule as for circles: not farther than the best so far, and either a
                // tangency or a crossing at an end of the item.
                if (std::fabs(t) <= std::fabs(best) &&
                    (result == kTangent || points[0].DistanceTo(S) < kEps || points[0].DistanceTo(E) < kEps)) {
                    best = t;
                    flag = 1;
                    L = O + D * t;
                }
            } else {
                testCode = false;
            }
        }
        // Code 2 is final, except after an item that cleared testCode.
        if (testCode && code == 2) break;
    }
    // The loop is left by break and not by return, so that the construction line is removed on
    // each way out.
    search.factory->Remove(line);
}

// Works on the circle about C through O. Arcs of that circle are compared by the distance of their
// ends from O, and other items by the angles of their ends as chords. Items off the circle are
// skipped.
void CircularSearch(LineSearch& search, const KyrListValKyrIDrawItem_var& items, const KyrMathPoint2D& O,
                    const KyrMathPoint2D& C, KyrMathPoint2D& L, int& flag, int& code) {
    const KyrAnnConfiguration& config = search.configuration;
    const bool degrees = config.IsEffective(62140);
    // The widest angle from O at which a chord end is accepted. Each accepted end lowers it, so
    // the nearest one wins.
    double smallest = degrees ? 180.0 : KyrPI;
    const double R = O.DistanceTo(C);
    KyrMathVector2D u = O - C;
    u.Normalize();
    const KyrMathVector2D x(1.0, 0.0);
    const double theta = x.AngleTo(u);
    bool firstArc = true;
    for (int position = 1; position <= items.Size(); ++position) {
        KyrIDrawItem* item = items[position].get();
        KyrPCurve* curve = item ? item->GetCurve() : nullptr;
        if (!curve) {
            search.abandoned = true;
            return;
        }
        KyrMathPoint2D ends[2];
        GetPCurveEndPoints(curve, ends);
        const KyrMathPoint2D S = ends[0], E = ends[1];
        if (GetPCurveKind(curve) == 2) {
            KyrPCircle* circle = static_cast<KyrPCircle*>(curve);
            KyrSurParam centre;
            circle->GetCenter(centre);
            const KyrMathPoint2D Z(centre.GetU(), centre.GetV());
            // Arcs must share the centre within kEps and the radius within 100 times that.
            if (C.DistanceTo(Z) > kEps || std::fabs(R - circle->GetRadius()) > kEps100) continue;
            const double sweep = circle->GetEndAngle() - circle->GetStartAngle();
            if (std::fabs(sweep - Kyr2PI) < KyrDibTolerances::GetTolerance(4)) {
                code = 2;
                flag = 1;
                L = S;
            }
            // An arc that ends at O settles the search at once.
            if (S.DistanceTo(O) < 10.0 * kEps || E.DistanceTo(O) < 10.0 * kEps) {
                code = 2;
                flag = 1;
                L = S.DistanceTo(O) < 10.0 * kEps ? S : E;
                return;
            }
            KyrMathVector2D uS = S - O, uE = E - O;
            uS.Normalize();
            uE.Normalize();
            // Tells whether O lies on the arc, taken counter-clockwise from S to E. With S (1, 0)
            // and E (0, 1) on the unit circle, O at 45 degrees gives about -0.71 and is on it; O
            // at (-1, 0) gives +0.71 and is not.
            if (uS.Cross(uE) < 0.0) {
                code = 2;
                flag = 1;
                L = S;
                return;
            }
            flag = 1;
            if (firstArc) {
                L = S.DistanceTo(O) < E.DistanceTo(O) ? S : E;
                firstArc = false;
            } else {
                // The nearest end over the arcs met so far is kept. S, and after it E, is
                // preferred when within 100 kEps of the minimum, so near ties go to the current
                // arc.
                const double m = std::min({L.DistanceTo(O), S.DistanceTo(O), E.DistanceTo(O)});
                if (S.DistanceTo(O) - m <= kEps100)
                    L = S;
                else if (E.DistanceTo(O) - m <= kEps100)
                    L = E;
            }
            continue;
        }
        // A chord of the measured circle.
        const KyrMathVector2D dS = S - C, dE = E - C;
        // The kEps2 tests keep out ends at the centre, which have no direction to normalise; the
        // others demand that both ends lie on the circle.
        if (dS.Norm() < kEps2 || dE.Norm() < kEps2 || std::fabs(dS.Norm() - R) > kEps100 ||
            std::fabs(dE.Norm() - R) > kEps100)
            continue;
        KyrMathVector2D uS = dS, uE = dE;
        uS.Normalize();
        uE.Normalize();
        const double alpha = uS.AngleTo(uE);
        // The bound is the number pi taken as degrees unless the behaviour reads it as 180.
        const bool swapped = degrees ? alpha > 180.0 : alpha > KyrPI;
        const KyrMathPoint2D PS = C + uS * R, PE = C + uE * R;
        // The ends are ordered so that the turn from P0 to P1 is the smaller one: with the bound
        // of 180, an alpha of 190 swaps them and leaves 170.
        const KyrMathPoint2D P0 = swapped ? PE : PS, P1 = swapped ? PS : PE;
        const KyrMathVector2D w0 = swapped ? uE : uS, w1 = swapped ? uS : uE;
        const double a0 = x.AngleTo(w0), a1 = x.AngleTo(w1);
        // O lies within the chord's angle, which settles the search: ends at 30 and 80 degrees
        // with theta 50 give P0, the end at 30.
        if (a0 < theta && theta < a1) {
            flag = 1;
            code = 2;
            L = P0;
            return;
        }
        // The gaps from O forward to P0 and from P1 forward to O; the smaller one names the
        // candidate end. O at 20 degrees and ends at 30 and 80 give b0 = 10, so P0.
        const double b0 = u.AngleTo(w0), b1 = w1.AngleTo(u);
        // Both gaps are zero when the two ends fall at O; with 62180 effective such a chord is
        // skipped.
        if (std::fabs(b0) < kEps && std::fabs(b1) < kEps && config.IsEffective(62180)) continue;
        if (b1 > b0) {
            if (smallest > b0) {
                smallest = b0;
                flag = 1;
                L = P0;
            }
        } else if (smallest > b1) {
            smallest = b1;
            flag = 1;
            L = P1;
        }
    }
}

// The limits go both ways: in, the present limit points; out, the new ones, valid where the flag
// is 1. An early return leaves flags and codes as the caller set them.
void ComputeExtLineLimits(KyrBaseUnknown_var container, const KyrListValKyrIDrawItem_var* lists[2], int count, int kind,
                          const KyrMathPoint2D* origins, KyrMathVector2D* directions, const KyrMathPoint2D* centres,
                          KyrMathPoint2D* limits, int* flags, int* codes, const KyrAnnConfiguration& configuration) {
    if (!KyrCheckPointer(lists, "") || !KyrCheckPointer(origins, "") || !KyrCheckPointer(directions, "") ||
        !KyrCheckPointer(centres, "") || !KyrCheckPointer(limits, "") || !KyrCheckPointer(flags, "") ||
        !KyrCheckPointer(codes, "") || !KyrCheckBool(count <= 2, ""))
        return;
    // Both lines are searched in the plane of the first item found, from the second list if the
    // first is empty.
    const KyrListValKyrIDrawItem_var* first = lists[0] && lists[0]->Size() > 0 ? lists[0] : lists[1];
    KyrIDrawItem* item = first && first->Size() > 0 ? (*first)[1].get() : nullptr;
    KyrPCurve* curve = item ? item->GetCurve() : nullptr;
    KyrPlane* plane = curve ? curve->GetSurface() : nullptr;
    if (!plane) return;
    KyrIDrwAccessContainer_var access(container.get());
    void* answered = nullptr;
    if (!access || FAILED(access->GetDrawingContainer(IID_KyrGeoFactory, &answered)) || !answered) return;
    LineSearch search{static_cast<KyrGeoFactory*>(answered), plane, configuration};
    for (int i = 0; i < count && !search.abandoned; ++i) {
        // Saved before the limit is cleared, because the straight search compares item ends with
        // it.
        const KyrMathPoint2D entry = limits[i];
        limits[i] = KyrMathPoint2D(0.0, 0.0);
        flags[i] = 0;
        codes[i] = 1;
        // A line without items keeps flag 0, so its description is left alone.
        if (!lists[i] || lists[i]->Size() == 0) continue;
        if (kind == kStraight)
            StraightSearch(search, *lists[i], origins[i], directions[i], entry, limits[i], flags[i], codes[i]);
        else
            CircularSearch(search, *lists[i], origins[i], centres[i], limits[i], flags[i], codes[i]);
    }
}

// The number of extension lines and their kind by dimension type.
int ExtensionLines(const KyrAnnDescription& description, int& kind) {
    // Straight is the default; the circular cases change it, and an unlisted mode gives kNone and
    // no lines.
    kind = kStraight;
    switch (description.GetMode()) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 10:
        case 11:
        case 12:
        case 25:
        case 26:
            return 2;
        case 6:
        case 7:
        case 8:
        case 24:
            return 1;
        case 5:
        case 23:
            kind = kCircular;
            return 1;
        case 9:
            kind = kCircular;
            return 2;
        case 14:
            return description.GetChamferRepType() == 2 ? 1 : 2;
        default:
            kind = kNone;
            return 0;
    }
}
}  // namespace

// Changes the description for those lines whose search found a limit; the others keep their points
// and visibility.
void RelimitDescriptionExtLines(KyrBaseUnknown_var container, KyrAnnDescription& description,
                                const KyrListValKyrIDrawItem_var* lists[2]) {
    int kind = kNone;
    const int count = ExtensionLines(description, kind);
    if (count == 0) return;
    // Origin, limit point and centre: points 1, 4, 6 and 2, 5, 7 for two lines; 2, 5, 7 for one.
    const int at[2][3] = {{1, 4, 6}, {2, 5, 7}};
    // A single line uses the second row of points and the second visibility, but its items still
    // come from lists[0].
    const int first = count == 2 ? 0 : 1;
    KyrMathPoint2D origins[2], limits[2], centres[2];
    KyrMathVector2D directions[2];
    for (int i = 0; i < count; ++i) {
        origins[i] = description.GetPoint(at[first + i][0]);
        limits[i] = description.GetPoint(at[first + i][1]);
        centres[i] = description.GetPoint(at[first + i][2]);
    }
    if (kind == kStraight) {
        bool degenerate[2] = {false, false};
        for (int i = 0; i < count; ++i) {
            directions[i] = limits[i] - origins[i];
            // A limit point on its origin gives no direction, and normalising so short a vector
            // would be meaningless.
            if (directions[i].Norm() > kEps)
                directions[i].Normalize();
            else
                degenerate[i] = true;
        }
        if (count == 1 && degenerate[0]) return;
        if (count == 2) {
            if (degenerate[0] && degenerate[1]) return;
            // In mode 4 one line may not borrow the direction of the other, so a single degenerate
            // line ends the relimitation.
            if (description.GetMode() == 4 && (degenerate[0] || degenerate[1])) return;
            if (degenerate[0]) directions[0] = directions[1];
            if (degenerate[1]) directions[1] = directions[0];
        }
    }
    int flags[2] = {0, 0}, codes[2] = {1, 1};
    ComputeExtLineLimits(container, lists, count, kind, origins, directions, centres, limits, flags, codes,
                         description.GetConfiguration());
    int visibility[2];
    // Read before the loop, so that a line without a new limit is written back with the visibility
    // it had.
    description.GetExtLineVisibility(visibility[0], visibility[1]);
    for (int i = 0; i < count; ++i) {
        if (flags[i] != 1) continue;
        // Origin and centre go back with the values read above; the limit is what has moved.
        description.SetPoint(at[first + i][0], origins[i]);
        description.SetPoint(at[first + i][1], limits[i]);
        description.SetPoint(at[first + i][2], centres[i]);
        visibility[first + i] = codes[i];
    }
    description.SetExtLineVisibility(visibility[0], visibility[1]);
}
