/*
 * Finds the model edges a layout view shows and turns a 2D pick into a selection of the nearest
 * one. GetShownEdges starts from the component that owns the view and walks its instance tree
 * depth first, projecting each edge on the view plane together with the instance path that leads
 * to it. Pick measures its distance to those projections and uses the winning edge's cell, path,
 * shape and placement to build the selection. Nothing is cached, so each pick walks the tree
 * again.
 */
#include "KyrDrwLayoutView.h"

#include <cmath>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnn3DElement.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIBRepAccess.h"
#include "KyrIPLMNavInstance.h"
#include "KyrPLMComponentInterfacesServices.h"
#include "KyrPLMStructure.h"

namespace {
// The shown edges of the reference seen through the path, placed by the placement.
void Collect(KyrBaseUnknown* reference, std::vector<KyrBaseUnknown_var>& path, const KyrMathTransformation& placement,
             const KyrMathPlane& plane, std::vector<KyrDrwLayoutView::ShownEdge>& shown) {
    // A null reference, or one of another implementation, ends this branch quietly.
    auto* own = reference ? dynamic_cast<KyrPLMReference*>(reference->GetImpl()) : nullptr;
    if (!own) return;
    // The path is empty only at the root, so the shapes of the view's own product are left out and
    // only those reached through an instance are shown.
    if (!path.empty()) {
        for (const KyrBaseUnknown_var& shape : own->GetShapes()) {
            KyrIBRepAccess_var access(shape.get());
            KyrListValKyrBaseUnknown_var cells;
            if (!access || FAILED(access->GetCells(cells))) continue;
            for (int i = 1; i <= cells.Size(); ++i) {
                const KyrAnn3DElement* edge = KyrAnn3DElement::OfCell(cells[i].get());
                if (!edge || edge->geometry.GetGeometryType() != 2) continue;
                const std::vector<KyrMathPoint>& ends = edge->geometry.GetPoints();
                KyrAnn2DGeometry seen;
                // The ends are placed in the root's space before the projection, as the view plane
                // is expressed there. An edge that cannot be projected is dropped.
                if (FAILED(KyrAnn3DGeometry(2, {placement * ends[0], placement * ends[1]}).ProjectOnPlane(plane, seen)))
                    continue;
                shown.push_back({path, shape, cells[i], placement, seen});
            }
        }
    }
    KyrListValKyrBaseUnknown_var instances;
    own->ListInstances(instances);
    for (int i = 1; i <= instances.Size(); ++i) {
        KyrIPLMNavInstance_var instance(instances[i].get());
        KyrBaseUnknown_var placed;
        KyrMathTransformation local;
        if (!instance || FAILED(instance->GetInstantiatedReference(placed)) || FAILED(instance->GetPlacement(local)))
            continue;
        // The push and pop must stay paired around the recursion, or later siblings would carry
        // this instance in their paths.
        path.push_back(instances[i]);
        // The local placement applies first, then the parent's: with shifts of 5 and 10 along x, a
        // point at x = 1 lands at 16.
        Collect(placed.get(), path, placement * local, plane, shown);
        path.pop_back();
    }
}

double DistanceToSegment(const KyrMathPoint2D& point, const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    const double dx = b.GetX() - a.GetX(), dy = b.GetY() - a.GetY();
    const double squared = dx * dx + dy * dy;
    // The position along the segment, 0 at a and 1 at b; a segment of no length uses a itself,
    // which avoids a division by zero. For a (0, 0), b (4, 0) and a point (6, 0), t is 1.5,
    // clamped to 1, and the distance is 2.
    double t = squared > 0.0 ? ((point.GetX() - a.GetX()) * dx + (point.GetY() - a.GetY()) * dy) / squared : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(point.GetX() - (a.GetX() + t * dx), point.GetY() - (a.GetY() + t * dy));
}

// How far from an edge a pick still picks it.
constexpr double kPickReach = 1.0;
}  // namespace

KyrMetaClass* KyrDrwLayoutView::MetaObject() {
    static KyrMetaClass* meta = KyrMetaClass::Create("ViewTlv", Implementation, "ViewTlv", KYR_FRAMEWORK,
                                                     KyrDrwView::MetaObject(), sizeof(KyrDrwLayoutView));
    return meta;
}

KyrDrwLayoutView::KyrDrwLayoutView(const char* name) : KyrDrwView("ViewTlv", name) { MetaObject(); }

std::vector<KyrDrwLayoutView::ShownEdge> KyrDrwLayoutView::GetShownEdges() {
    std::vector<ShownEdge> shown;
    KyrIPLMComponent_var product;
    if (FAILED(KyrPLMComponentInterfacesServices::GetPLMComponentOf(static_cast<KyrIView*>(this), product)) ||
        !product)
        return shown;
    std::vector<KyrBaseUnknown_var> path;
    Collect(product.get(), path, KyrMathTransformation(), GetViewPlane(), shown);
    return shown;
}

KyrAnnSelection* KyrDrwLayoutView::Pick(const KyrMathPoint2D& at) {
    // Must outlive the rest of the method, because the nearest edge is kept as a pointer into this
    // vector.
    const std::vector<ShownEdge> shown = GetShownEdges();
    const ShownEdge* nearest = nullptr;
    double best = kPickReach;
    for (const ShownEdge& edge : shown) {
        const std::vector<KyrMathPoint2D>& ends = edge.seen.GetPoints();
        if (ends.size() < 2) continue;
        const double distance = DistanceToSegment(at, ends[0], ends[1]);
        // The comparison includes equality, so an edge exactly at the reach is still picked, and
        // of two equally near edges the later one wins.
        if (distance <= best) {
            best = distance;
            nearest = &edge;
        }
    }
    if (!nearest) return nullptr;
    KyrIPLMComponent_var product;
    KyrPLMComponentInterfacesServices::GetPLMComponentOf(static_cast<KyrIView*>(this), product);
    KyrIAnn2DPresentationContext_var context(static_cast<KyrIView*>(this));
    auto* selection = new KyrAnn3D2DSelection(context.get(), nearest->cell.get(), &at, 0, KyrAnnConfiguration::Default);
    // The plane and the placement must be set before the 2D data is computed, since that call
    // takes no arguments and relies on what the selection holds.
    selection->SetViewPlane(GetViewPlane());
    selection->SetAssemblyTransformation(nearest->placement);
    selection->Compute2DDataFor3DSelection();
    std::vector<KyrBaseUnknown*> path;
    for (const KyrBaseUnknown_var& instance : nearest->path) path.push_back(instance.get());
    // The target names the picked shape through its instance path, while the context below names
    // the view within its product, with no instances between.
    selection->SetTarget(KyrPLMStructure::NewDescriptor(path, nearest->shape.get()).get());
    selection->SetContextVOD(
        KyrPLMStructure::NewDescriptor({}, static_cast<KyrIView*>(this), product.get()).get());
    return selection;
}
