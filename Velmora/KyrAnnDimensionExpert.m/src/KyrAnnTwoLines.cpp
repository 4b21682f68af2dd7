/*
 * Builds a dimension measured along a normal between two anchor points. The anchors come from the
 * geometry, the position from a given point or from an offset and domain, and the feet of the
 * position on the lines through both anchors become points 1 and 2. The expert then computes the
 * slanted points from that same normal. A helper can also cut such a description down to half of
 * its span.
 */
#include "KyrAnnTwoLines.h"

#include "KyrAnnMathServices.h"
#include "KyrAnnSelection.h"

HRESULT KyrAnnTwoLinesAnchors(int type, const KyrAnn2DGeometry& geometry, const KyrAnnAnnotable& annotable,
                              const std::optional<KyrMathPoint2D>& pick, const KyrMathVector2D& n,
                              KyrAnnAssociativity& record, KyrMathPoint2D& first, KyrMathPoint2D* second) {
    // A selection needs a pick to find its anchors and fails without one; another annotable gets
    // them from its association record.
    if (dynamic_cast<const KyrAnnSelection*>(&annotable)) {
        if (!pick) return E_FAIL;
        return geometry.GetAnchorPoint(type, *pick, &n, first, record, nullptr, second);
    }
    return geometry.GetAnchorPoint(type, record, &n, first, nullptr, second);
}

KyrMathPoint2D KyrAnnTwoLinesFoot(const KyrMathPoint2D& point, const KyrMathPoint2D& through,
                                  const KyrMathVector2D& direction) {
    // This is a perpendicular foot only for a unit `direction`. Point (3,7) on the line through
    // (1,2) along (1,0) gives a dot product of 2 and so the foot (3,2).
    return through + direction * (point - through).Dot(direction);
}

void KyrAnnTwoLinesHalve(KyrAnnDescription& description) {
    const KyrMathPoint2D p1 = description.GetPoint(1), p2 = description.GetPoint(2);
    const KyrMathPoint2D p4 = description.GetPoint(4), p5 = description.GetPoint(5);
    // Point 4 moves to the middle and point 5 takes the old point 4: (0,0) and (10,0) become (5,0)
    // and (0,0). Points 1 and 2 change alike. The old values were copied first, so the writes
    // cannot disturb each other.
    description.SetPoint(4, p4 + (p5 - p4) * 0.5);
    description.SetPoint(5, p4);
    description.SetPoint(1, p1 + (p2 - p1) * 0.5);
    description.SetPoint(2, p1);
}

HRESULT KyrAnnTwoLinesConstruct(const KyrAnnTwoLinesData& data, const KyrAnnTwoLinesState& state) {
    if (!data.geometry || !data.annotable || !data.record) return E_FAIL;
    const KyrMathVector2D n = KyrAnnMathServices::AnnOrientNormal(data.startNormal, state.configuration);
    KyrMathPoint2D a1, a2;
    if (FAILED(KyrAnnTwoLinesAnchors(data.type, *data.geometry, *data.annotable, data.pick, n, *data.record, a1, &a2)))
        return E_FAIL;
    const KyrAnn2DGeometry& reference = data.reference ? *data.reference : *data.geometry;
    KyrAnnAssociativity& record = data.referenceRecord ? *data.referenceRecord : *data.record;
    const KyrMathPoint2D& anchor = data.reference ? a2 : a1;
    KyrMathPoint2D pos;
    if (data.positioningPoint) {
        pos = *data.positioningPoint;
        // The domain goes through a plain integer and is stored back only on success.
        int domain = state.domain;
        if (FAILED(reference.GetPositioningData(data.type, pos, n, record, state.offset, domain))) return E_FAIL;
        state.domain = KyrDimPositioningDomain(domain);
    } else if (FAILED(reference.GetRefPoint(data.type, anchor, n, state.offset, state.domain, record, pos))) {
        return E_FAIL;
    }
    // Position and description points are written from here on, so an earlier failure leaves them
    // untouched.
    state.position = pos;
    state.description.SetPoint(4, a1);
    state.description.SetPoint(5, a2);
    state.description.SetPoint(1, KyrAnnTwoLinesFoot(pos, a1, n));
    state.description.SetPoint(2, KyrAnnTwoLinesFoot(pos, a2, n));
    const KyrMathDirection2D direction(n);
    // A success code other than S_OK also counts as failure here.
    return state.expert.ComputeSlantedPoints(&direction) == S_OK ? S_OK : E_FAIL;
}
