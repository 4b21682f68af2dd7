/*
 * Sorts an annotable by its runtime class and extracts what an expert needs from it: a private
 * copy with its associativity and pick, its view and view plane, an operator, and planes or
 * geometry moved by its placements. The functions share no state, so callers may use them in any
 * order. Where the class tests find no match, the caller gets a default-constructed slot or plane,
 * or a null view. The placement helpers ask the annotable first and turn to the 3D selection's own
 * transformations only when that fails.
 */
#include "KyrAnnExpertAnnotables.h"

#include <typeinfo>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnn3DPlanes.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrIAnnApplicativeConnector.h"

namespace {
// A selection's pick, and the cell index of its element into its record.
void TakeSelection(const KyrAnnSelection& selection, KyrAnnExpertSlot& slot) {
    selection.GetAssociativity(slot.associativity);
    // The index 1 is what gets stored if GetCellIndex leaves the variable untouched. The record is
    // filled first, so that the fill cannot replace entry 6 afterwards.
    int cellIndex = 1;
    selection.GetCellIndex(cellIndex);
    slot.associativity.SetInt(6, cellIndex);
    KyrMathPoint2D pick;
    // Without a pick the slot keeps its default point; a failed read never reaches it.
    if (SUCCEEDED(selection.GetPoint(pick))) slot.point = pick;
}
}  // namespace

KyrAnnExpertSlot KyrAnnExpertTake(const KyrAnnAnnotable& annotable) {
    KyrAnnExpertSlot slot;
    // KyrAnn3D2DSelection derives from KyrAnnSelection, so it must be tested first. Tested second,
    // it would match the base class and the copy would lose its derived part.
    if (auto* selection3D = dynamic_cast<const KyrAnn3D2DSelection*>(&annotable)) {
        auto copy = std::make_unique<KyrAnn3D2DSelection>(*selection3D);
        // The slot is filled before the move, because the local pointer is null once ownership has
        // passed to the slot.
        TakeSelection(*copy, slot);
        slot.copy = std::move(copy);
        slot.kind = KyrAnnExpertSlotKind::Selection;
    } else if (auto* selection = dynamic_cast<const KyrAnnSelection*>(&annotable)) {
        auto copy = std::make_unique<KyrAnnSelection>(*selection);
        TakeSelection(*copy, slot);
        slot.copy = std::move(copy);
        slot.kind = KyrAnnExpertSlotKind::Selection;
    } else if (auto* parent = dynamic_cast<const KyrAnnParent*>(&annotable)) {
        slot.copy = std::make_unique<KyrAnnParent>(*parent);
        slot.copy->GetAssociativity(slot.associativity);
        slot.point = parent->GetIndicationPoint();
        slot.kind = KyrAnnExpertSlotKind::Parent;
    }
    return slot;
}

KyrMathPlane KyrAnnExpertViewPlane(const KyrAnnAnnotable& annotable) {
    KyrMathPlane plane;
    if (auto* selection3D = dynamic_cast<const KyrAnn3D2DSelection*>(&annotable))
        selection3D->GetViewPlane(plane);
    else if (auto* parent = dynamic_cast<const KyrAnnParent*>(&annotable))
        plane = parent->GetViewPlane();
    else if (auto* selection = dynamic_cast<const KyrAnnSelection*>(&annotable))
        selection->GetViewPlane(plane);
    return plane;
}

KyrBaseUnknown* KyrAnnExpertView(const KyrAnnAnnotable& annotable) {
    // This test also catches KyrAnn3D2DSelection, through its base class.
    if (auto* selection = dynamic_cast<const KyrAnnSelection*>(&annotable)) return selection->GetView();
    if (auto* parent = dynamic_cast<const KyrAnnParent*>(&annotable)) return parent->GetView();
    return nullptr;
}

// A selection of 3D geometry seen in a view, or an element with 3D geometry of a kind, is 3D.
int KyrAnnExpertType(const KyrAnnAnnotable& annotable) {
    if (dynamic_cast<const KyrAnn3D2DSelection*>(&annotable)) return 1;
    KyrAnn3DGeometry geometry;
    // Reading the geometry is not enough: a successful read of type 0 still answers 0.
    return SUCCEEDED(annotable.Get3DWFGeometry(geometry)) && int(geometry.GetGeometryType()) != 0 ? 1 : 0;
}

bool KyrAnnExpertIsExactlyParent(const KyrAnnAnnotable& annotable) {
    // typeid compares the exact runtime class, so a class derived from KyrAnnParent answers false
    // here although the dynamic_cast tests of the other functions would accept it.
    return typeid(annotable) == typeid(KyrAnnParent);
}

bool KyrAnnExpertIsApplicativeConnector(const KyrAnnAnnotable& annotable) {
    return annotable.IsAnnApplicativeConnector() == 1;
}

std::unique_ptr<KyrAnnOperator3D2D> KyrAnnExpertOperator(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable,
                                                         const KyrAnnConfiguration& configuration) {
    // A parent goes to the constructor that takes no configuration; the configuration argument has
    // no effect on this path.
    if (auto* parent = dynamic_cast<const KyrAnnParent*>(&annotable))
        return std::make_unique<KyrAnnOperator3D2D>(plane, *parent);
    return std::make_unique<KyrAnnOperator3D2D>(plane, annotable, configuration);
}

// A selection of 3D wireframe geometry whose data are computed as they are (compute-3D type 0).
bool KyrAnnExpertIsWireframeSelection(const KyrAnnAnnotable& annotable) {
    int compute3D = 0;
    annotable.GetCompute3DType(compute3D);
    return dynamic_cast<const KyrAnn3D2DSelection*>(&annotable) != nullptr && compute3D == 0;
}

void KyrAnnExpertFillAssociativity(const KyrAnnAnnotable& annotable, KyrAnnAssociativity& associativity) {
    annotable.GetAssociativity(associativity);
}

// The annotable's placements: those it was given or, for a selection of 3D geometry, those of its view and
// instance.
KyrMathPlane KyrAnnExpertPlaneOf(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable) {
    // Carries the plane back through the inverse of each placement, the aligned one first and then
    // the assembly one. With an aligned shift of (10,0,0) and an assembly shift of (0,5,0), an
    // origin at (10,5,0) becomes (0,5,0) and then (0,0,0).
    KyrMathTransformation aligned, assembly;
    auto* selection3D = dynamic_cast<const KyrAnn3D2DSelection*>(&annotable);
    if (FAILED(annotable.GetAlignedTransfo(aligned)) && selection3D) selection3D->GetAlignedTransformation(aligned);
    if (FAILED(annotable.GetAssemblyTransfo(assembly)) && selection3D)
        selection3D->GetAssemblyTransformation(assembly);
    KyrMathPlane carried = plane;
    for (const KyrMathTransformation& placement : {aligned, assembly}) {
        const KyrMathTransformation inverse = placement.Inverse();
        // The directions are turned into vectors before the product, so they are carried as
        // vectors and not as points like the origin.
        carried = KyrMathPlane(inverse * carried.GetOrigin(), inverse * KyrMathVector(carried.GetFirstDirection()),
                               inverse * KyrMathVector(carried.GetSecondDirection()));
    }
    return carried;
}

namespace {
// The annotable's 3D wireframe geometry where its instance places it (its assembly transformation); false
// without one.
bool PlacedGeometry(const KyrAnnAnnotable& annotable, KyrAnn3DGeometry& geometry) {
    if (FAILED(annotable.Get3DWFGeometry(geometry))) return false;
    KyrMathTransformation assembly;
    auto* selection3D = dynamic_cast<const KyrAnn3D2DSelection*>(&annotable);
    // If neither source gives a transformation, the geometry stays where it is and the answer is
    // still true: only missing geometry is a failure.
    if (SUCCEEDED(annotable.GetAssemblyTransfo(assembly)) ||
        (selection3D && SUCCEEDED(selection3D->GetAssemblyTransformation(assembly))))
        geometry = geometry.Transformed(assembly);
    return true;
}
}  // namespace

// The reference plane of the selections' 3D wireframe geometries, placed by their instances, as the view sees
// them.
int KyrAnnExpertRefPlane(const KyrMathPlane& viewPlane, const KyrAnnAnnotable* first, const KyrAnnAnnotable* second,
                         const KyrAnnConfiguration&, KyrMathPlane& plane) {
    KyrAnn3DGeometry firstGeometry, secondGeometry;
    // The answer 1 means failure and leaves the plane as the caller passed it. A null second
    // annotable is allowed and selects the overload for one geometry, but a second one without
    // geometry fails the whole call.
    if (!first || !PlacedGeometry(*first, firstGeometry)) return 1;
    if (!second) return KyrAnn3DPlanes::GetRefPlane(viewPlane, firstGeometry, plane);
    if (!PlacedGeometry(*second, secondGeometry)) return 1;
    return KyrAnn3DPlanes::GetRefPlane(viewPlane, firstGeometry, secondGeometry, plane);
}
