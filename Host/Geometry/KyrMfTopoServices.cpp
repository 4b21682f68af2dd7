/*
 * Makes edge cells from the boundary data of faces, and copies bodies cell by cell through a
 * transformation. DuplicateBody chooses by cell dimension what to copy, gets the moved geometry
 * from the two helpers MovedCurve and MovedSurface, and adds the new cell to a new body. A single
 * set of flags, shared by the whole process and written by the setters at the end, makes domain
 * creation or duplication throw, or duplication answer null. The flags stay in force across calls
 * until they are changed or reset.
 */
#include "KyrMfTopoServices.h"

#include "KyrAnn3DElement.h"
#include "KyrCylinder.h"
#include "KyrError.h"
#include "KyrFilletSurface.h"
#include "KyrPlane.h"
#include "KyrScriptedCell.h"

namespace {
// The defaults are all off, so a freshly made value is also the reset state.
struct Hooks {
    bool raiseOnDomains = false, raiseOnDuplicate = false, nullCopy = false;
};
// The flags are built on the first call, so they do not depend on the order in which static
// objects are initialised.
Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

// The copy of an edge's curve through the transformation: lines, circles and ellipses; null for any other.
KyrBaseUnknown_var MovedCurve(KyrBaseUnknown* curve, const KyrMathTransformation& t) {
    if (KyrLine_var line = KyrLine_var(curve))
        return KyrAdopt<KyrBaseUnknown>(new KyrScriptedLine(t * line->GetOrigin(), t * line->GetDirection()));
    // The centre and the axis go through the transformation but the radius is taken over as it is,
    // so the copy fits transformations that keep lengths.
    if (KyrCircle_var circle = KyrCircle_var(curve))
        return KyrAdopt<KyrBaseUnknown>(
            new KyrScriptedCircle(t * circle->GetCenter(), t * circle->GetAxis(), circle->GetRadius()));
    if (KyrEllipse_var ellipse = KyrEllipse_var(curve))
        return KyrAdopt<KyrBaseUnknown>(
            new KyrScriptedEllipse(t * ellipse->GetCenter(), t * ellipse->GetMajorAxis(), t * ellipse->GetMinorAxis()));
    return nullptr;
}

// The copy of a face's surface through the transformation: planes, cylinders and the stand-in's fillet and
// legacy surfaces (their profile moved, radii and limits kept); null for any other.
KyrBaseUnknown_var MovedSurface(KyrBaseUnknown* surface, const KyrMathTransformation& t) {
    // Planes and scripted surfaces are recognised by their concrete class, so the casts need the
    // implementation object behind the interface. With a null surface this pointer is null and
    // both casts simply fail.
    KyrBaseUnknown* own = surface ? surface->GetImpl() : nullptr;
    if (auto* plane = dynamic_cast<KyrPlane*>(own))
        return KyrAdopt<KyrBaseUnknown>(new KyrPlane(t * plane->GetOrigin(), t * plane->GetFirstDirection(),
                                                     t * plane->GetSecondDirection()));
    if (KyrCylinder_var cylinder = KyrCylinder_var(surface)) {
        const KyrMathAxis axis = cylinder->GetAxis();
        const KyrMathAxis moved(t * axis.GetOrigin(), t * axis.GetFirstDirection(), t * axis.GetSecondDirection(),
                                t * axis.GetThirdDirection());
        // The extents are measured along and around the cylinder's own axis. Since that axis has
        // been moved, they go into the copy unchanged.
        double axialStart = 0.0, axialEnd = 0.0, angleStart = 0.0, angleEnd = 0.0;
        cylinder->GetAxialExtent(axialStart, axialEnd);
        cylinder->GetAngularExtent(angleStart, angleEnd);
        return KyrAdopt<KyrBaseUnknown>(static_cast<KyrCylinder*>(
            new KyrCylinderSurface(moved, cylinder->GetRadius(), axialStart, axialEnd, angleStart, angleEnd)));
    }
    if (auto* scripted = dynamic_cast<KyrScriptedSurface*>(own)) {
        KyrSmartPtr<KyrScriptedSurface> copy = KyrAdopt(new KyrScriptedSurface);
        copy->fillet = scripted->fillet;
        copy->hasRadius = scripted->hasRadius;
        copy->radius = scripted->radius;
        copy->definition = scripted->definition;
        // The profile is the one field put through the transformation here. MovedCurve knows
        // lines, circles and ellipses, so a profile of another kind leaves the copy with a null
        // profile while its radii and limits are still carried over.
        copy->profile = MovedCurve(scripted->profile.get(), t);
        copy->limits = scripted->limits;
        copy->legacy = scripted->legacy;
        copy->connect = scripted->connect;
        copy->connectRadius = scripted->connectRadius;
        return KyrBaseUnknown_var(static_cast<KyrFilletSurface*>(copy.get()));
    }
    return nullptr;
}
}  // namespace

HRESULT KyrMfTopoServices::GetBoundaryCells(const KyrListValKyrBaseUnknown_var& faces,
                                            KyrListValKyrBaseUnknown_var& edges) {
    edges = KyrListValKyrBaseUnknown_var();
    for (int i = 1; i <= faces.Size(); ++i) {
        const KyrAnn3DElement* face = KyrAnn3DElement::Find(faces[i].get());
        // A face without 3D data adds no edges and does not stop the loop; the call fails at the
        // end if the whole list yielded no edge.
        if (!face) continue;
        for (const KyrAnn3DGeometry& boundary : face->GetBoundaryEdges()) {
            KyrBaseUnknown_var curve;
            const KyrMathVector u = boundary.GetFirstAxis(), v = boundary.GetSecondAxis();
            // The first point is the centre, the length of the first axis is the radius, and the
            // cross product gives the normal. With u = (5, 0, 0) and v = (0, 5, 0) the radius is 5
            // and the axis passed is (0, 0, 25), which is not of unit length.
            if (boundary.GetGeometryType() == 3 && boundary.GetPoints().size() >= 2)
                curve = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCircle(boundary.GetPoints()[0], u.Cross(v), u.Norm()));
            else if (boundary.GetGeometryType() == 4 && boundary.GetPoints().size() >= 3)
                curve = KyrAdopt<KyrBaseUnknown>(new KyrScriptedEllipse(boundary.GetPoints()[0], u, v));
            // The cell is appended even when no curve was made, so the list keeps one edge per
            // boundary in the same order.
            edges.Append(KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(curve.get())));
        }
    }
    return edges.Size() > 0 ? S_OK : E_FAIL;
}

void KyrMfTopoServices::CreateTopCreateDomains(KyrBody* body, const std::vector<KyrCell*>& cells,
                                               std::vector<int>& flags, std::vector<KyrBaseUnknown*>& domains,
                                               double tolerance, KyrTopData* data) {
    (void)body;
    (void)cells;
    (void)flags;
    (void)domains;
    (void)tolerance;
    (void)data;
    if (TheHooks().raiseOnDomains)
        KyrError::ThrowSmartPtr(new KyrError("domains cannot be made", "TopCreateDomains", "KyrGeometry"));
}

KyrBody_var KyrMfTopoServices::DuplicateBody(KyrBody* body, const KyrListValKyrBaseUnknown_var& cells,
                                             const KyrMathTransformation& transformation, KyrGeoFactory* factory,
                                             const KyrListValKyrBaseUnknown_var* others, KyrGkxJournalList* journal,
                                             int mode, KyrSoftwareConfiguration* configuration, int flag) {
    (void)body;
    (void)factory;
    (void)others;
    (void)journal;
    (void)mode;
    (void)configuration;
    (void)flag;
    // This test comes before the null answer, so the error wins when both hooks are set.
    if (TheHooks().raiseOnDuplicate)
        KyrError::ThrowSmartPtr(new KyrError("body cannot be duplicated", "DuplicateBody", "KyrGeometry"));
    if (TheHooks().nullCopy || cells.Size() == 0) return nullptr;
    KyrSmartPtr<KyrScriptedBody> copy = KyrAdopt(new KyrScriptedBody);
    for (int i = 1; i <= cells.Size(); ++i) {
        KyrCell_var cell(cells[i].get());
        // An entry that is not a cell is passed over. The body is returned all the same, so it may
        // hold fewer cells than the list, or none.
        if (!cell) continue;
        if (cell->GetDimension() == 0) {
            KyrMathPoint point;
            KyrVertex_var vertex(cells[i].get());
            // A vertex that cannot give its point still gets a cell of dimension 0, without a
            // position, so the number of vertices is kept.
            KyrBaseUnknown_var moved = vertex && SUCCEEDED(vertex->GetPoint(point))
                                           ? KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(transformation * point))
                                           : KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(0));
            copy->AddVertex(moved.get());
        } else if (cell->GetDimension() == 1) {
            KyrBaseUnknown_var curve;
            KyrEdge_var edge(cells[i].get());
            if (edge) edge->GetCurve(curve);
            KyrBaseUnknown_var moved = MovedCurve(curve.get(), transformation);
            // A bounded edge keeps its ends, moved with it.
            KyrMathPoint start, end;
            // The ends are read from the implementation class. An edge of another class, or one
            // without ends, is copied with its curve alone. The ends go through the same
            // transformation as the curve, which keeps them on it.
            auto* scripted = dynamic_cast<KyrScriptedCell*>(cells[i]->GetImpl());
            KyrBaseUnknown_var copied =
                scripted && scripted->GetEnds(start, end)
                    ? KyrAdopt<KyrBaseUnknown>(
                          new KyrScriptedCell(moved.get(), transformation * start, transformation * end))
                    : KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(moved.get()));
            copy->AddEdge(copied.get(), KyrListValKyrBaseUnknown_var());
        } else if (cell->GetDimension() == 2) {
            KyrBaseUnknown_var surface;
            KyrFace_var face(cells[i].get());
            if (face) face->GetSurface(surface);
            // The cell is made with dimension 2 first and given its surface afterwards, so a face
            // whose surface cannot be moved is still added to the body.
            KyrSmartPtr<KyrScriptedCell> copied = KyrAdopt(new KyrScriptedCell(2));
            copied->SetSurface(MovedSurface(surface.get(), transformation).get());
            copy->AddFace(static_cast<KyrFace*>(copied.get()));
        }
    }
    return KyrBody_var(static_cast<KyrBody*>(copy.get()));
}

void KyrMfTopoServices::RaiseOnDomains(bool raise) { TheHooks().raiseOnDomains = raise; }
void KyrMfTopoServices::RaiseOnDuplicate(bool raise) { TheHooks().raiseOnDuplicate = raise; }
void KyrMfTopoServices::NullCopy(bool null) { TheHooks().nullCopy = null; }
// Assigning a default value clears the three flags together, including one left on by an earlier
// caller.
void KyrMfTopoServices::ResetHooks() { TheHooks() = Hooks(); }
