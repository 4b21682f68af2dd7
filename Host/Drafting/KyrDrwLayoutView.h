// A view of the 2D-layout application ("ViewTlv"): a view of the sheet with its own late type. A layout view of
// a product (the reference its drawing is a representation of) shows the product's geometry: each straight
// bounded edge of the shapes of the references the product's instances place (KyrPLMStructure::AddShape), placed
// by the placements of the instances from the product down and projected into the view's plane; a pick on one
// is a selection of 3D geometry seen in the view.
#pragma once
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnSelection.h"
#include "KyrDrwView.h"
#include "KyrMathPoint2D.h"
#include "KyrMathTransformation.h"

class KyrDrwLayoutView : public KyrDrwView {
public:
    explicit KyrDrwLayoutView(const char* name);
    static KyrMetaClass* MetaObject();
    KyrMetaClass* GetMetaObject() const override { return MetaObject(); }

    // An edge the view shows: the instances it is seen through (from the product down), the shape and its edge
    // cell, the placement composed from the instances, and the edge as the view shows it (a line, in view
    // coordinates).
    struct ShownEdge {
        std::vector<KyrBaseUnknown_var> path;
        KyrBaseUnknown_var shape, cell;
        KyrMathTransformation placement;
        KyrAnn2DGeometry seen;
    };
    // What the view shows now, product order (instances in order, depth first; shapes and cells in order);
    // nothing for a view of no product.
    std::vector<ShownEdge> GetShownEdges();
    // The pick at a point of the view: a new selection (KyrAnn3D2DSelection, the caller's) of the shown edge
    // nearest it, no further than 1 away: its element the edge cell, picked at the point, its target the shape
    // through the instances, its context the view in the product, its assembly transformation the edge's
    // placement, its geometry the edge seen in the view. Null when no edge is that near.
    KyrAnnSelection* Pick(const KyrMathPoint2D& at);
};
