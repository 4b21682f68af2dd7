/*
 * Dimensions one circle by handing it to the shared two-line construction. The constructors store
 * the dimension type as the mode of _description, Compute2DPoints derives the extension line
 * direction from the measuring mode and packs geometry, pick and record into KyrAnnTwoLinesData,
 * and ApplyGraphics halves the finished description on request.
 */
#include "KyrAnnExpDimTangent.h"

#include "KyrAnnTwoLines.h"

KyrAnnExpDimTangent::KyrAnnExpDimTangent(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                         KyrAnnAnnotable** annotables, double offset, KyrDimPositioningDomain domain,
                                         AnnPositioningMode mode, const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    _description.SetMode(type);
}

KyrAnnExpDimTangent::KyrAnnExpDimTangent(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                         KyrAnnAnnotable** annotables, const KyrMathPoint2D& point,
                                         AnnPositioningMode mode, const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    _description.SetMode(type);
}

KyrAnnExpDimTangent::~KyrAnnExpDimTangent() = default;

HRESULT KyrAnnExpDimTangent::Compute2DPoints() {
    if (_count != 1 || _geometries2D[0].GetGeometryType() != 3 || !_annotables[0]) return E_FAIL;
    KyrAnnTwoLinesData data;
    // The extension lines run across the measuring direction.
    switch (_measuringMode) {
        case 1:
        case 3:
            data.startNormal = KyrMathVector2D(0.0, 1.0);
            break;
        case 2:
            data.startNormal = KyrMathVector2D(1.0, 0.0);
            break;
        case 4:
            // A quarter turn of the measuring direction: (1, 0) becomes (0, 1), the same normal
            // that modes 1 and 3 use.
            data.startNormal = KyrMathVector2D(-_measuringDirection[1], _measuringDirection[0]);
            break;
        // Without a known measuring mode there is no direction for the extension lines, so nothing
        // is constructed.
        default:
            return E_FAIL;
    }
    data.type = _description.GetMode();
    data.geometry = &_geometries2D[0];
    data.annotable = _annotables[0].get();
    data.pick = _selectionPoints[0];
    // The record is passed by address, as are the geometry and the annotable, so data is only good
    // while this object's arrays stand.
    data.record = &_associativities[0];
    data.positioningPoint = _positioningPoint;
    // Modes 0 and 1 leave the reference fields at their defaults; any number other than 0, 1 or 2
    // is refused.
    if (_positioningMode == 2) {
        // The second geometry and record: a single circle leaves them empty.
        data.reference = &_geometries2D[1];
        data.referenceRecord = &_associativities[1];
    } else if (_positioningMode != 0 && _positioningMode != 1) {
        return E_FAIL;
    }
    return KyrAnnTwoLinesConstruct(
        data, {*this, _configuration, _description, _offset, _positioningDomain, _computedPositioningPoint});
}

HRESULT KyrAnnExpDimTangent::ApplyGraphics() {
    if (_halfDimMode) KyrAnnTwoLinesHalve(_description);
    return S_OK;
}
