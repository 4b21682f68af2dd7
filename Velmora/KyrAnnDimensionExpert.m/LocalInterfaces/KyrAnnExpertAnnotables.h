// What the expert base asks of an annotable and its geometry, in one place: its view plane, its copy and the
// record, pick and kind that come with it, whether it is 3D, whether it is exactly a parent, its 3D-to-2D
// operator, the plane seen from its placement and the reference plane of a true-3D measure.
#pragma once
#include <memory>
#include <optional>

#include "KyrAnnAnnotable.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint2D.h"

// How an annotable was taken into an expert.
enum class KyrAnnExpertSlotKind { Other, Selection, Parent };

struct KyrAnnExpertSlot {
    std::unique_ptr<KyrAnnAnnotable> copy;
    KyrAnnExpertSlotKind kind = KyrAnnExpertSlotKind::Other;
    KyrAnnAssociativity associativity;
    std::optional<KyrMathPoint2D> point;
};

// The copy of a selection (a 3D selection stays one) or of a parent, with its record and, for a selection, its
// pick; kind Other and no copy for anything else.
KyrAnnExpertSlot KyrAnnExpertTake(const KyrAnnAnnotable& annotable);
// The plane of the view the annotable was made in (the XY plane when it tells none).
KyrMathPlane KyrAnnExpertViewPlane(const KyrAnnAnnotable& annotable);
// The view the annotable was made in (a selection's or a parent's; null for none).
KyrBaseUnknown* KyrAnnExpertView(const KyrAnnAnnotable& annotable);
// 1 for an element seen from 3D, 0 for a 2D element.
int KyrAnnExpertType(const KyrAnnAnnotable& annotable);
// Whether the annotable is a parent and nothing derived from one.
bool KyrAnnExpertIsExactlyParent(const KyrAnnAnnotable& annotable);
// Whether the annotable's element is an applicative connector.
bool KyrAnnExpertIsApplicativeConnector(const KyrAnnAnnotable& annotable);
// The 3D-to-2D operator of the annotable in the plane (a parent's under its own configuration).
std::unique_ptr<KyrAnnOperator3D2D> KyrAnnExpertOperator(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable,
                                                         const KyrAnnConfiguration& configuration);
// Whether the annotable is a selection of 3D wireframe geometry read as it is (compute-3D type 0: no operator
// needed outside true 3D).
bool KyrAnnExpertIsWireframeSelection(const KyrAnnAnnotable& annotable);
// Fills the record from the annotable's own record.
void KyrAnnExpertFillAssociativity(const KyrAnnAnnotable& annotable, KyrAnnAssociativity& associativity);
// The plane carried back by the inverses of the annotable's aligned and assembly transformations.
KyrMathPlane KyrAnnExpertPlaneOf(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable);
// The reference plane of a true-3D measure of one or two geometries seen in the view: 0 with the plane, 1 when
// there is none to be had.
int KyrAnnExpertRefPlane(const KyrMathPlane& viewPlane, const KyrAnnAnnotable* first, const KyrAnnAnnotable* second,
                         const KyrAnnConfiguration& configuration, KyrMathPlane& plane);
