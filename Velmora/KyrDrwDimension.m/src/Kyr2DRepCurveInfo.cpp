/*
 * Cuts a curve into the pieces left visible by a set of masks and makes a graphic primitive for
 * each, and also answers queries on the curve such as distance, intersections and end tangents.
 * CreateEcretedGPs drives the cutting: ComputeIntersectInfos gathers the start, the crossings and
 * the end as records, and a running count of covering masks then picks the visible stretches.
 * _startDepth carries the number of masks that cover the start from the one to the other. The
 * linear and circular classes turn a stretch into a primitive through CreateEcretedGP.
 */
#include "Kyr2DRepCurveInfo.h"

#include <cmath>

#include "Kyr2DAnnotationRep.h"
#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepGomette.h"
#include "Kyr2DRepInfoIntersect.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimDisplayTraces.h"
#include "KyrError.h"
#include "KyrGeoFactory.h"
#include "KyrGraphicPrimitive.h"
#include "KyrIPGMIntersectionPCrvPCrv.h"
#include "KyrInternalCheck.h"
#include "KyrMathDirection2Df.h"
#include "KyrMathPoint2Df.h"
#include "KyrPCircle.h"
#include "KyrPGMDistanceMin.h"
#include "KyrSoftwareConfiguration.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DRepCurveInfo");

namespace {
// The parameters of every intersection point of the curve with the line, in the operator's order; false when
// the operator is not made.
bool IntersectionParams(KyrPCurve* curve, KyrPCurve* line, KyrGeoFactory* factory, std::vector<KyrCrvParam>& out) {
    KyrSoftwareConfiguration* config = new KyrSoftwareConfiguration;
    KyrIPGMIntersectionPCrvPCrv* op = KyrGkxCreateIntersection(factory, config, curve, line, 0);
    config->Release();
    if (!op) return false;
    // Points are numbered from 1. The curve is the operator's first operand, so the parameters
    // collected lie on the curve and not on the line.
    for (int i = 1; i <= op->GetNumberOfPoints(); ++i) {
        KyrCrvParam param;
        op->GetParamOnFirst(i, param);
        out.push_back(param);
    }
    op->Release();
    return true;
}

// Deletes the records as well as emptying the list, so no pointer taken from it may be used
// afterwards.
void FreeRecords(KyrRawCollPV& records) {
    for (void* record : records) delete static_cast<Kyr2DRepInfoIntersect*>(record);
    records.RemoveAll();
}

Kyr2DRepInfoIntersect* RecordAt(const KyrRawCollPV& records, int position) {
    return static_cast<Kyr2DRepInfoIntersect*>(records[position]);
}
}  // namespace

Kyr2DRepCurveInfo::Kyr2DRepCurveInfo(KyrPCurve* curve, int version) : _curve(curve), _version(version) {}

Kyr2DRepCurveInfo::~Kyr2DRepCurveInfo() {
    // Only the pointer is cleared; the curve itself is neither deleted nor released here.
    _curve = nullptr;
}

// Answers the value of tolerance 0 when an argument is missing or the operator cannot be made, and
// param is then left unwritten. A host error during creation ends up the same way, because the
// guard leaves op null.
double Kyr2DRepCurveInfo::ComputeDistance(KyrCartesianPoint* point, KyrCrvParam* param, KyrGeoFactory* factory) {
    const double farAway = KyrDibTolerances::GetTolerance(0);
    if (!_curve || !point || !factory) return farAway;
    KyrPGMDistanceMin* op = nullptr;
    KyrSoftwareConfiguration* config = new KyrSoftwareConfiguration;
    KyrGuarded([&] { op = KyrPGMCreateDistanceMin(factory, config, point, _curve, 0); });
    config->Release();
    if (!op) return farAway;
    if (param) op->GetParam(*param);
    double distance = op->GetDistance();
    op->Release();
    return distance;
}

// With crossings at 2, 5 and 9 and a start at 5, direction 2 gives 5 and direction 1 gives 2. No
// crossing on the wanted side is a failure, and param is then left as it was.
HRESULT Kyr2DRepCurveInfo::IntersectOnSide(KyrPCurve* line, int direction, KyrCrvParam* from, KyrCrvParam* param,
                                           KyrGeoFactory* factory) {
    if (!_curve || !line || !factory || !from || (direction != 1 && direction != 2)) return E_FAIL;
    std::vector<KyrCrvParam> params;
    if (!IntersectionParams(_curve, line, factory, params)) return E_FAIL;
    bool found = false;
    KyrCrvParam kept;
    for (const KyrCrvParam& p : params) {
        // Direction 2: the nearest at or after the start; direction 1: the nearest strictly before it.
        bool onSide = direction == 2 ? !(p < *from) : p < *from;
        if (onSide && (!found || (direction == 2 ? p < kept : p > kept))) {
            kept = p;
            found = true;
        }
    }
    if (!found) return E_FAIL;
    if (param) *param = kept;
    return S_OK;
}

// Mode 1 keeps the smallest parameter and mode 2 the largest: crossings at 5, 2 and 9 give 2 or 9.
// The whole list is searched, so the operator's order does not matter.
HRESULT Kyr2DRepCurveInfo::IntersectFirstOrLast(KyrPCurve* line, int mode, KyrCrvParam* param, KyrGeoFactory* factory) {
    if (!_curve || !line || !factory || (mode != 1 && mode != 2)) return E_FAIL;
    std::vector<KyrCrvParam> params;
    if (!IntersectionParams(_curve, line, factory, params) || params.empty()) return E_FAIL;
    KyrCrvParam kept = params.front();
    for (const KyrCrvParam& p : params)
        if (mode == 1 ? p < kept : p > kept) kept = p;
    if (param) *param = kept;
    return S_OK;
}

// An end of 0 means the start and any other value the end. The derivative follows increasing
// parameters at both, so it points into the curve at the start and out of it at the end. Without a
// curve the outputs are not written.
void Kyr2DRepCurveInfo::GetEndPointAndTangent(int end, KyrMathPoint2Df* point, KyrMathDirection2Df* direction) {
    if (!_curve) return;
    KyrCrvParam param;
    if (end == 0)
        _curve->GetStartParam(param);
    else
        _curve->GetEndParam(param);
    KyrSurParam at;
    KyrMathVector2D derivative;
    _curve->Eval(param, KyrCrvEvalCommand::EvalUpToFirstDerivative, &at, &derivative);
    if (point) point->SetCoord(static_cast<float>(at.GetU()), static_cast<float>(at.GetV()));
    if (direction)
        *direction = KyrMathDirection2Df(static_cast<float>(derivative.GetX()), static_cast<float>(derivative.GetY()));
}

// Only ever shortens from the chosen side. With limits 0 to 10 and a parameter of 4, side 1 leaves
// 0 to 4 and side 2 leaves 4 to 10; a parameter of 12 on side 1 changes nothing.
void Kyr2DRepCurveInfo::Relimit(KyrCrvParam* param, int side) {
    if (!_curve || !param) return;
    KyrCrvLimits limits;
    _curve->GetLimits(limits);
    if (side == 1 && *param < limits.GetHigh()) limits.SetHigh(*param);
    if (side == 2 && *param > limits.GetLow()) limits.SetLow(*param);
    KyrGuarded([&] { _curve->SetLimits(limits); });
}

// The status is 0 inside the mask and 2 on its boundary; other values count as outside.
int Kyr2DRepCurveInfo::ComputePointStatusOnGomette(Kyr2DRepGomette* mask, const KyrCrvParam& param) {
    if (!mask || !_curve) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return 0;
    }
    KyrSurParam point;
    _curve->Eval(param, point);
    int status = mask->ComputePointStatus(point.GetU(), point.GetV());
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    if (trace.IsActive()) {
        KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DRepCurveInfo::ComputePointStatusOnGomette");
        trace.TraPrint("%sLe point (%.6f, %.6f) est %s de la gommette\n", scope.Indentation(), point.GetU(),
                       point.GetV(),
                       status == 0   ? "a l'interieur"
                       : status == 2 ? "a la limite"
                                     : "en dehors");
    }
    return status;
}

int Kyr2DRepCurveInfo::ComputeStatusAfterParam(Kyr2DRepGomette* mask, const KyrCrvParam& param) {
    if (!mask) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return 0;
    }
    // The step has to leave the boundary band of the mask. A tolerance of 0.001 gives 0.01, raised
    // to 0.3 for version 64230 and to 0.05 from 64240 on; with a tolerance of 0.01 the step of 0.1
    // is already above the later minimum.
    double step = 10.0 * mask->GetTolerance();
    if (_version == 64230 && step < 0.3) step = 0.3;
    if (_version >= 64240 && step < 0.05) step = 0.05;
    return ComputePointStatusOnGomette(mask, param + step);
}

// Decides whether the curve starts inside the mask, trying the start itself, then a point just
// after it, then the first real crossing, and at last the end. The records must already be sorted,
// since the first one with a non-zero status is taken as the first crossing.
int Kyr2DRepCurveInfo::ComputeStartStatusOnGomette(Kyr2DRepGomette* mask, KyrRawCollPV& records) {
    if (!mask || !_curve) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return 0;
    }
    KyrCrvParam start, end;
    _curve->GetStartParam(start);
    _curve->GetEndParam(end);
    int status = ComputePointStatusOnGomette(mask, start);
    if (status != 2) return status;
    status = ComputeStatusAfterParam(mask, start);
    if (status != 2) return status;
    if (_version < 51900) return 0;
    // On the boundary at and just after the start: the first crossing tells from which side the curve came.
    for (void* item : records) {
        auto* record = static_cast<Kyr2DRepInfoIntersect*>(item);
        if (!record || record->GetStatus() == 0) continue;
        // Being outside after the first crossing means the curve was inside before it, hence 0;
        // being inside or still on the boundary is answered with 1.
        switch (ComputeStatusAfterParam(mask, record->GetParam())) {
            case 1:
                return 0;
            case 0:
            case 2:
                return 1;
            default:
                KyrReportInternalCheck("", "Unexpected point status", kyrCheckSource, __LINE__);
                return 2;
        }
    }
    // Without a crossing the curve stays on one side, so its end can speak for its start.
    return ComputePointStatusOnGomette(mask, end);
}

// Sorts by parameter and deletes a record that lies within the resolution of one already placed. A
// crossing reported twice, as may happen at a mask corner, would otherwise flip the alternating
// sign in ComputeIntersectInfos twice. Null entries are dropped too.
void Kyr2DRepCurveInfo::SortIntersectInfos(KyrRawCollPV& records) {
    const double resolution = KyrDibTolerances::GetTolerance(1);
    std::vector<Kyr2DRepInfoIntersect*> placed;
    for (void* item : records) {
        auto* record = static_cast<Kyr2DRepInfoIntersect*>(item);
        if (!record) continue;
        auto at = placed.begin();
        bool dropped = false;
        for (; at != placed.end(); ++at) {
            if (std::fabs(record->GetParam() - (*at)->GetParam()) <= resolution) {
                dropped = true;
                break;
            }
            if ((*at)->GetParam() > record->GetParam()) break;
        }
        if (dropped)
            delete record;
        else
            placed.insert(at, record);
    }
    records.RemoveAll();
    for (Kyr2DRepInfoIntersect* record : placed) records.Append(record);
}

// Fills records with the start, the crossings of the masks in parameter order and the end. The
// list must be empty on entry, because its first entry is kept in front as the start record. The
// caller then owns the records.
void Kyr2DRepCurveInfo::ComputeIntersectInfos(KyrRawCollPV* masks, KyrGeoFactory* factory, KyrRawCollPV* records) {
    if (!_curve || !records) return;
    KyrCrvParam start, end;
    _curve->GetStartParam(start);
    _curve->GetEndParam(end);
    records->Append(new Kyr2DRepInfoIntersect(start, 0));
    if (masks) {
        for (void* item : *masks) {
            auto* mask = static_cast<Kyr2DRepGomette*>(item);
            if (!mask) continue;
            KyrRawCollPV found = mask->ComputeIntersects(_curve, GetType(), factory);
            // Sorting comes before the start status and the signs, as both depend on the order of
            // the crossings. It also removes null entries, so the loop below can use each record
            // directly.
            SortIntersectInfos(found);
            int startStatus = ComputeStartStatusOnGomette(mask, found);
            // Starting inside, the first crossing leaves the mask; otherwise it enters it.
            int sign = 1;
            if (startStatus == 0) {
                ++_startDepth;
                sign = -1;
            }
            for (void* record : found) {
                auto* info = static_cast<Kyr2DRepInfoIntersect*>(record);
                // A record of status 0 is no crossing: it keeps its 0 and does not flip the sign
                // for the next one.
                if (info->GetStatus() != 0) {
                    info->SetStatus(sign);
                    sign = -sign;
                }
                records->Append(info);
            }
        }
    }
    // Behind the start record, by parameter; equal parameters keep their order.
    std::vector<Kyr2DRepInfoIntersect*> sorted;
    // The collection counts from 1, so 2 is the first record after the start.
    for (int i = 2; i <= records->Size(); ++i) {
        Kyr2DRepInfoIntersect* record = RecordAt(*records, i);
        if (!record) continue;
        auto at = sorted.begin();
        while (at != sorted.end() && !((*at)->GetParam() > record->GetParam())) ++at;
        sorted.insert(at, record);
    }
    void* first = (*records)[1];
    records->RemoveAll();
    records->Append(first);
    for (Kyr2DRepInfoIntersect* record : sorted) records->Append(record);
    // The end is appended after the sort, so it stays last even if a crossing has the same
    // parameter.
    records->Append(new Kyr2DRepInfoIntersect(end, 0));
}

// Appends one primitive per visible piece. Without a primitives list each one is released and only
// the box is of use. The caller owns the box, which is created when *box is null and extended
// otherwise.
void Kyr2DRepCurveInfo::CreateEcretedGPs(KyrRawCollPV* primitives, Kyr2DBoundingBox** box, KyrRawCollPV* masks,
                                         KyrGeoFactory* factory) {
    if (!_curve) return;
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DRepCurveInfo::CreateEcretedGPs");
    KyrRawCollPV records;
    ComputeIntersectInfos(masks, factory, &records);
    int depth = _startDepth;
    Kyr2DRepInfoIntersect* pieceStart = records.Size() > 0 ? RecordAt(records, 1) : nullptr;
    for (int i = 2; i <= records.Size(); ++i) {
        Kyr2DRepInfoIntersect* next = RecordAt(records, i);
        if (!pieceStart || !next) {
            FreeRecords(records);
            KyrFatalError("tmpInfoSurIntersect && tmpInfoSurIntersectNext", __FILE__, __LINE__);
        }
        // The masks that hold the curve between the record just passed and the next one.
        depth += RecordAt(records, i - 1)->GetStatus();
        if (depth != 0) {
            pieceStart = next;
            continue;
        }
        Kyr2DBoundingBox* pieceBox = nullptr;
        // Both versions of CreateEcretedGP set the box only after their length checks, so a null
        // primitive leaves no box to delete.
        KyrGraphicPrimitive* primitive = CreateEcretedGP(&pieceBox, pieceStart, next);
        if (!primitive) continue;  // too short: drawn with the next visible piece
        if (primitives)
            primitives->Append(primitive);
        else
            primitive->Release();
        if (box && !*box) {
            *box = pieceBox;
        } else {
            if (box && pieceBox) **box += *pieceBox;
            delete pieceBox;
        }
        pieceStart = next;
    }
    FreeRecords(records);
}

// Joins the two evaluated points by a straight segment. Ends no farther apart than the resolution
// give null, which tells CreateEcretedGPs to keep the start of the piece.
KyrGraphicPrimitive* Kyr2DRepCurveInfoLinear::CreateEcretedGP(Kyr2DBoundingBox** box, Kyr2DRepInfoIntersect* from,
                                                              Kyr2DRepInfoIntersect* to) {
    if (!_curve || !from || !to) return nullptr;
    KyrSurParam first, second;
    _curve->Eval(from->GetParam(), first);
    _curve->Eval(to->GetParam(), second);
    const float x1 = static_cast<float>(first.GetU()), y1 = static_cast<float>(first.GetV());
    const float x2 = static_cast<float>(second.GetU()), y2 = static_cast<float>(second.GetV());
    if (std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1) <= KyrDibTolerances::GetTolerance(1))
        return nullptr;
    if (box) *box = new Kyr2DBoundingBox(x1, x2, y1, y2);
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    if (trace.IsActive()) {
        KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DRepCurveInfoLinear::CreateEcretedGP");
        trace.TraPrint("%sOn cree une LineGP de (%.6f, %.6f) a (%.6f, %.6f)\n", scope.Indentation(), x1, y1, x2, y2);
    }
    const float points[4] = {x1, y1, x2, y2};
    return new Kyr2DLineGP(points, 2, 1, 0);
}

KyrGraphicPrimitive* Kyr2DRepCurveInfoCircular::CreateEcretedGP(Kyr2DBoundingBox** box, Kyr2DRepInfoIntersect* from,
                                                                Kyr2DRepInfoIntersect* to) {
    const KyrPCircle* circle = dynamic_cast<const KyrPCircle*>(_curve);
    if (!circle || !from || !to) return nullptr;
    KyrSurParam center;
    circle->GetCenter(center);
    const float radius = static_cast<float>(circle->GetRadius());
    const float u = static_cast<float>(center.GetU()), v = static_cast<float>(center.GetV());
    const float p1 = static_cast<float>(from->GetParam().GetParam());
    const float p2 = static_cast<float>(to->GetParam().GetParam());
    const double resolution = KyrDibTolerances::GetTolerance(1);
    // This comes before the divisions by the radius below. The difference of the parameters is a
    // length along the arc, so it can be compared with the same resolution.
    if (!(radius > resolution) || !(std::fabs(p1 - p2) > resolution)) return nullptr;
    // Parameters on the circle are arc lengths, so dividing by the radius gives radians: with
    // radius 5, the parameters 0 and 15.708 become 0 and about 3.1416.
    const float start = p1 / radius, end = p2 / radius;
    if (box) *box = ComputeArcBoundingBox(u, v, radius, start, end);
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    if (trace.IsActive()) {
        KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DRepCurveInfoCircular::CreateEcretedGP");
        trace.TraPrint(
            "%sOn cree une CircleGP de centre (%.6f, %.6f), de rayon = %.6f, StartAngle = %.6f, "
            "EndAngle = %.6f)\n",
            scope.Indentation(), u, v, radius, start, end);
    }
    return new Kyr2DArcCircleGP(KyrMathPoint2Df(u, v), radius, start, end, 0, 0);
}
