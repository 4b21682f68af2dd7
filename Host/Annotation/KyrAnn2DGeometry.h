// Annotation 2D geometry: what a geometric element is once seen in a view, its kind (KyrAnn2DType: 0 none, 1
// point, 2 line, 3 circle, 4 ellipse, 5 curve, a polyline) and the element of that kind (KyrAnnPoint2D,
// KyrAnnLine2D, KyrAnnCircle2D, KyrAnnEllipse2D, KyrAnnCurve2D) in view coordinates. Made from defining points: a
// point; a line's two ends (a segment); a circle's centre, then a point on it (the whole circle) and, when given,
// the end of a counter-clockwise arc from that point; an ellipse's centre, the end of its major semi-axis, then a
// point at the minor semi-axis' distance; a curve's points in order. A whole circle or ellipse is closed, an arc
// or a curve open, until set otherwise (SetClosed).
//
// Point codes of associativity records (word 2): 0 start, 1 end, 7 centre, 8 C - r u, 9 C + r u (u the oriented
// normal of the extension direction, (1, 0) without one; for an ellipse the extremes along -u and u), 10 the point
// at the parameter in real 3 (none when it is not finite); 4 nothing chosen. Word 5 is the side: 2 with code 8, 1 with code 9, else 0.
#pragma once
#include <memory>
#include <vector>

#include "KyrAnn2DElement.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnGeometryTypes.h"
#include "KyrAnnLine2D.h"
#include "KyrAnnMathServices.h"
#include "KyrMathLine2D.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector.h"

class KyrGeoFactory;
class KyrPCurve;
class KyrPlane;

class KyrAnn2DGeometry {
public:
    KyrAnn2DGeometry() = default;
    KyrAnn2DGeometry(int type, std::vector<KyrMathPoint2D> points);
    explicit KyrAnn2DGeometry(const KyrAnnPoint2D& point);
    explicit KyrAnn2DGeometry(const KyrAnnLine2D& line);
    explicit KyrAnn2DGeometry(const KyrAnnCircle2D& circle);
    explicit KyrAnn2DGeometry(const KyrAnnEllipse2D& ellipse);
    explicit KyrAnn2DGeometry(const KyrAnnCurve2D& curve);
    // The geometry of a p-curve of the geometric modeler between its limits, in its plane's parameters: a p-line's
    // segment, a p-circle's arc; none for null.
    KyrAnn2DGeometry(KyrPCurve* curve, const KyrAnnConfiguration& configuration);

    KyrAnn2DType GetGeometryType() const { return KyrAnn2DType(_type); }
    const std::vector<KyrMathPoint2D>& GetPoints() const { return _points; }
    // The point of a point geometry; null for another kind or a point geometry without its point.
    const KyrMathPoint2D* AsPoint() const { return _type == 1 && !_points.empty() ? &_points[0] : nullptr; }
    // The element of the kind; null for another kind or without enough defining points.
    const KyrAnnPoint2D* AsAnnPoint() const;
    const KyrAnnLine2D* AsLine() const;
    const KyrAnnCircle2D* AsCircle() const;
    const KyrAnnEllipse2D* AsEllipse() const;
    const KyrAnnCurve2D* AsCurve() const;
    // The element of any kind; null for none.
    const KyrAnn2DElement* GetElement() const { return _element.get(); }
    // 1 for a closed curve, else 0.
    int IsClosed() const { return _closed ? 1 : 0; }
    void SetClosed(bool closed);
    // 1 when the element can be offset in its plane (a line, a conic or a curve unless a test says otherwise), 0
    // for a point or no element.
    int IsOffsetable() const { return _type >= 2 && _type <= 5 && _offsetable ? 1 : 0; }
    void SetOffsetable(bool offsetable) { _offsetable = offsetable; }

    // 0 when the other geometry is of the same kind with the same defining points (within t1), else 1.
    int IsIdentical(const KyrAnn2DGeometry& other) const;
    // 1 when the point lies within t1 of the element (flag 1) or of its support (flag 0); 0 for no element.
    int IsIncluded(const KyrMathPoint2D& point, int flag) const;
    // The arc length from the start of the point's foot (GetAnnParamAtPoint) and the point at an arc length;
    // E_FAIL, output untouched, for no element, E_INVALIDARG for a parameter that is not finite.
    HRESULT GetAnnParamAtPoint(const KyrMathPoint2D& point, double& param) const;
    HRESULT GetPointAtParam(double param, KyrMathPoint2D& point) const;
    // As KyrAnn2DElement::Relimit; E_FAIL for no element.
    HRESULT Relimit(const KyrMathPoint2D& first, const KyrMathPoint2D& second, int flag);
    // The local circle of an ellipse or a curve at the foot of a point: an ellipse's osculating circle there; a
    // curve's circle through its vertex nearest the foot and that vertex's two neighbours (the first and last
    // interior vertices at the ends). Its centre, and its start point: the point of the circle nearest the foot
    // (an ellipse's foot itself). E_FAIL, outputs untouched, for another kind, a curve of fewer than three
    // points, or three points in line within t1 (an ellipse is never so flat at a vertex of its own).
    HRESULT GetLocalCircle(const KyrMathPoint2D& point, KyrMathPoint2D& centre, KyrMathPoint2D& start) const;

    // The normal of the geometry for a dimension type: a line's direction for types 0, 1, 6, 7, 10, 11 and 26,
    // else the direction turned by +90 degrees; an open curve's chord turned by +90 degrees for type 2. S_OK;
    // E_FAIL, normal untouched, when the geometry gives none.
    HRESULT GetNormal(int type, KyrMathVector2D& normal) const;
    // The characteristic point: a point's point; a line's or curve's end nearest the pick; a conic's point
    // nearest the pick, its centre without pick. S_FALSE, point untouched, when there is none (no pick for a line
    // or curve, no element).
    HRESULT GetCarPoint(const KyrMathPoint2D* pick, KyrMathPoint2D& point) const;
    // The point the record codes; S_FALSE, point untouched, for a record that codes none.
    HRESULT GetCarPoint(const KyrAnnAssociativity& record, KyrMathPoint2D& point) const;
    // The anchor for a dimension type from a pick, u being the oriented normal (-E.y, E.x) of the extension
    // direction E. Types 2, 6, 8, 10, 12 and 25 take both anchors from the element (a line's ends, a conic's
    // C -/+ r u, a curve's extremes along u), type 24 its middle and the extreme nearer the pick. Any other takes
    // one: a point; a line not parallel to E, its end nearest the pick (code 0 or 1, the start on a tie); a line
    // parallel to E, the pick's foot (code 10); a conic, the nearer of C -/+ r u (code 8 or 9); a curve, the
    // nearer extreme (code 10). Without E, a line's or curve's ends (both, or the one nearest the pick). The
    // code goes into the record; the second anchor, when asked for (second not null), gets the other point of a
    // two-anchor type and is untouched otherwise. The second geometry selects nothing here. E_FAIL for no element.
    HRESULT GetAnchorPoint(int type, const KyrMathPoint2D& pick, const KyrMathVector2D* direction,
                           KyrMathPoint2D& anchor, KyrAnnAssociativity& record,
                           const KyrAnn2DGeometry* other = nullptr, KyrMathPoint2D* second = nullptr) const;
    // The reference point of the element: a point's own point, another element's point halfway along it. S_OK;
    // E_FAIL, point untouched, for no element.
    HRESULT GetReferencePt(KyrMathPoint2D& point) const;
    // The anchors a dimension may hold on the element, each with the record coding it (a new record with its
    // point code and side, word 5): a point (0, 0); a line's or curve's start (0, 0) and end (1, 0); a circle's or
    // ellipse's C + r u (9, 1), C - r u (8, 2) and centre (7, 0), u the oriented normal of the direction given
    // as extension direction. Both lists emptied first; the type selects nothing here. S_OK; E_FAIL, both
    // empty, for no element.
    HRESULT GetListOfAnchorPoint(int type, const KyrMathVector2D& direction, std::vector<KyrMathPoint2D>& anchors,
                                 std::vector<KyrAnnAssociativity>& records) const;
    // The anchor a record codes (both anchors of a two-anchor type as above); E_FAIL when it codes none.
    HRESULT GetAnchorPoint(int type, const KyrAnnAssociativity& record, const KyrMathVector2D* direction,
                           KyrMathPoint2D& anchor, const KyrAnn2DGeometry* other = nullptr,
                           KyrMathPoint2D* second = nullptr) const;
    // The positioning point: anchor + offset * direction (the type, domain and record select nothing here).
    HRESULT GetRefPoint(int type, const KyrMathPoint2D& anchor, const KyrMathVector2D& direction, double offset,
                        int domain, const KyrAnnAssociativity& record, KyrMathPoint2D& point) const;
    // The inverse: offset = (point - A) . direction with A the record's coded point (for a record coding none, the
    // element's point nearest the point), domain 1 for an offset of 0 or more, else 2. E_FAIL, outputs untouched,
    // for no element.
    HRESULT GetPositioningData(int type, const KyrMathPoint2D& point, const KyrMathVector2D& direction,
                               const KyrAnnAssociativity& record, double& offset, int& domain) const;

    // The foot of the point on the element, the unit tangent there (in the element's sense) and the offset.
    // Without direction: the nearest point, offset its distance; S_OK. Along the direction v: the hit of the
    // line through the point along v nearest the point, offset (P - F) . v / |v|; S_OK on the element, S_FALSE
    // on its support only (a line's infinite line, an arc's whole conic), E_FAIL, outputs untouched, for none,
    // a null v or no element.
    HRESULT ProjectPoint(const KyrMathPoint2D& point, const KyrMathVector2D* direction, KyrMathPoint2D& foot,
                         KyrMathVector2D& tangent, double& offset) const;
    // The side of the element's sense the point lies on, looking along -normal (normal (0, 0, 1): the view's
    // own): +1 left, -1 right, 0 on the element (within t1) or for no element.
    int SideSign(const KyrMathPoint2D& point, const KyrMathVector& normal) const;
    // The points of the element with the least and the greatest x . u. E_FAIL, untouched, for no element or a
    // null u.
    HRESULT GetTheTwoExtremums(const KyrMathVector2D& u, KyrMathPoint2D& least, KyrMathPoint2D& greatest) const;
    // The outward unit normals at the start and at the end: the tangent turned by -90 degrees (away from the
    // centre of a counter-clockwise arc). E_FAIL, untouched, for no element or a point.
    HRESULT GetExtremitiesNormals(KyrMathVector2D& startNormal, KyrMathVector2D& endNormal) const;
    // The length of the element (0 for a point). E_FAIL, untouched, for no element.
    HRESULT GetLength(double& length) const;
    // The point at an annotation parameter (an arc length from the start), as GetPointAtParam.
    HRESULT GetPointAtAnnParam(double param, KyrMathPoint2D& point) const { return GetPointAtParam(param, point); }
    // The shortest distance between the two elements and its two ends (on this, on the other), by the geometric
    // modeler's distance operator: exact for points, segments, circles and arcs, polylines segment by segment,
    // ellipses sampled and refined to t1. E_FAIL, outputs untouched, when either has no element.
    HRESULT GetMinDistance(const KyrAnn2DGeometry& other, KyrMathPoint2D& onThis, KyrMathPoint2D& onOther,
                           double& distance) const;
    // The same operator between two p-curves of one plane, ends in the plane's coordinates. E_FAIL, outputs
    // untouched, for a null curve or one without its plane.
    static HRESULT GetMinDistance(KyrPCurve* first, KyrPCurve* second, KyrMathPoint2D& onFirst,
                                  KyrMathPoint2D& onSecond, double& distance);
    // The element as a p-curve of the factory on the plane (its view coordinates the plane's parameters): a line
    // a p-line, a circle or arc a p-circle. S_OK with the curve; S_FALSE, null, for a point (no curve made);
    // E_FAIL, null, for an ellipse or curve (the stand-in's modeler has no such p-curve), no element, or a
    // missing factory or plane. While the session asks for null p-curves (KyrGeoModelerFailures), a line or a
    // circle answers S_OK with none.
    HRESULT GetPCurve(KyrGeoFactory* factory, KyrPlane* plane, KyrPCurve*& curve) const;

private:
    void Derive();
    // The conic's extremes along -u (first) and u (second); false for a kind other than circle or ellipse.
    bool ConicSides(const KyrMathVector2D& u, KyrMathPoint2D& minus, KyrMathPoint2D& plus) const;
    bool CodedPoint(const KyrAnnAssociativity& record, const KyrMathVector2D* direction, KyrMathPoint2D& point) const;

    int _type = 0;
    std::vector<KyrMathPoint2D> _points;
    std::shared_ptr<KyrAnn2DElement> _element;
    bool _closed = false;
    bool _offsetable = true;
};
