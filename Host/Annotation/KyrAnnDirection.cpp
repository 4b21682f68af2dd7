/*
 * Resolves an annotation direction to a vector on first need and caches it in mutable members, so
 * that const queries can compute it. The source is tried in order: the angle alone, a stored
 * element, the selection's 2D geometry, and last the selection's element. GetDirection and
 * GetRefAngle both go through ComputeDirection and reuse its result until SetRefAngle clears the
 * computed flag.
 */
#include "KyrAnnDirection.h"

#include <cmath>

#include "IDMLine2D.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnnSelection.h"
#include "KyrIDrwConnector.h"
#include "KyrMathConstants.h"
#include "KyrOmxBaseVector.h"

namespace {
// The element itself comes before a connector's elements, which are read from index 0; null covers
// no connector, a failed call and a list without lines.
IDMLine2D_var LineOf(KyrBaseUnknown* element) {
    if (IDMLine2D_var line{element}) return line;
    KyrIDrwConnector_var connector(element);
    KyrOmxBaseVector elements;
    if (!connector || FAILED(connector->GetElements(elements))) return nullptr;
    for (int i = 0; i < elements.Size(); ++i)
        if (IDMLine2D_var line{elements[i]}) return line;
    return nullptr;
}

// The rotation keeps the vector's length: (1, 0) turned by 90 degrees gives (0, 1).
KyrMathVector2D Turned(double x, double y, double degrees) {
    const double a = degrees * KyrDegreeToRadian;
    return KyrMathVector2D(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
}
}  // namespace

KyrAnnDirection::KyrAnnDirection(double angle, unsigned char associative, const KyrAnnConfiguration&)
    : _angle(angle), _associative(associative), _fromAngle(true) {}

KyrAnnDirection::KyrAnnDirection(KyrAnnSelection* selection, double angle, unsigned char associative)
    : _selection(selection), _angle(angle), _associative(associative) {}

KyrAnnDirection::KyrAnnDirection(KyrBaseUnknown* element, double angle, int associative, const KyrAnnConfiguration&)
    : _element(element), _angle(angle), _associative(static_cast<unsigned char>(associative)) {}

HRESULT KyrAnnDirection::ComputeDirection() const {
    if (_fromAngle) {
        _direction = Turned(1.0, 0.0, _angle);
        _computed = true;
        return S_OK;
    }
    KyrBaseUnknown_var element = _element;
    if (!element && _selection) {
        // A selection seen as a line in its view gives that line's direction.
        KyrAnn2DGeometry seen;
        if (SUCCEEDED(_selection->Get2DGeometry(seen, 0)) && seen.GetGeometryType() == 2 &&
            seen.GetPoints().size() >= 2) {
            KyrMathVector2D along = seen.GetPoints()[1] - seen.GetPoints()[0];
            // Two coincident points give no direction; control then falls through to the
            // selection's element instead of failing.
            if (along.Norm() > 0.0) {
                along.Normalize();
                _direction = Turned(along.GetX(), along.GetY(), _angle);
                _computed = true;
                return S_OK;
            }
        }
        _selection->GetGeometry(element, -1);
    }
    IDMLine2D_var line = LineOf(element.get());
    KyrMathDirection2D own;
    if (!line || FAILED(line->GetDirection(own)) || own.Norm() == 0.0) return E_FAIL;
    _direction = Turned(own.GetX(), own.GetY(), _angle);
    _computed = true;
    return S_OK;
}

// Every path answers S_OK: when no direction can be computed, the stored angle is given. For a
// line along (0, 1) and a stored angle of 30, a direction that is not associative answers 120.
HRESULT KyrAnnDirection::GetRefAngle(double& angle) const {
    angle = _angle;
    if (_associative || _fromAngle) return S_OK;
    if (!_computed && FAILED(ComputeDirection())) return S_OK;
    angle = std::atan2(_direction.GetY(), _direction.GetX()) * KyrRadianToDegree;
    return S_OK;
}

HRESULT KyrAnnDirection::GetDirection(KyrMathVector2D& direction) const {
    if (!_computed && FAILED(ComputeDirection())) return E_FAIL;
    direction = _direction;
    return S_OK;
}
