#include "KyrMfTopoServices.h"

#include "KyrAnn3DElement.h"
#include "KyrScriptedCell.h"

HRESULT KyrMfTopoServices::GetBoundaryCells(const KyrListValKyrBaseUnknown_var& faces,
                                            KyrListValKyrBaseUnknown_var& edges) {
    edges = KyrListValKyrBaseUnknown_var();
    for (int i = 1; i <= faces.Size(); ++i) {
        const KyrAnn3DElement* face = KyrAnn3DElement::Find(faces[i].get());
        if (!face) continue;
        for (const KyrAnn3DGeometry& boundary : face->GetBoundaryEdges()) {
            KyrBaseUnknown_var curve;
            const KyrMathVector u = boundary.GetFirstAxis(), v = boundary.GetSecondAxis();
            if (boundary.GetGeometryType() == 3 && boundary.GetPoints().size() >= 2)
                curve = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCircle(boundary.GetPoints()[0], u.Cross(v), u.Norm()));
            else if (boundary.GetGeometryType() == 4 && boundary.GetPoints().size() >= 3)
                curve = KyrAdopt<KyrBaseUnknown>(new KyrScriptedEllipse(boundary.GetPoints()[0], u, v));
            edges.Append(KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(curve.get())));
        }
    }
    return edges.Size() > 0 ? S_OK : E_FAIL;
}
