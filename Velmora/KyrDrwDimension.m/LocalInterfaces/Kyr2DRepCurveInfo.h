// One arc of a curve sub-element of a legacy annotation, a line segment or a circle on the representation's
// support plane: the geometric questions of the curve builder (distance, intersections with a segment, ends and
// tangents, relimitation) and the primitives of the pieces of the arc that lie outside every mask.
#pragma once
#include "KyrCrvParam.h"
#include "KyrLists.h"
#include "KyrTypes.h"

class Kyr2DBoundingBox;
class Kyr2DRepGomette;
class Kyr2DRepInfoIntersect;
class KyrCartesianPoint;
class KyrGeoFactory;
class KyrGraphicPrimitive;
class KyrMathDirection2Df;
class KyrMathPoint2Df;
class KyrPCurve;

class Kyr2DRepCurveInfo {
public:
    Kyr2DRepCurveInfo(KyrPCurve* curve, int version);
    Kyr2DRepCurveInfo(const Kyr2DRepCurveInfo&) = delete;
    Kyr2DRepCurveInfo& operator=(const Kyr2DRepCurveInfo&) = delete;
    virtual ~Kyr2DRepCurveInfo();

    // The primitive of the piece between two records, or null for a piece too short; the box is set to the
    // piece's new box when a primitive is made.
    virtual KyrGraphicPrimitive* CreateEcretedGP(Kyr2DBoundingBox** box, Kyr2DRepInfoIntersect* from,
                                                 Kyr2DRepInfoIntersect* to) = 0;
    // 1 linear, 2 circular.
    virtual int GetType() = 0;

    // Appends the primitives of the visible pieces and widens the box (set when null).
    void CreateEcretedGPs(KyrRawCollPV* primitives, Kyr2DBoundingBox** box, KyrRawCollPV* masks,
                          KyrGeoFactory* factory);
    // The records along the curve: its start, every crossing and touch of every mask, its end.
    void ComputeIntersectInfos(KyrRawCollPV* masks, KyrGeoFactory* factory, KyrRawCollPV* records);
    int ComputePointStatusOnGomette(Kyr2DRepGomette* mask, const KyrCrvParam& param);
    int ComputeStatusAfterParam(Kyr2DRepGomette* mask, const KyrCrvParam& param);
    int ComputeStartStatusOnGomette(Kyr2DRepGomette* mask, KyrRawCollPV& records);

    // The distance from the point to the curve, the parameter of the nearest point written out; the tolerance of
    // kind 0 (parameter not written) when it cannot be computed.
    double ComputeDistance(KyrCartesianPoint* point, KyrCrvParam* param, KyrGeoFactory* factory);
    // The intersection with the line nearest to the start parameter: direction 2 at or after it, 1 strictly
    // before it. S_OK with the parameter, else E_FAIL.
    HRESULT IntersectOnSide(KyrPCurve* line, int direction, KyrCrvParam* from, KyrCrvParam* param,
                            KyrGeoFactory* factory);
    // The first (mode 1) or last (mode 2) intersection with the line along the curve.
    HRESULT IntersectFirstOrLast(KyrPCurve* line, int mode, KyrCrvParam* param, KyrGeoFactory* factory);
    // The start (end 0) or end (other values) of the curve with the first derivative there.
    void GetEndPointAndTangent(int end, KyrMathPoint2Df* point, KyrMathDirection2Df* direction);
    // Side 1 keeps the part before the parameter, side 2 the part after it.
    void Relimit(KyrCrvParam* param, int side);

    // Sorts one mask's records by parameter, dropping those within the tolerance of kind 1 of one placed before.
    static void SortIntersectInfos(KyrRawCollPV& records);

    KyrPCurve* GetCurve() const { return _curve; }
    int GetVersion() const { return _version; }
    int GetStartDepth() const { return _startDepth; }

protected:
    KyrPCurve* _curve;
    int _version;
    int _startDepth = 0;
};

class Kyr2DRepCurveInfoLinear : public Kyr2DRepCurveInfo {
public:
    Kyr2DRepCurveInfoLinear(KyrPCurve* curve, int version) : Kyr2DRepCurveInfo(curve, version) {}
    KyrGraphicPrimitive* CreateEcretedGP(Kyr2DBoundingBox** box, Kyr2DRepInfoIntersect* from,
                                         Kyr2DRepInfoIntersect* to) override;
    int GetType() override { return 1; }
};

class Kyr2DRepCurveInfoCircular : public Kyr2DRepCurveInfo {
public:
    Kyr2DRepCurveInfoCircular(KyrPCurve* curve, int version) : Kyr2DRepCurveInfo(curve, version) {}
    KyrGraphicPrimitive* CreateEcretedGP(Kyr2DBoundingBox** box, Kyr2DRepInfoIntersect* from,
                                         Kyr2DRepInfoIntersect* to) override;
    int GetType() override { return 2; }
};
