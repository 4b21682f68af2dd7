// What the experts of circular elements measured across two parallel lines share (cylinder, edge-on circle,
// tangent, torus): the anchors an annotable gives on a geometry, the ends of the dimension line on the lines
// through the anchors, and the half dimension.
#pragma once
#include <optional>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnExpert.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

// The anchor (and, for a type taking both from one geometry, the second) on the geometry along the oriented
// normal n: a selection from its point, filling the record; anything else (a parent) from its record.
HRESULT KyrAnnTwoLinesAnchors(int type, const KyrAnn2DGeometry& geometry, const KyrAnnAnnotable& annotable,
                              const std::optional<KyrMathPoint2D>& pick, const KyrMathVector2D& n,
                              KyrAnnAssociativity& record, KyrMathPoint2D& first, KyrMathPoint2D* second);
// The orthogonal projection of the point on the line through another along the unit direction.
KyrMathPoint2D KyrAnnTwoLinesFoot(const KyrMathPoint2D& point, const KyrMathPoint2D& through,
                                  const KyrMathVector2D& direction);
// The half dimension: P4 the middle of P4 and P5, P5 the old P4; P1 the middle of P1 and P2, P2 the old P1.
void KyrAnnTwoLinesHalve(KyrAnnDescription& description);

// The two-line construction of an expert: n the oriented starting normal; both anchors A1, A2 from one geometry
// (from the annotable's pick or record); the position pos from the reference geometry (the anchors' own with its
// record, or a second geometry with A2 and its record): without positioning point its reference point, with one that
// point, the reference geometry then setting the offset and domain; P4 = A1, P5 = A2, P1 and P2 the feet of pos
// on the lines through them along n; slanting last, any answer but S_OK failing.
struct KyrAnnTwoLinesData {
    int type = 0;
    KyrMathVector2D startNormal;
    const KyrAnn2DGeometry* geometry = nullptr;
    const KyrAnnAnnotable* annotable = nullptr;
    std::optional<KyrMathPoint2D> pick;
    KyrAnnAssociativity* record = nullptr;
    // The reference geometry and record of the position; null: the anchors' own.
    const KyrAnn2DGeometry* reference = nullptr;
    KyrAnnAssociativity* referenceRecord = nullptr;
    std::optional<KyrMathPoint2D> positioningPoint;
};

// What the construction reads and writes of the expert.
struct KyrAnnTwoLinesState {
    KyrAnnExpert& expert;
    const KyrAnnConfiguration& configuration;
    KyrAnnDescription& description;
    double& offset;
    KyrDimPositioningDomain& domain;
    KyrMathPoint2D& position;
};

// Fills P1, P2, P4 and P5 of the description, the offset and domain with a positioning point and the computed
// position, then slants. E_FAIL when a step fails.
HRESULT KyrAnnTwoLinesConstruct(const KyrAnnTwoLinesData& data, const KyrAnnTwoLinesState& state);
