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
            if (boundary.GetGeometryType() == 3 && boundary.GetPoints().size() >= 2) {
                const KyrMathVector u = boundary.GetFirstAxis(), v = boundary.GetSecondAxis();
                curve = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCircle(boundary.GetPoints()[0], u.Cross(v), u.Norm()));
            }
            edges.Append(KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(curve.get())));
        }
    }
    return edges.Size() > 0 ? S_OK : E_FAIL;
}
