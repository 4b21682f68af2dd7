#include "KyrAnnExpertAnnotables.h"

#include <typeinfo>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrIAnnApplicativeConnector.h"

KyrAnnExpertSlot KyrAnnExpertTake(const KyrAnnAnnotable& annotable) {
    KyrAnnExpertSlot slot;
    if (auto* selection3D = dynamic_cast<const KyrAnn3D2DSelection*>(&annotable)) {
        auto copy = std::make_unique<KyrAnn3D2DSelection>(*selection3D);
        copy->GetAssociativity(slot.associativity);
        slot.copy = std::move(copy);
        slot.kind = KyrAnnExpertSlotKind::Selection;
    } else if (auto* selection = dynamic_cast<const KyrAnnSelection*>(&annotable)) {
        auto copy = std::make_unique<KyrAnnSelection>(*selection);
        copy->GetAssociativity(slot.associativity);
        slot.copy = std::move(copy);
        slot.kind = KyrAnnExpertSlotKind::Selection;
    } else if (auto* parent = dynamic_cast<const KyrAnnParent*>(&annotable)) {
        slot.copy = std::make_unique<KyrAnnParent>(*parent);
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
    return plane;
}

// A selection of 3D geometry seen in a view, or an element with 3D geometry of a kind, is 3D.
int KyrAnnExpertType(const KyrAnnAnnotable& annotable) {
    if (dynamic_cast<const KyrAnn3D2DSelection*>(&annotable)) return 1;
    KyrAnn3DGeometry geometry;
    return SUCCEEDED(annotable.Get3DWFGeometry(geometry)) && int(geometry.GetGeometryType()) != 0 ? 1 : 0;
}

bool KyrAnnExpertIsExactlyParent(const KyrAnnAnnotable& annotable) {
    return typeid(annotable) == typeid(KyrAnnParent);
}

bool KyrAnnExpertIsApplicativeConnector(const KyrAnnAnnotable& annotable) {
    KyrBaseUnknown_var element;
    if (FAILED(annotable.GetGeometry(element, -1)) || !element) return false;
    return KyrIAnnApplicativeConnector_var(element) != nullptr;
}

// The host's operator sees a parent's 3D geometry; other annotables give their geometry themselves.
std::unique_ptr<KyrAnnOperator3D2D> KyrAnnExpertOperator(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable) {
    auto* parent = dynamic_cast<const KyrAnnParent*>(&annotable);
    if (!parent) return nullptr;
    return std::make_unique<KyrAnnOperator3D2D>(plane, *parent);
}

bool KyrAnnExpertIsWireframeSelection(const KyrAnnAnnotable& annotable) {
    return dynamic_cast<const KyrAnn3D2DSelection*>(&annotable) != nullptr;
}

void KyrAnnExpertFillAssociativity(const KyrAnnAnnotable& annotable, KyrAnnAssociativity& associativity) {
    if (auto* selection = dynamic_cast<const KyrAnnSelection*>(&annotable)) selection->GetAssociativity(associativity);
}

KyrMathPlane KyrAnnExpertPlaneOf(const KyrMathPlane& plane, const KyrAnnAnnotable& annotable) {
    auto* selection3D = dynamic_cast<const KyrAnn3D2DSelection*>(&annotable);
    if (!selection3D) return plane;
    KyrMathTransformation aligned, assembly;
    selection3D->GetAlignedTransformation(aligned);
    selection3D->GetAssemblyTransformation(assembly);
    KyrMathPlane carried = plane;
    for (const KyrMathTransformation& placement : {aligned, assembly}) {
        const KyrMathTransformation inverse = placement.Inverse();
        carried = KyrMathPlane(inverse * carried.GetOrigin(), inverse * KyrMathVector(carried.GetFirstDirection()),
                               inverse * KyrMathVector(carried.GetSecondDirection()));
    }
    return carried;
}

bool KyrAnnExpertCircleRadius(const KyrAnn2DGeometry& geometry, double& radius) {
    if (int(geometry.GetGeometryType()) != 3 || geometry.GetPoints().size() < 2) return false;
    radius = geometry.GetPoints()[0].DistanceTo(geometry.GetPoints()[1]);
    return true;
}

// The host's annotation geometry offers no reference plane of a measured geometry here.
int KyrAnnExpertRefPlane(const KyrMathPlane&, const KyrAnnAnnotable*, const KyrAnnAnnotable*,
                         const KyrAnnConfiguration&, KyrMathPlane&) {
    return 1;
}
