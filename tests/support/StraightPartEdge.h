// A part edge for product scenes: an "Edge" feature of the part's container whose geometry is one straight cell
// along y through (x, 0, 0), so that a datum copying it and a view showing it both have real geometry.
#pragma once
#include "KyrIBRepAccess.h"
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
