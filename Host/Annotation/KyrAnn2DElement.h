// The kinds of 2D annotation geometry (KyrAnnPoint2D, KyrAnnLine2D, KyrAnnCircle2D, KyrAnnEllipse2D,
// KyrAnnCurve2D) share this base: the element itself, measured by the geometric modeler, under an annotation
// configuration whose tolerances (tk, kind k) decide what is near. Parameters are arc lengths from the start.
#pragma once
#include "KyrAnnAssociativity.h"
#include "KyrAnnVersionServices.h"
#include "KyrGeoCurve2D.h"
#include "KyrTypes.h"

class KyrAnn2DElement {
public:
    virtual ~KyrAnn2DElement() = default;

    const KyrGeoCurve2D& GetCurve() const { return _curve; }
    const KyrAnnConfiguration& GetConfiguration() const { return _configuration; }
    KyrMathPoint2D GetStartPoint() const { return _curve.GetStart(); }
    KyrMathPoint2D GetEndPoint() const { return _curve.GetEnd(); }
    double GetLength() const { return _curve.GetLength(); }
    // 1 when the point lies within t1 of the element (flag 1) or of its support (flag 0: a line's infinite line, a
    // conic's whole curve), else 0.
    int IsIncluded(const KyrMathPoint2D& point, int flag) const;
    // The arc length from the start of the point's foot on the element.
    double GetParam(const KyrMathPoint2D& point) const;
    // The point at an arc length from the start (clamped to the element).
    KyrMathPoint2D GetPointAtParam(double param) const { return _curve.PointAt(param); }
    // The foot of the point on the element.
    KyrMathPoint2D ProjectPoint(const KyrMathPoint2D& point) const;
    // Keeps the part between the feet of the two points: in the element's own sense with flag 1, from the first
    // foot to the second with flag 0. E_FAIL, element unchanged, for a point farther than t0 from the support or
    // feet within t1 of each other.
    HRESULT Relimit(const KyrMathPoint2D& first, const KyrMathPoint2D& second, int flag);

protected:
    KyrAnn2DElement(const KyrGeoCurve2D& curve, const KyrAnnConfiguration& configuration)
        : _curve(curve), _configuration(configuration) {}
    // Called after a relimitation, for kinds that keep data of their own beside the curve.
    virtual void Relimited() {}

    KyrGeoCurve2D _curve;
    KyrAnnConfiguration _configuration;
};

// A point.
class KyrAnnPoint2D : public KyrAnn2DElement {
public:
    explicit KyrAnnPoint2D(const KyrMathPoint2D& point,
                           const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default);
    const KyrMathPoint2D& GetPoint() const { return _curve.GetVertices()[0]; }
    // As KyrAnn2DGeometry::GetRefPoint and GetPositioningData on this point (the type selects nothing here).
    HRESULT GetRefPoint(int type, const KyrMathPoint2D& anchor, const KyrMathVector2D& direction, double offset,
                        int domain, const KyrAnnAssociativity& record, KyrMathPoint2D& point) const;
    HRESULT GetPositioningData(int type, const KyrMathPoint2D& point, const KyrMathVector2D& direction,
                               const KyrAnnAssociativity& record, double& offset, int& domain) const;
};

// A circle or an arc of it, counter-clockwise from its start angle.
class KyrAnnCircle2D : public KyrAnn2DElement {
public:
    // The whole circle (closed), or the arc over the sweep (closed when the sweep is 2 pi or more).
    KyrAnnCircle2D(const KyrMathPoint2D& center, double radius,
                   const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default);
    KyrAnnCircle2D(const KyrMathPoint2D& center, double radius, double start, double sweep,
                   const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default);
    const KyrMathPoint2D& GetCenter() const { return _curve.GetCenter(); }
    double GetRadius() const { return _curve.GetRadius(); }
    double GetStartAngle() const { return _curve.GetStartAngle(); }
    // The arc's angle (its sweep, radians).
    double GetAngle() const { return _curve.GetSweep(); }
    int IsClosed() const { return _closed ? 1 : 0; }
    void SetClosed(bool closed) { _closed = closed; }

private:
    void Relimited() override { _closed = false; }
    bool _closed;
};

// An ellipse or an arc of it: semi-axes a along its unit axis and b across, counter-clockwise from its start
// (angles are the ellipse's own parameter).
class KyrAnnEllipse2D : public KyrAnn2DElement {
public:
    KyrAnnEllipse2D(const KyrMathPoint2D& center, const KyrMathVector2D& axis, double a, double b, double start,
                    double sweep, const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default);
    const KyrMathPoint2D& GetCenter() const { return _curve.GetCenter(); }
    const KyrMathVector2D& GetMajorAxis() const { return _curve.GetAxis(); }
    double GetMajorRadius() const { return _curve.GetRadius(); }
    double GetMinorRadius() const { return _curve.GetMinorRadius(); }
    double GetStartAngle() const { return _curve.GetStartAngle(); }
    double GetAngle() const { return _curve.GetSweep(); }
    int IsClosed() const { return _closed ? 1 : 0; }
    void SetClosed(bool closed) { _closed = closed; }

private:
    void Relimited() override { _closed = false; }
    bool _closed;
};

// A curve, as the polyline through its points (closed back to the first when so made).
class KyrAnnCurve2D : public KyrAnn2DElement {
public:
    KyrAnnCurve2D(std::vector<KyrMathPoint2D> points, bool closed,
                  const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default);
    const std::vector<KyrMathPoint2D>& GetPoints() const { return _curve.GetVertices(); }
    int IsClosed() const { return _closed ? 1 : 0; }

private:
    void Relimited() override { _closed = false; }
    bool _closed;
};
