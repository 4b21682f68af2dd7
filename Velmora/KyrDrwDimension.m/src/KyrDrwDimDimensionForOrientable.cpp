#include "KyrDrwDimDimensionForOrientable.h"

#include <cmath>
#include <new>

#include "KyrAnnMathToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimDimensionServices.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrInternalCheck.h"
#include "KyrMathDirection2D.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionForOrientable");

KyrImplementClass(KyrDrwDimDimensionForOrientable, CacheExtension, KyrIDrwOrientable, DrwDimension);

namespace {
using Choice = KyrDrwDimDimensionForOrientable::Choice;
using Segments = KyrDrwDimDimensionForOrientable::Segments;

KyrMathPoint2D PointOf(const double* p) {
    return KyrMathPoint2D(p[0], p[1]);
}

// The parameter of p on the line from s to e (0 at s, 1 at e) and its projection there.
double Parameter(const KyrMathPoint2D& p, const KyrMathPoint2D& s, const KyrMathPoint2D& e) {
    const KyrMathVector2D d = e - s;
    return (p - s).Dot(d) / d.SquareNorm();
}
KyrMathPoint2D Project(const KyrMathPoint2D& p, const KyrMathPoint2D& s, const KyrMathPoint2D& e) {
    return s + (e - s) * Parameter(p, s, e);
}
KyrMathPoint2D ProjectOnLine(const KyrMathPoint2D& p, const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return (b - a).Norm() > 0 ? Project(p, a, b) : p;
}

// The graphic lines of the drawn extension lines: leg, start and end of each.
struct GraphicLine {
    int leg = 0;
    KyrMathPoint2D start, end;
};
bool ReadGraphicLines(const KyrIDrwDimDimension_var& dimension, std::vector<GraphicLine>& lines) {
    KyrIDftGraphicDimension_var graphic(dimension.get());
    int count = 0;
    if (!graphic || FAILED(graphic->GetNumberOfOtherElements(count))) return false;
    for (int i = 1; i <= count; ++i) {
        GraphicLine line;
        KyrMathPoint2D third;
        int further = 0;
        graphic->GetOtherElement(i, line.leg, &line.start, &line.end, &third, further);
        lines.push_back(line);
    }
    return true;
}

// The first and second points of the dimension line, both at the origin without one.
void LineEnds(const KyrIDrwDimDimension_var& dimension, KyrMathPoint2D& d1, KyrMathPoint2D& d2) {
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    if (KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine()) line->GetPoints(a, b, c);
    d1 = PointOf(a);
    d2 = PointOf(b);
}

// The nearer of the projections of p on segments i and j (1-based; i on a tie).
int Nearer(const Segments& s, const KyrMathPoint2D& p, int i, int j, KyrMathPoint2D& moved) {
    const KyrMathPoint2D pi = Project(p, s.starts[i - 1], s.ends[i - 1]);
    const KyrMathPoint2D pj = Project(p, s.starts[j - 1], s.ends[j - 1]);
    const bool first = (pi - p).Norm() <= (pj - p).Norm();
    moved = first ? pi : pj;
    return first ? i : j;
}
}  // namespace

KyrDrwDimDimensionForOrientable* KyrDrwDimDimensionForOrientable::CreateInstance() {
    return new (std::nothrow) KyrDrwDimDimensionForOrientable;
}

int KyrDrwDimDimensionForOrientable::HasOwnOrientation() {
    return 0;
}

int KyrDrwDimDimensionForOrientable::ResetOrientation() {
    return 0;
}

void KyrDrwDimDimensionForOrientable::OrientOnSegments(const KyrIDrwDimDimension_var& dimension, Choice& choice,
                                                       double tol) {
    std::vector<GraphicLine> lines;
    if (!ReadGraphicLines(dimension, lines)) return;
    const int n = static_cast<int>(lines.size());
    Segments& s = choice.segments;
    for (const GraphicLine& line : lines)
        if ((line.end - line.start).Norm() > tol) {
            s.starts.push_back(line.start);
            s.ends.push_back(line.end);
        }
    const int kept = static_cast<int>(s.starts.size());
    KyrMathPoint2D& P = choice.point;
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    if (extension && extension->HasGaps()) {
        double best = -1.0;
        for (int i = 1; i <= kept; ++i) {
            const KyrMathPoint2D q = Project(P, s.starts[i - 1], s.ends[i - 1]);
            const double d = (q - P).Norm();
            if (best < 0 || d < best) {
                best = d;
                choice.index = i;
            }
        }
        if (choice.index > 0) P = Project(P, s.starts[choice.index - 1], s.ends[choice.index - 1]);
        return;
    }
    auto on = [&](int i) {
        P = Project(P, s.starts[i - 1], s.ends[i - 1]);
        return i;
    };
    auto parameter = [&](int i) { return Parameter(P, s.starts[i - 1], s.ends[i - 1]); };
    if (n == 0) {
        KyrMathPoint2D d1, d2;
        LineEnds(dimension, d1, d2);
        const bool first = (P - d2).Norm() >= (P - d1).Norm();
        P = first ? d1 : d2;
        choice.index = first ? 1 : 2;
        return;
    }
    if (n == 1) {
        if (kept == 1) choice.index = on(1);
        return;
    }
    if (kept != n) return;
    KyrMathPoint2D moved;
    if (n == 2) {
        choice.index = Nearer(s, P, 1, 2, moved);
        P = moved;
    } else if (n == 3) {
        if (parameter(1) <= 1.0)
            choice.index = on(1);
        else if (parameter(3) >= 0.0)
            choice.index = on(3);
    } else if (n == 4) {
        const bool parallel =
            KyrAnnMathToolbox::AreVectorsParallel(s.ends[0] - s.starts[0], s.ends[2] - s.starts[2], 1) != 0;
        const int a = parallel ? 1 : 2, c = parallel ? 3 : 4, d = parallel ? 4 : 1;
        if (parameter(a) <= 1.0) {
            choice.index = Nearer(s, P, a, d, moved);
            P = moved;
        } else if (parameter(c) >= 0.0) {
            choice.index = Nearer(s, P, c, d, moved);
            P = moved;
        }
    } else if (n == 6) {
        if (parameter(1) <= 1.0) {
            choice.index = Nearer(s, P, 1, 4, moved);
            P = moved;
        } else if (parameter(3) >= 0.0) {
            choice.index = Nearer(s, P, 3, 6, moved);
            P = moved;
        }
    }
}

void KyrDrwDimDimensionForOrientable::OrientOnLegSegments(const KyrIDrwDimDimension_var& dimension, Choice& choice,
                                                          double tol) {
    std::vector<GraphicLine> lines;
    if (!ReadGraphicLines(dimension, lines)) return;
    KyrMathPoint2D& P = choice.point;
    KyrMathPoint2D d1, d2;
    LineEnds(dimension, d1, d2);
    if (lines.empty()) {
        P = (P - d2).Norm() <= (P - d1).Norm() ? d2 : d1;
        return;
    }
    KyrMathVector2D R = KyrMathDirection2D();
    bool curved = false;
    if (dimension->GetDimensionLine()) {
        KyrIAnnDimensionModel_var attributes(dimension.get());
        if (!KyrCheckPointer(attributes.get(), KYR_CHECK_NULL_HANDLER)) return;
        int lineType = 0;
        if (!KyrCheckBool(SUCCEEDED(attributes->GetDimLineType(lineType)), "")) return;
        curved = lineType != 1;
        if ((d1 - d2).Norm() > tol) {
            const KyrMathVector2D u = (d1 - d2) / (d1 - d2).Norm();
            const KyrMathVector2D normal(-u.GetY(), u.GetX());
            if (KyrIDrwDimExtensionLineLinear_var linear(dimension->GetExtensionLine().get()); linear) {
                double slant = 0.0;
                if (!KyrCheckBool(SUCCEEDED(linear->GetSlant(&slant)), "")) return;
                const double r = slant * 3.14159265358979323846 / 180.0;
                R = KyrMathVector2D(std::cos(r) * normal.GetX() - std::sin(r) * normal.GetY(),
                                    std::sin(r) * normal.GetX() + std::cos(r) * normal.GetY());
            }
        }
    }
    if (KyrDevelopmentStage() && curved)
        if (KyrIDrwDimExtensionLineLinear_var linear(dimension->GetExtensionLine().get());
            linear && linear->HasFunnel())
            KyrCheckBool(false, "Hoho! A non linear dimension line used to imply non funneled extension line...");
    Segments legs[2];
    const double tau = KyrDibTolerances::GetTolerance(4);
    for (const GraphicLine& line : lines) {
        if (!((line.end - line.start).Norm() > tol) || (line.leg != 1 && line.leg != 2)) continue;
        const KyrMathVector2D w = (line.start - line.end) / (line.start - line.end).Norm();
        const double alpha = w.GetAngleTo(R);
        if (curved || std::fabs(alpha) < tau || std::fabs(std::fabs(alpha) - 3.14159265358979323846) < tau) {
            legs[line.leg - 1].starts.push_back(line.start);
            legs[line.leg - 1].ends.push_back(line.end);
        }
    }
    auto none = [] {
        KyrCheckBool(false, "Null GraphicLine of LDR!");
        KyrCheckBool(false, "No possible projection!");
    };
    const bool has1 = !legs[0].starts.empty(), has2 = !legs[1].starts.empty();
    if (!has1 && !has2) return none();
    int leg = has1 ? 0 : 1;
    if (has1 && has2) {
        const KyrMathPoint2D q1 = Project(P, legs[0].starts.back(), legs[0].ends.back());
        const KyrMathPoint2D q2 = Project(P, legs[1].starts.back(), legs[1].ends.back());
        leg = (q2 - P).Norm() <= (q1 - P).Norm() ? 1 : 0;
    }
    Segments& s = legs[leg];
    const int m = static_cast<int>(s.starts.size());
    int k = 1;
    for (int j = m; j >= 2; --j)
        if (Parameter(P, s.starts[j - 1], s.ends[j - 1]) >= 0.0) {
            k = j;
            break;
        }
    P = Project(P, s.starts[k - 1], s.ends[k - 1]);
    choice.index = k;
    choice.segments = s;
}

int KyrDrwDimDimensionForOrientable::ComputeOrientation(const KyrMathPoint2D& point, double angle, KyrRawCollPV& points,
                                                        KyrRawCollPV& directions, int mode, const int& version) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!dimension) return 0;
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!component) return 0;
    if (version == 0 && mode != 3 && mode != 6 && mode != 7 && mode != 8) mode = 3;
    if (version >= 1 && mode != 3 && mode != 5 && mode != 6 && mode != 7 && mode != 8) mode = 3;

    KyrMathPoint2D B[4];
    component->GetBox(B[0], B[1], B[2], B[3]);
    KyrMathPoint2D P = point;
    const int type = dimension->GetDimType();
    const double tol = KyrDibTolerances::GetTolerance(1);
    bool found = false;
    KyrMathPoint2D segment[2];
    bool appended = false;
    KyrMathVector2D d(1.0, 0.0);
    // The tangent at P of a circle about the centre c of radius r, P moved onto it.
    auto onCircle = [&](const KyrMathPoint2D& c, double r, bool clockwise) {
        if (!(r > tol)) return;
        // A point at the centre (within the tolerance) has no tangent: moving it out along its offset would divide
        // by next to nothing.
        const KyrMathVector2D v = P - c;
        if (!(v.Norm() > tol)) return;
        d = clockwise ? KyrMathVector2D(v.GetY(), -v.GetX()) : KyrMathVector2D(-v.GetY(), v.GetX());
        d = d / d.Norm();
        P = c + v * (r / v.Norm());
    };
    auto straight = [&](const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
        d = (b - a) / (b - a).Norm();
        P = ProjectOnLine(P, a, b);
    };
    double l1[2] = {0, 0}, l2[2] = {0, 0}, l3[2] = {0, 0};
    int kind = 0;

    switch (mode) {
        case 3: {
            KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
            KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
            if (!extension || !line) break;
            if (type == 5 || type == 9 || type == 23) {
                double e1[2] = {0, 0}, e2[2] = {0, 0}, e3[2] = {0, 0}, a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
                extension->GetPoints(e1, e2, e3);
                line->GetPoints(a, b, c);
                const KyrMathPoint2D centre = PointOf(e3);
                double r = (PointOf(a) - centre).Norm();
                if (r <= tol) r = (PointOf(b) - centre).Norm();
                onCircle(centre, r, true);
                if (angle == 90.0) d = KyrMathVector2D(-d.GetY(), d.GetX());
                appended = true;
            } else {
                Choice choice;
                choice.point = P;
                if (version < 7)
                    OrientOnSegments(dimension, choice, tol);
                else
                    OrientOnLegSegments(dimension, choice, tol);
                P = choice.point;
                const Segments& s = choice.segments;
                const int k = choice.index;
                if (k >= 1 && k <= static_cast<int>(s.starts.size())) {
                    d = (s.ends[k - 1] - s.starts[k - 1]) / (s.ends[k - 1] - s.starts[k - 1]).Norm();
                    if (angle == 90.0) d = KyrMathVector2D(-d.GetY(), d.GetX());
                    appended = true;
                    found = true;
                    segment[0] = s.starts[k - 1];
                    segment[1] = s.ends[k - 1];
                } else if (version >= 7 && !s.starts.empty()) {
                    KyrCheckBool(false, "No possible projection!");
                }
            }
            break;
        }
        case 5: {
            const double w = (B[0] - B[1]).Norm(), h = (B[0] - B[2]).Norm();
            if (w < tol || h < tol || (B[2] - B[3]).Norm() < tol || (B[1] - B[3]).Norm() < tol) break;
            const KyrMathPoint2D sides[4][2] = {{B[0], B[2]}, {B[1], B[3]}, {B[0], B[1]}, {B[2], B[3]}};
            double dist[4];
            for (int i = 0; i < 4; ++i) dist[i] = (point - Project(point, sides[i][0], sides[i][1])).Norm();
            int on = 0;
            if (w >= dist[0] + dist[1])
                on = dist[2] > dist[3] ? 3 : 2;
            else if (h >= dist[2] + dist[3])
                on = dist[1] > dist[0] ? 0 : 1;
            else
                for (int i = 1; i < 4; ++i)
                    if (dist[i] < dist[on]) on = i;
            P = Project(point, sides[on][0], sides[on][1]);
            d = (B[1] - B[0]) / w;
            appended = true;
            break;
        }
        case 6: {
            KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
            if (!line) break;
            double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
            line->GetPoints(a, b, c);
            if (type != 4) {
                if ((PointOf(b) - PointOf(a)).Norm() > tol) {
                    straight(PointOf(a), PointOf(b));
                    if (SUCCEEDED(KyrDrwDimDimensionServices::GetPtsOfLDC(dimension, 6, l1, l2, l3, kind))) {
                        found = true;
                        segment[0] = PointOf(l1);
                        segment[1] = PointOf(l2);
                    }
                }
            } else {
                onCircle(PointOf(c), (PointOf(a) - PointOf(c)).Norm(), true);
            }
            appended = true;
            break;
        }
        case 7: {
            if (FAILED(KyrDrwDimDimensionServices::GetPtsOfLDC(dimension, 7, l1, l2, l3, kind))) break;
            if (kind == 1) {
                if ((PointOf(l2) - PointOf(l1)).Norm() > tol) {
                    straight(PointOf(l1), PointOf(l2));
                    found = true;
                    segment[0] = PointOf(l1);
                    segment[1] = PointOf(l2);
                }
            } else {
                onCircle(PointOf(l3), (PointOf(l1) - PointOf(l3)).Norm(), true);
            }
            appended = true;
            break;
        }
        case 8: {
            if (FAILED(KyrDrwDimDimensionServices::GetPtsOfLDC(dimension, 8, l1, l2, l3, kind))) break;
            if (KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine()) line->GetPoints(l1, l2, l3);
            const KyrMathPoint2D L1 = PointOf(l1), L2 = PointOf(l2), L3 = PointOf(l3);
            const bool atFirst = (P - L1).Norm() <= (P - L2).Norm();
            P = atFirst ? L1 : L2;
            if (kind == 1) {
                if ((L2 - L1).Norm() > tol) {
                    d = (L2 - L1) / (L2 - L1).Norm();
                    found = true;
                    segment[0] = L1;
                    segment[1] = L2;
                }
            } else if ((L1 - L3).Norm() > tol) {
                const KyrMathVector2D v = P - L3;
                if (v.Norm() > 0) d = KyrMathVector2D(-v.GetY(), v.GetX()) / v.Norm();
            }
            if (atFirst) d = -d;
            appended = true;
            break;
        }
        default:
            break;
    }
    // Drawn geometry so far out that a projection overflows gives no orientation: the point given stays, with no
    // segment and the first axis as direction.
    const auto finite = [](const KyrMathPoint2D& p) { return std::isfinite(p.GetX()) && std::isfinite(p.GetY()); };
    if (!finite(P) || !std::isfinite(d.GetX()) || !std::isfinite(d.GetY()) ||
        (found && (!finite(segment[0]) || !finite(segment[1])))) {
        P = point;
        d = KyrMathVector2D(1.0, 0.0);
        found = false;
    }
    if (appended) directions.Append(new KyrMathDirection2D(d));
    points.Append(new KyrMathPoint2D(P));
    if (found) {
        points.Append(new KyrMathPoint2D(segment[0]));
        points.Append(new KyrMathPoint2D(segment[1]));
    }
    return 1;
}
