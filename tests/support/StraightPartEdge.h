// Part edges for product scenes: an "Edge" feature of the part's container whose geometry is one straight cell
// along y through (x, 0, 0), so that a datum copying it and a view showing it both have real geometry; and a
// shape of a part reference holding one bounded straight edge, as a 2D-layout view of the product shows it.
#pragma once
#include "KyrIBRepAccess.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "KyrSpecContainer.h"
#include "KyrSpecObject.h"

// Adds the edge feature named to the container; answers its boundary-representation access.
inline KyrBaseUnknown_var AddStraightPartEdge(KyrSpecContainer* container, const char* name, double x) {
    auto feature = KyrAdopt(new KyrSpecObject("Edge", name));
    container->AddFeature(feature.get());
    KyrBaseUnknown_var line =
        KyrAdopt<KyrBaseUnknown>(new KyrScriptedLine(KyrMathPoint(x, 0, 0), KyrMathVector(0, 1, 0)));
    KyrBaseUnknown_var cell = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(line.get()));
    auto edge = KyrAdopt(new KyrBRepAccessStandIn(static_cast<KyrISpecObject*>(feature.get()), "Edge"));
    edge->AppendCell(cell.get());
    edge->SetCellDimension(1);
    return KyrBaseUnknown_var(edge.get());
}

// A straight edge cell bounded by its two ends, its line through the start along the unit direction to the end.
inline KyrBaseUnknown_var BoundedStraightCell(const KyrMathPoint& start, const KyrMathPoint& end) {
    KyrMathVector direction = end - start;
    direction.Normalize();
    KyrBaseUnknown_var line = KyrAdopt<KyrBaseUnknown>(new KyrScriptedLine(start, direction));
    return KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(line.get(), start, end));
}

// Gives the part reference a shape of one edge along y from (x, 0, 0), length long; answers the shape.
inline KyrSmartPtr<KyrBRepAccessStandIn> AddPartEdgeShape(KyrBaseUnknown* part, double x, double length) {
    auto shape = KyrAdopt(new KyrBRepAccessStandIn);
    shape->AppendCell(BoundedStraightCell(KyrMathPoint(x, 0, 0), KyrMathPoint(x, length, 0)).get());
    shape->SetCellDimension(1);
    KyrPLMStructure::AddShape(part, shape.get());
    return shape;
}
