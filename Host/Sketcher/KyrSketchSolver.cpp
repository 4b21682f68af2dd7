#include "KyrSketchSolver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "KyrDMGeometry2D.h"
#include "KyrHostSession.h"
#include "IDMCurve2D.h"
#include "KyrError.h"
#include "KyrIDrwConnector.h"
#include "KyrOmxBaseVector.h"
#include "KyrMathConstants.h"

namespace {
constexpr double kTolerance = 1e-9;
constexpr int kMaxSteps = 50;

// The session's constraints on each element (by its object) and those changed since the last solve.
struct Registry : KyrSessionState {
    std::unordered_map<const void*, std::vector<KyrSketchEquation*>> byElement;
    std::map<KyrSketchEquation*, std::vector<const void*>> elementsOf;
    std::set<KyrSketchEquation*> changed;
};

Registry& TheRegistry() {
    return KyrHostSession::State<Registry>();
}

// The 2D geometry an element stands for: the element itself, or the geometry a drafting connector stands on (its
// first element that is 2D geometry, else the first it points at); null for anything else.
KyrDMElement2D* Geometry(KyrBaseUnknown* element) {
    if (!element) return nullptr;
    if (auto* geometry = dynamic_cast<KyrDMElement2D*>(element)) return geometry;
    KyrIDrwConnector_var connector(element);
    if (!connector) return nullptr;
    KyrOmxBaseVector elements;
    if (SUCCEEDED(connector->GetElements(elements)))
        for (int i = 0; i < elements.Size(); ++i)
            if (auto* geometry = dynamic_cast<KyrDMElement2D*>(elements[i])) return geometry;
    // A connector whose pointed geometry cannot be listed stands for none.
    KyrBaseUnknown_var pointed;
    try {
        connector->GetPointedElement(pointed);
    } catch (KyrError* error) {
        if (error) error->Release();
        pointed = nullptr;
    }
    return dynamic_cast<KyrDMElement2D*>(pointed.get());
}

// What the registry knows an element by: the geometry it stands for, so that a connector and its geometry meet.
const void* Identity(KyrBaseUnknown* element) {
    KyrDMElement2D* geometry = Geometry(element);
    return geometry ? dynamic_cast<const void*>(geometry) : nullptr;
}

bool IsDriving(KyrSketchEquation& constraint) {
    return constraint.IsDriving();
}

// An element read as a point, a segment (its two ends) or a circle (centre and radius).
struct Shape {
    enum Kind { None, Point, Line, Circle } kind = None;
    KyrMathPoint2D a, b;
    double radius = 0.0;
};

Shape ShapeOf(KyrBaseUnknown* element) {
    Shape shape;
    KyrDMElement2D* geometry = Geometry(element);
    if (!geometry) {
        // A segment of the geometric modeler (an edge projected into the view) is read as it is and never moved.
        IDMCurve2D_var curve(element);
        if (curve && element->IsAKindOf("KyrPLine") && SUCCEEDED(curve->GetEndPoints(shape.a, shape.b)))
            shape.kind = Shape::Line;
        return shape;
    }
    double v[4] = {0, 0, 0, 0};
    geometry->ReadUnknowns(v);
    if (dynamic_cast<KyrDMPoint2D*>(geometry)) {
        shape.kind = Shape::Point;
        shape.a = KyrMathPoint2D(v[0], v[1]);
    } else if (dynamic_cast<KyrDMLine2D*>(geometry)) {
        shape.kind = Shape::Line;
        shape.a = KyrMathPoint2D(v[0], v[1]);
        shape.b = KyrMathPoint2D(v[2], v[3]);
    } else if (dynamic_cast<KyrDMCircle2D*>(geometry)) {
        shape.kind = Shape::Circle;
        shape.a = KyrMathPoint2D(v[0], v[1]);
        shape.radius = v[2];
    }
    return shape;
}

// A point standing for the shape in a distance: a point itself, a circle's centre.
bool AsPoint(const Shape& shape, KyrMathPoint2D& point) {
    if (shape.kind != Shape::Point && shape.kind != Shape::Circle) return false;
    point = shape.a;
    return true;
}

double DistanceToLine(const KyrMathPoint2D& point, const Shape& line) {
    const KyrMathVector2D along = line.b - line.a;
    const double length = along.Norm();
    if (length == 0.0) return point.DistanceTo(line.a);
    return std::fabs(along.Cross(point - line.a)) / length;
}

double Normalized360(double degrees) {
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0.0) angle += 360.0;
    return angle;
}

// Type 2: between points, a point and a line, or two (parallel) lines (the second's middle to the first); two
// points along the direction element (a line or an axis of the view) or the Direction attribute when there is one.
bool MeasureDistance(KyrSketchEquation& constraint, double& value) {
    const Shape first = ShapeOf(constraint.EquationElement(1)), second = ShapeOf(constraint.EquationElement(2));
    KyrMathPoint2D p, q;
    if (AsPoint(first, p) && AsPoint(second, q)) {
        KyrBaseUnknown_var reference = constraint.EquationElement(3);
        const Shape direction = ShapeOf(reference.get());
        const std::string referenceType = reference ? reference->GetLateType() : "";
        KyrMathVector2D along;
        const KyrUnicodeString attribute = constraint.EquationDirection();
        if (direction.kind == Shape::Line)
            along = direction.b - direction.a;
        else if (referenceType == "2DAxis_HDirection" || attribute == KyrCstVal_Direction_1)
            along = KyrMathVector2D(1.0, 0.0);
        else if (referenceType == "2DAxis_VDirection" || attribute == KyrCstVal_Direction_2)
            along = KyrMathVector2D(0.0, 1.0);
        if (along.Normalize() == 0) {
            value = p.DistanceTo(q);
        } else {
            value = std::fabs((q - p).Dot(along));
        }
        return true;
    }
    if (AsPoint(first, p) && second.kind == Shape::Line) {
        value = DistanceToLine(p, second);
        return true;
    }
    if (first.kind == Shape::Line && AsPoint(second, q)) {
        value = DistanceToLine(q, first);
        return true;
    }
    if (first.kind == Shape::Line && second.kind == Shape::Line) {
        const KyrMathPoint2D middle((second.a.GetX() + second.b.GetX()) / 2, (second.a.GetY() + second.b.GetY()) / 2);
        value = DistanceToLine(middle, first);
        return true;
    }
    return false;
}

// Type 7: A, the angle from the first line's direction to the second's in [0, 360), read per sector: A, A + 180,
// 180 - A, 360 - A for sectors 1 to 4, others as 1.
bool MeasureAngle(KyrSketchEquation& constraint, double& value) {
    const Shape first = ShapeOf(constraint.EquationElement(1)), second = ShapeOf(constraint.EquationElement(2));
    if (first.kind != Shape::Line || second.kind != Shape::Line) return false;
    const KyrMathVector2D u = first.b - first.a, v = second.b - second.a;
    if (u.SquareNorm() == 0.0 || v.SquareNorm() == 0.0) return false;
    const double a = Normalized360(std::atan2(u.Cross(v), u.Dot(v)) * 180.0 / KyrPI);
    switch (constraint.EquationSector()) {
        case 2:
            value = Normalized360(a + 180.0);
            break;
        case 3:
            value = Normalized360(180.0 - a);
            break;
        case 4:
            value = Normalized360(360.0 - a);
            break;
        default:
            value = a;
    }
    return true;
}

// The residual of a driving constraint: what its geometry measures less its value (an angle's wrapped into
// (-180, 180]).
bool Residual(KyrSketchEquation& constraint, double& residual) {
    double measured = 0.0;
    if (!KyrSketchSolver::Measure(constraint, measured)) return false;
    residual = measured - constraint.TargetValue();
    if (constraint.EquationType() == 7) {
        residual = std::fmod(residual, 360.0);
        if (residual > 180.0) residual -= 360.0;
        if (residual <= -180.0) residual += 360.0;
    }
    return std::isfinite(residual);
}

// Solves A y = b in place by elimination with partial pivoting; false when A is singular.
bool SolveLinear(std::vector<double>& a, std::vector<double>& b, size_t n) {
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t row = col + 1; row < n; ++row)
            if (std::fabs(a[row * n + col]) > std::fabs(a[pivot * n + col])) pivot = row;
        if (std::fabs(a[pivot * n + col]) < 1e-14) return false;
        if (pivot != col) {
            for (size_t k = 0; k < n; ++k) std::swap(a[col * n + k], a[pivot * n + k]);
            std::swap(b[col], b[pivot]);
        }
        for (size_t row = col + 1; row < n; ++row) {
            const double factor = a[row * n + col] / a[col * n + col];
            for (size_t k = col; k < n; ++k) a[row * n + k] -= factor * a[col * n + k];
            b[row] -= factor * b[col];
        }
    }
    for (size_t col = n; col-- > 0;) {
        for (size_t k = col + 1; k < n; ++k) b[col] -= a[col * n + k] * b[k];
        b[col] /= a[col * n + col];
    }
    return true;
}

// The component: its driving constraints and the free elements they touch, with the unknowns laid end to end.
struct Component {
    std::vector<KyrSketchEquation*> constraints;
    std::vector<KyrDMElement2D*> elements;
    std::vector<int> offsets;
    int unknowns = 0;

    void Read(std::vector<double>& x) const {
        x.assign(unknowns, 0.0);
        for (size_t i = 0; i < elements.size(); ++i) elements[i]->ReadUnknowns(&x[offsets[i]]);
    }
    void Write(const std::vector<double>& x) const {
        for (size_t i = 0; i < elements.size(); ++i) elements[i]->WriteUnknowns(&x[offsets[i]]);
    }
    bool Residuals(std::vector<double>& r) const {
        r.assign(constraints.size(), 0.0);
        for (size_t i = 0; i < constraints.size(); ++i)
            if (!Residual(*constraints[i], r[i])) return false;
        return true;
    }
};

// Newton with minimum-norm steps dx = J^T (J J^T)^-1 r, J by finite differences.
bool Newton(const Component& component) {
    const size_t m = component.constraints.size(), n = component.unknowns;
    std::vector<double> x, r, shifted, jacobian(m * n);
    component.Read(x);
    for (int step = 0; step <= kMaxSteps; ++step) {
        if (!component.Residuals(r)) return false;
        double worst = 0.0;
        for (double value : r) worst = std::max(worst, std::fabs(value));
        if (worst < kTolerance) return true;
        if (step == kMaxSteps || n == 0) return false;
        for (size_t j = 0; j < n; ++j) {
            const double h = 1e-7 * std::max(1.0, std::fabs(x[j])), saved = x[j];
            x[j] = saved + h;
            component.Write(x);
            const bool ok = component.Residuals(shifted);
            x[j] = saved;
            component.Write(x);
            if (!ok) return false;
            for (size_t i = 0; i < m; ++i) jacobian[i * n + j] = (shifted[i] - r[i]) / h;
        }
        std::vector<double> normal(m * m, 0.0);
        for (size_t i = 0; i < m; ++i)
            for (size_t k = 0; k < m; ++k)
                for (size_t j = 0; j < n; ++j) normal[i * m + k] += jacobian[i * n + j] * jacobian[k * n + j];
        if (!SolveLinear(normal, r, m)) return false;
        for (size_t j = 0; j < n; ++j) {
            double dx = 0.0;
            for (size_t i = 0; i < m; ++i) dx += jacobian[i * n + j] * r[i];
            x[j] -= dx;
            if (!std::isfinite(x[j])) return false;
        }
        component.Write(x);
    }
    return false;
}

// The driving constraints reached from the seed through free elements they share.
Component ComponentOf(KyrSketchEquation* seed, std::set<KyrSketchEquation*>& visited) {
    Registry& registry = TheRegistry();
    Component component;
    std::set<KyrDMElement2D*> seen;
    std::vector<KyrSketchEquation*> pending{seed};
    visited.insert(seed);
    while (!pending.empty()) {
        KyrSketchEquation* constraint = pending.back();
        pending.pop_back();
        if (!IsDriving(*constraint)) continue;
        component.constraints.push_back(constraint);
        for (int index = 1; index <= 3; ++index) {
            KyrBaseUnknown_var element = constraint->EquationElement(index);
            KyrDMElement2D* geometry = Geometry(element.get());
            if (!geometry || geometry->IsFixed() || !seen.insert(geometry).second) continue;
            component.elements.push_back(geometry);
            component.offsets.push_back(component.unknowns);
            component.unknowns += geometry->UnknownCount();
            auto found = registry.byElement.find(Identity(element.get()));
            if (found == registry.byElement.end()) continue;
            for (KyrSketchEquation* other : found->second)
                if (visited.insert(other).second) pending.push_back(other);
        }
    }
    return component;
}

// Solves the component; put back, with diagnosis 0, when it does not converge.
bool SolveComponent(const Component& component) {
    if (component.constraints.empty()) return true;
    std::vector<double> start;
    component.Read(start);
    const bool converged = Newton(component);
    if (!converged) component.Write(start);
    for (KyrSketchEquation* constraint : component.constraints) constraint->SetDiagnosis(converged ? 1 : 0);
    return converged;
}
// Solves each component of the changed constraints: whether all converged, or the watched one's when given.
bool SolveAll(KyrSketchEquation* watched) {
    std::set<KyrSketchEquation*> changed;
    changed.swap(TheRegistry().changed);
    std::set<KyrSketchEquation*> visited;
    bool all = true, mine = true;
    for (KyrSketchEquation* each : changed) {
        if (visited.count(each)) continue;
        const Component component = ComponentOf(each, visited);
        const bool converged = SolveComponent(component);
        all = all && converged;
        if (watched && std::find(component.constraints.begin(), component.constraints.end(), watched) !=
                           component.constraints.end())
            mine = converged;
    }
    return watched ? mine : all;
}
}  // namespace

KyrSketchEquation::~KyrSketchEquation() {
    KyrSketchSolver::Forget(*this);
}

namespace KyrSketchSolver {
bool Measure(KyrSketchEquation& constraint, double& value) {
    switch (constraint.EquationType()) {
        case 2:
            return MeasureDistance(constraint, value);
        case 6: {
            const Shape line = ShapeOf(constraint.EquationElement(1));
            if (line.kind != Shape::Line) return false;
            value = line.a.DistanceTo(line.b);
            return true;
        }
        case 7:
            return MeasureAngle(constraint, value);
        case 13: {
            const Shape circle = ShapeOf(constraint.EquationElement(1));
            if (circle.kind != Shape::Circle) return false;
            value = constraint.IsRadiusEquation() ? circle.radius : 2.0 * circle.radius;
            return true;
        }
        default:
            return false;
    }
}

bool MeasureChamfer(KyrSketchEquation& constraint, double& length, double& angle) {
    const int type = constraint.EquationType();
    if (type != 16 && type != 17) return false;
    const Shape chamfer = ShapeOf(constraint.EquationElement(1)), edge = ShapeOf(constraint.EquationElement(2));
    if (chamfer.kind != Shape::Line || edge.kind != Shape::Line) return false;
    KyrMathVector2D u = chamfer.b - chamfer.a, v = edge.b - edge.a;
    const double size = u.Norm();
    if (size == 0.0 || v.Normalize() == 0) return false;
    const double along = std::fabs(u.Dot(v));
    length = along;
    angle = std::atan2(std::fabs(u.Cross(v)), along);
    return true;
}

void ElementsChanged(KyrSketchEquation& constraint) {
    Forget(constraint);
    Registry& registry = TheRegistry();
    std::vector<const void*>& mine = registry.elementsOf[&constraint];
    for (int index = 1; index <= 3; ++index) {
        KyrBaseUnknown_var element = constraint.EquationElement(index);
        if (!Geometry(element.get())) continue;
        const void* identity = Identity(element.get());
        mine.push_back(identity);
        registry.byElement[identity].push_back(&constraint);
    }
    registry.changed.insert(&constraint);
}

void Changed(KyrSketchEquation& constraint) {
    TheRegistry().changed.insert(&constraint);
}

void Forget(KyrSketchEquation& constraint) {
    Registry& registry = TheRegistry();
    registry.changed.erase(&constraint);
    auto found = registry.elementsOf.find(&constraint);
    if (found == registry.elementsOf.end()) return;
    for (const void* identity : found->second) {
        auto entry = registry.byElement.find(identity);
        if (entry == registry.byElement.end()) continue;
        std::erase(entry->second, &constraint);
        if (entry->second.empty()) registry.byElement.erase(entry);
    }
    registry.elementsOf.erase(found);
}

bool SolveChanged() {
    return SolveAll(nullptr);
}

bool SolveWith(KyrSketchEquation& constraint) {
    Changed(constraint);
    return SolveAll(&constraint);
}
}  // namespace KyrSketchSolver
