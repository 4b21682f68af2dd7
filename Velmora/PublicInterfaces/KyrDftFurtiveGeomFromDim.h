// Furtive (temporary) 2D geometry equivalent to a dimension: short and full lines and arcs standing for what the
// dimension measures (the extension-line directions of a distance, the sides of an angle, the circle of a radius
// or diameter, the faces of a chamfer), handed out bare or each wrapped in a drafting connector of the view; and
// a connector on the temporary geometry of a draw item.
#pragma once
#include "KyrDimDefinition.h"
#include "KyrDrwDimType.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwConnector.h"
#include "KyrIUnknownList.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

class KyrDftFurtiveGeomFromDim {
public:
    // The geometry equivalent to a dimension of the type, from its older definition, its value (and a chamfer's
    // second value), five points of two doubles each (in the caller's order; a radius may change P5 in place) and
    // the side modes of its two sides (-1 when none). With connectors asked for, each piece is wrapped in a
    // drafting connector of the view (a feature). S_OK with a new list (one reference for the caller) in result;
    // E_FAIL with a null result for a missing input, a type without equivalent, degenerate points or values, or
    // a connector that cannot be made (the connectors made before it are removed again).
    static HRESULT GetEquivalentGeometry(KyrDrwDimType type, const KyrDimDefinition* definition, KyrBaseUnknown* view,
                                         const double* value, const double* secondValue, double* p1, double* p2,
                                         double* p3, double* p4, double* p5, unsigned char connectors,
                                         KyrIUnknownList** result, int sideMode1 = -1, int sideMode2 = -1);
    // A drafting connector on the 2D curve of a draw item, in the view it is presented in; across the breaks of a
    // broken view a line is replaced by a furtive line between its converted ends. Null on failure.
    static KyrIDrwConnector_var CreateConnectorOnFurtiveGeom(const KyrIDrawItem_var& drawItem);

    // The three geometry slots a variant fills (null: empty).
    struct Slots {
        KyrBaseUnknown_var slot[3];
    };

private:
    // Stretches a furtive line to half-length tol0 on both sides of its origin: S_OK for a line (also when its
    // line data cannot be read), E_FAIL for anything else.
    static HRESULT SetAsInfinite(KyrBaseUnknown* geometry);

    static HRESULT GetDistanceEquivalentGeometry(const KyrDimDefinition* definition, const double* value,
                                                 const KyrMathPoint2D& p1, const KyrMathPoint2D& p2,
                                                 const KyrMathPoint2D& p4, const KyrMathPoint2D& p5, int sideMode1,
                                                 int sideMode2, Slots& slots);
    static HRESULT GetAngleEquivalentGeometry(const KyrDimDefinition* definition, double value,
                                              const KyrMathPoint2D& p1, const KyrMathPoint2D& p2,
                                              const KyrMathPoint2D& p3, const KyrMathPoint2D& p4,
                                              const KyrMathPoint2D& p5, int sideMode1, int sideMode2, Slots& slots);
    static HRESULT GetRadiusEquivalentGeometry(double value, const KyrMathPoint2D& p1, const KyrMathPoint2D& p2,
                                               const KyrMathPoint2D& p4, double* p5, Slots& slots);
    static HRESULT GetRadiusCylinderEquivalentGeometry(double value, const KyrMathPoint2D& p1,
                                                       const KyrMathPoint2D& p2, const KyrMathPoint2D& p4,
                                                       Slots& slots);
    static HRESULT GetRadiusEdgeEquivalentGeometry(double value, const KyrMathPoint2D& p1, const KyrMathPoint2D& p2,
                                                   const KyrMathPoint2D& p5, Slots& slots);
    static HRESULT GetDiameterEquivalentGeometry(double value, const KyrMathPoint2D& p1, const KyrMathPoint2D& p2,
                                                 const KyrMathPoint2D& p4, const KyrMathPoint2D& p5, int sideMode1,
                                                 int sideMode2, Slots& slots);
    static HRESULT GetDiameterTangentEquivalentGeometry(double value, const KyrMathPoint2D& p1,
                                                        const KyrMathPoint2D& p2, const KyrMathPoint2D& p4,
                                                        Slots& slots);
    static HRESULT GetFilletRadiusEquivalentGeometry(double value, const KyrMathPoint2D& p1,
                                                     const KyrMathPoint2D& p2, Slots& slots);
    static HRESULT GetChamferDistance2ParentsDAEquivalentGeometry(double distance, double angle,
                                                                  const KyrMathPoint2D& p1, const KyrMathPoint2D& p2,
                                                                  const KyrMathPoint2D& p4, const KyrMathPoint2D& p5,
                                                                  Slots& slots);
    static HRESULT GetChamferDistance3ParentsDAEquivalentGeometry(double distance, double angle,
                                                                  const KyrMathPoint2D& p1, const KyrMathPoint2D& p2,
                                                                  const KyrMathPoint2D& p4, const KyrMathPoint2D& p5,
                                                                  Slots& slots);
    static HRESULT GetChamferDistance3ParentsDDEquivalentGeometry(double first, double second,
                                                                  const KyrMathPoint2D& p1, const KyrMathPoint2D& p2,
                                                                  const KyrMathPoint2D& p4, const KyrMathPoint2D& p5,
                                                                  Slots& slots);
    static HRESULT GetChamferEquivalentGeometry(const KyrDimDefinition& definition, double value, double second,
                                                const KyrMathPoint2D& p1, const KyrMathPoint2D& p2,
                                                const KyrMathPoint2D& p4, const KyrMathPoint2D& p5, Slots& slots);
    // The corner of a chamfer face: where the line through Q along direction meets one of the two lines through
    // P4 at plus and minus the angle from u, the one nearer P5; E_FAIL when neither meets it.
    static HRESULT ChamferCorner(const KyrMathPoint2D& q, const KyrMathVector2D& direction, double angle,
                                 const KyrMathVector2D& u, const KyrMathPoint2D& p4, const KyrMathPoint2D& p5,
                                 KyrMathPoint2D& corner);
};
